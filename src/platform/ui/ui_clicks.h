#pragma once
// Pointer presses on the UI: a click (the primary button going down and up
// over the same control) presses that Button.
//
// Rules
//  - The control hit is the topmost raycast target under the pointer (an
//    enabled Image with raycastTarget, or a Button), in draw order; the Button
//    on it or on its nearest parent takes the click.
//  - A control that is not pressable (not interactable, disabled, inactive)
//    takes the click and ignores it: what lies below never gets it.
//  - While the button is down over the pressable control it went down on,
//    that control is held (Button::held), and looks pressed.
//  - UiClicks is a System; add it after the Input it reads, so it sees this
//    frame's pointer.

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace engine {

class UiClicks : public System {
 public:
  UiClicks(const World& world, const Input& input) : world_(world), input_(input) {}

  void frameStart(const Clock& clock) override;  // presses the control of a click that ended now
  int clicks() const { return clicks_; }         // controls pressed so far

  // The Button a press at the pixel (window pixels, from the bottom left) would reach, or null.
  Button* buttonAt(Vec2 pixel, Vec2 window);

 private:
  const World& world_;
  const Input& input_;
  std::vector<const Canvas*> canvases_;
  void hold(Button* button);  // the control held now, or none

  Ref<Button> downOn_;  // the control under the pointer when the button went down
  Ref<Button> held_;    // the control shown pressed
  int clicks_ = 0;
};

// The topmost widget that catches the pointer at the pixel (a raycast target or a
// Button), pressable or not, or null where the pointer reaches the world below.
const GameObject* pointerTargetAt(const World& world, Vec2 pixel, Vec2 window);

// The centre of a widget in window pixels, for scripted clicks.
Vec2 widgetCentre(const GameObject& widget, Vec2 window);

}  // namespace engine
