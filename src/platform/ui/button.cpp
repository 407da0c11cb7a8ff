#include "platform/ui/button.h"

#include "platform/core/game_object.h"

namespace engine {

bool Button::pressable() const { return interactable && isActiveAndEnabled(); }

bool Button::press() {
  if (!pressable()) return false;
  // An action may rebind or destroy things; run the list as it stood.
  const std::vector<Action> bound = actions_;
  for (const Action& action : bound)
    if (Component* target = action.target.get()) action.run(*target);
  return true;
}

void Button::visitRefs(RefVisitor& visitor) {
  for (Action& action : actions_) visitor(action.target);
}

}  // namespace engine
