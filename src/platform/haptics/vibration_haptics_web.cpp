#include "platform/haptics/vibration_haptics.h"

#include <emscripten/html5.h>

namespace engine {

void VibrationHaptics::pulse(HapticKind) { emscripten_vibrate(kPulseMilliseconds); }  // refused where there is none

}  // namespace engine
