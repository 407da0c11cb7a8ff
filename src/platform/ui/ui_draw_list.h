#pragma once
// What one frame draws of the screen-space UI, gathered from the canvases in
// draw order (ui_walk.h): each widget's rectangle, colours and look, so the
// renderer draws it and tests read what the player sees.
//
// Rules
//  - A control that is not interactable is drawn greyed, everything inside it
//    too (its label, its icons), and never pressed.
//  - A control held down (Button::held) is drawn pressed: sunk onto its lip.
//  - A widget turned about z (the splash logo tilting) is drawn turned about
//    its drawn centre, its children with it.
//  - The list keeps its storage from frame to frame.

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_walk.h"

namespace engine {

struct UiDraw {
  const GameObject* object;
  const Image* image;  // the picture drawn, or null
  const Text* text;    // the label drawn, or null
  Rect rect;           // reference pixels of its canvas, as drawn
  Vec2 area;           // its canvas's size in reference pixels
  float zoom;          // the local scale of the widget and its parents
  Color imageColor;    // as drawn: greyed when disabled
  Color textColor;
  bool button;      // a control: drawn with a darker lip under it
  bool disabled;    // a control that takes no press, or a part of one
  bool pressed;     // held down right now
  Mat4 turn{1.0f};  // reference pixels to reference pixels: the turns of it and its parents
};

class UiDrawList {
 public:
  static constexpr float kButtonLip = 12.0f;  // reference pixels of a control's darker bottom edge

  void gather(const World& world, Vec2 window);  // this frame's widgets, back to front
  const std::vector<UiDraw>& widgets() const { return widgets_; }
  const UiDraw* find(const GameObject& object) const;  // the widget drawn for an object, or null

  static Color greyed(Color color);  // a disabled control's colour

 private:
  std::vector<const Canvas*> canvases_;
  std::vector<UiDraw> widgets_;
};

}  // namespace engine
