/*
 * Turns ad errors, application states and ad kinds into readable text.
 */
#include "platform/ads/ad_types.h"

namespace engine {

std::string AdError::text() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

// Any state other than Background reads as "Foreground".
const char* appStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "Banner";
    case AdKind::Interstitial:
      return "Interstitial";
    case AdKind::Rewarded:
      return "Rewarded";
    case AdKind::AppOpen:
      return "AppOpen";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

}  // namespace engine
