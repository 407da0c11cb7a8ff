/*
 * Tallies pulses in one counter that starts at zero and never goes down, so the counts cover the
 * object's whole life.
 */
#include "platform/haptics/recording_haptics.h"

namespace engine {

void RecordingHaptics::pulse(HapticKind kind) {
  if (kind == HapticKind::MediumImpact) ++mediumImpacts_;
}

int RecordingHaptics::count(HapticKind kind) const { return kind == HapticKind::MediumImpact ? mediumImpacts_ : 0; }

int RecordingHaptics::total() const { return mediumImpacts_; }

}  // namespace engine
