#pragma once
// Haptic feedback: short pulses of the device's haptic engine.
//
// Rules
//  - A pulse never falls back to a plain vibration on devices without haptics;
//    a game controller's rumble may play it.
//  - Provide the program's form as World::provide<Haptics>(form).

namespace engine {

enum class HapticKind { MediumImpact };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void pulse(HapticKind kind) = 0;  // one pulse of that kind
};

}  // namespace engine
