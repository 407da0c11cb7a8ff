#pragma once
// A UI picture: a named sprite tinted by a colour. A filled image draws only a
// part of itself, `fillAmount` of it along its fill method: progress bars,
// the reward needle's zones, radial timers.

#include <string>

#include "platform/core/component.h"
#include "platform/ui/color.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Behaviour<Image> {
 public:
  std::string sprite;  // name of the sprite; empty draws a plain rectangle
  Color color = kWhite;
  FillMethod fillMethod = FillMethod::None;  // None draws the whole image whatever the amount
  bool fillFromEnd = false;                  // fill from the right, the top, or counter-clockwise
  bool raycastTarget = true;                 // catches pointer presses

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // clamped to 0..1; not a number counts as 0

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
