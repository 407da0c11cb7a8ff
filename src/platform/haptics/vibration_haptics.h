#pragma once
// The browser's haptics: a short pulse of the phone's vibration where the
// browser offers one (navigator.vibrate); nothing where it does not.

#include "platform/haptics/haptics.h"

namespace engine {

class VibrationHaptics final : public Haptics {
 public:
  static constexpr int kPulseMilliseconds = 20;  // a medium tap, felt but not heard

  void pulse(HapticKind kind) override;
};

}  // namespace engine
