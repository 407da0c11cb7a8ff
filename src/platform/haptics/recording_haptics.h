#pragma once
// Haptics that only count their pulses: for tests and the headless run.

#include "platform/haptics/haptics.h"

namespace engine {

class RecordingHaptics final : public Haptics {
 public:
  void pulse(HapticKind kind) override;  // counts it
  int count(HapticKind kind) const;      // pulses of that kind so far
  int total() const;                     // pulses of every kind so far

 private:
  int mediumImpacts_ = 0;
};

}  // namespace engine
