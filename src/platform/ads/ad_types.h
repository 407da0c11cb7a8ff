#pragma once
// Plain values that travel between the ad network and the game: the kinds of
// ad, adapter and application states, paid values, errors and rewards.

#include <cstdint>
#include <string>

namespace engine {

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };
enum class AdapterState { NotReady, Ready };
enum class AppState { Background, Foreground };

struct AdValue {
  std::int64_t value = 0;  // in the network's smallest unit
  std::string currency;    // currency code, "USD"
};

struct AdError {
  int code = 0;
  std::string message;
  std::string text() const;  // "Code: 3, Message: No fill."
};

struct AdReward {
  double amount = 0.0;
  std::string type;
};

struct AdSize {
  int width = 0;  // pixels
  int height = 0;
};

enum class BannerPosition { Top, Bottom };

const char* appStateName(AppState state);  // "Background" or "Foreground"
const char* adKindName(AdKind kind);       // "Banner", "Interstitial", "Rewarded", "AppOpen"

}  // namespace engine
