#pragma once
// A pressable UI control. Its actions are bound at design time by the scene
// builders, each to a target component; a press runs them in binding order.
//
// Rules
//  - A button that is not interactable, disabled or inside an inactive panel
//    ignores presses.
//  - An action whose target has been destroyed is skipped, never run.
//  - Copies of a button (inside a copied panel) call the copied targets.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class Button final : public Behaviour<Button> {
 public:
  bool interactable = true;
  bool held = false;  // the pointer holds it down (set by UiClicks): drawn pressed

  template <class T>
  void onClick(T& target, void (T::*action)());  // binds target.action()
  template <class T>
  void onClick(T& target, std::function<void(T&)> action);  // binds action(target)

  bool press();            // runs the actions; false when the press was ignored
  bool pressable() const;  // interactable, enabled and active in the hierarchy
  std::size_t actionCount() const { return actions_.size(); }

  void visitRefs(RefVisitor& visitor) override;

 private:
  struct Action {
    Ref<Component> target;
    std::function<void(Component&)> run;
  };
  std::vector<Action> actions_;
};

template <class T>
void Button::onClick(T& target, void (T::*action)()) {
  actions_.push_back({Ref<Component>(&target), [action](Component& c) { (static_cast<T&>(c).*action)(); }});
}

template <class T>
void Button::onClick(T& target, std::function<void(T&)> action) {
  actions_.push_back(
      {Ref<Component>(&target), [action = std::move(action)](Component& c) { action(static_cast<T&>(c)); }});
}

}  // namespace engine
