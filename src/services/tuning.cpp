/*
 * Builds the tuning from defaults and then overwrites it key by key, so an absent section or key
 * keeps its built-in value.
 */
#include "services/tuning.h"

namespace {
void readText(const engine::ContentNode& section, const char* key, std::string& value) {
  if (!section.has(key)) return;
  std::string text = section.text(key);
  // An empty identifier fails at its own field, so it cannot silently replace a default; moreGames
  // skips this check because empty is a valid value there.
  if (text.empty()) section.field(key).fail("expected a non-empty text");
  value = std::move(text);
}
}  // namespace

Tuning readTuning(const engine::ContentNode& root) {
  Tuning tuning;
  // has() and field() below are meant for an object, so any other root is refused first.
  if (!root.json().is_object()) root.fail("expected an object");
  if (root.has("moreGames")) tuning.moreGames = root.text("moreGames");
  if (!root.has("ads")) return tuning;
  const engine::ContentNode ads = root.field("ads");
  if (!ads.json().is_object()) ads.fail("expected an object");
  AdUnitIds& ids = tuning.ads;
  readText(ads, "_AdoptiveBannerAdUnitId", ids.adaptiveBannerAdUnitId);
  readText(ads, "_InterstitialAdUnitId", ids.interstitialAdUnitId);
  readText(ads, "_RewardedAdUnitId", ids.rewardedAdUnitId);
  readText(ads, "_AppOpenAdUnitId_1", ids.appOpenAdUnitId1);
  readText(ads, "_AppOpenAdUnitId_2", ids.appOpenAdUnitId2);
  readText(ads, "_AppOpenAdUnitId_3", ids.appOpenAdUnitId3);
  return tuning;
}
