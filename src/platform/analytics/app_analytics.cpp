/*
 * Gives each dependency status its fixed text; a value outside the four enumerators falls past the
 * switch and reads "Unknown".
 */
#include "platform/analytics/app_analytics.h"

namespace engine {

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::Failed:
      return "Failed";
  }
  return "Unknown";
}

}  // namespace engine
