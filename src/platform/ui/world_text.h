#pragma once
// A text label placed in the 3D world (on a gate, a target, a gun table), drawn
// at its object's world position and turned to face the camera.

#include <string>

#include "platform/core/component.h"
#include "platform/ui/color.h"
#include "platform/ui/text_style.h"

namespace engine {

class WorldText : public Behaviour<WorldText> {
 public:
  std::string text;
  float size = 1.0f;  // height of a line, in world units
  Color color = kWhite;
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  bool facesCamera = true;  // false keeps the object's own rotation
  Color outline = kBlack;   // drawn around the glyphs so labels read on any background
  bool givesWay = false;    // true: left out wherever it would cover another label (a passing number)
  bool partOfUi = false;    // a screen's own title or label (the menu's): never faded for the UI beside it
};

}  // namespace engine
