#pragma once
// Tuning values read from data/tuning.json at start-up. Every value has a
// built-in default; the file overrides the ones it names.
//   {"ads": {"_RewardedAdUnitId": "trackfire/rewarded", ...}, "moreGames": "https://..."}
// "moreGames" is the address MORE GAMES opens; with none (or "") the control is hidden.

#include <string>

#include "platform/content/content_node.h"

// The six ad unit identifiers, named as the ad manager's fields.
struct AdUnitIds {
  std::string adaptiveBannerAdUnitId = "trackfire/banner";
  std::string interstitialAdUnitId = "trackfire/interstitial";
  std::string rewardedAdUnitId = "trackfire/rewarded";
  std::string appOpenAdUnitId1 = "trackfire/app-open-1";
  std::string appOpenAdUnitId2 = "trackfire/app-open-2";
  std::string appOpenAdUnitId3 = "trackfire/app-open-3";
};

struct Tuning {
  AdUnitIds ads;
  std::string moreGames;  // the address MORE GAMES opens; empty: no such control
};

Tuning readTuning(const engine::ContentNode& root);  // throws ContentError on a bad value
