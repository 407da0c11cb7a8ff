#pragma once
// A screen-space text label of the UI, laid out by the object's RectTransform.

#include <string>

#include "platform/core/component.h"
#include "platform/ui/color.h"
#include "platform/ui/text_style.h"

namespace engine {

class Text : public Behaviour<Text> {
 public:
  std::string text;
  float fontSize = 48.0f;  // reference pixels
  Color color = kWhite;
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool bold = true;
};

}  // namespace engine
