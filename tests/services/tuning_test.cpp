/*
 * Checks how the tuning file is read: named ad units replace their defaults, absent ones keep
 * them, and bad content is refused with an exact error. Each case goes through one parse helper
 * and compares the returned settings or the message of the thrown error.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/content_node.h"
#include "services/tuning.h"
#include "support/content_error.h"

namespace {

// The name passed here begins the error texts expected below, so changing it breaks those
// comparisons.
Tuning parse(const std::string& text) { return readTuning(engine::ContentNode::parse(text, "tuning.json")); }

TEST(TuningTest, TheFileOverridesTheUnitsItNamesAndTheRestKeepTheirDefaults) {
  const Tuning tuning = parse(R"({"ads": {"_RewardedAdUnitId": "mine/rewarded", "_AppOpenAdUnitId_3": "mine/3"}})");
  const AdUnitIds defaults;
  EXPECT_EQ(tuning.ads.rewardedAdUnitId, "mine/rewarded");
  EXPECT_EQ(tuning.ads.appOpenAdUnitId3, "mine/3");
  EXPECT_EQ(tuning.ads.adaptiveBannerAdUnitId, defaults.adaptiveBannerAdUnitId);
  EXPECT_EQ(tuning.ads.interstitialAdUnitId, defaults.interstitialAdUnitId);
  EXPECT_EQ(tuning.ads.appOpenAdUnitId1, defaults.appOpenAdUnitId1);
  // Leaving out the whole ads object is allowed and keeps the defaults too.
  EXPECT_EQ(parse("{}").ads.appOpenAdUnitId2, defaults.appOpenAdUnitId2);
}

TEST(TuningTest, MoreGamesIsAnAddressOrNone) {
  EXPECT_EQ(parse("{}").moreGames, "");
  EXPECT_EQ(parse(R"({"moreGames": ""})").moreGames, "");
  EXPECT_EQ(parse(R"({"moreGames": "https://games.example/more"})").moreGames, "https://games.example/more");
  expectContentError(parse, R"({"moreGames": 3})", "tuning.json: moreGames: expected a text");
}

// An error reads as file, place, expectation. A wrong type inside ads gives a dotted place, while
// a wrong top level has no place and goes straight from the file name to the expectation.
TEST(TuningTest, ABadValueIsOneErrorNamingTheFileThePlaceAndWhatWasExpected) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"ads": {"_InterstitialAdUnitId": 7}})", "tuning.json: ads._InterstitialAdUnitId: expected a text"},
      {R"({"ads": {"_RewardedAdUnitId": ""}})", "tuning.json: ads._RewardedAdUnitId: expected a non-empty text"},
      {R"({"ads": ["a"]})", "tuning.json: ads: expected an object"},
      {R"([1, 2])", "tuning.json: expected an object"},
  };
  for (const auto& c : cases) expectContentError(parse, c.text, c.error);
}

}  // namespace
