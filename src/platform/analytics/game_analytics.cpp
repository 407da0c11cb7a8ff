/*
 * Gives each progression status the lower-case word written to the journal, or "unknown" for a
 * value outside the enum.
 */
#include "platform/analytics/game_analytics.h"

namespace engine {

const char* progressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  return "unknown";
}

}  // namespace engine
