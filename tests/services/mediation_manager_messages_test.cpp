/*
 * Plays single ad events into the manager through a fake network and checks that the expected log
 * line appears exactly once and at the right level. Each table row pairs an ad unit and an event
 * with that text. The parameterized test hands its row to the firing step, which calls the
 * banner's callbacks directly and reaches the other ads by completing a load of their unit, then
 * reads the log. Error codes and amounts put into the fired events reappear in the row texts, so
 * the two must change together.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "services/mediation_manager_fixture.h"

namespace {

using engine::AdError;
using engine::AdValue;
using engine::LogLevel;

// The order matters: caseName uses the numeric value as an index into its own list of names, so a
// new event needs its name at the same position there.
enum class Event { Loaded, LoadFailed, LoadedNothing, Paid, Impression, Clicked, Opened, Closed, FailedToOpen };

// The test framework copies rows around, which suits these bare pointers as long as they point to
// string literals.
struct Message {
  const char* unit;  // "banner" or one of the default unit identifiers
  Event event;
  LogLevel level;
  const char* text;
};

// GoogleTest finds this through the namespace of Message, so it has to stay beside the type; a
// failure then shows the unit and text.
void PrintTo(const Message& m, std::ostream* out) { *out << m.unit << ": " << m.text; }

// "Loaded", or "Loaded3" for the third app-open unit: names that stay the same from run to run.
std::string caseName(const ::testing::TestParamInfo<Message>& info) {
  constexpr const char* kEvents[] = {"Loaded",  "LoadFailed", "LoadedNothing", "Paid",        "Impression",
                                     "Clicked", "Opened",     "Closed",        "FailedToOpen"};
  std::string name = kEvents[static_cast<int>(info.param.event)];
  const std::string unit = info.param.unit;
  // Names must be unique within a suite, and AppOpen has two Loaded rows: units ending in 1 and 3
  // become Loaded1 and Loaded3. The cast keeps a negative char out of isdigit, where the result
  // would be undefined.
  if (!unit.empty() && std::isdigit(static_cast<unsigned char>(unit.back()))) name += unit.back();
  return name;
}

class AdMessageTest : public MediationManagerFixture, public ::testing::WithParamInterface<Message> {
 protected:
  // Fires the event the way the network would deliver it.
  void fire(const Message& m) {
    // The word is a marker, not a unit identifier, so it has to be caught before the unit is
    // passed to the network.
    if (std::string(m.unit) == "banner") return fireBanner(m.event);
    if (m.event == Event::Loaded) return void(network.fill(m.unit));
    if (m.event == Event::LoadFailed) return network.fail(m.unit, AdError{3, "No fill."});
    // No ad and no error: the load ends with nothing, which the manager reports as an unexpected
    // error.
    if (m.event == Event::LoadedNothing) return network.fail(m.unit, std::nullopt);
    // The remaining events happen to a loaded ad, so the load is completed first. That writes a
    // loaded line of its own, which differs from the texts of these events and leaves their count
    // at 1.
    const engine::AdEvents& on = network.fill(m.unit)->events;
    switch (m.event) {
      case Event::Paid:
        return on.paid(AdValue{1500, "USD"});
      case Event::Impression:
        return on.impression();
      case Event::Clicked:
        return on.clicked();
      case Event::Opened:
        return on.opened();
      case Event::Closed:
        return on.closed();
      case Event::FailedToOpen:
        return on.failedToOpen(AdError{1, "Broken."});
      // The three load events have already returned above, so no row gets here.
      default:
        return;
    }
  }
  void fireBanner(Event event) {
    // The pointer is used unchecked, so the banner view must have been created before the event is
    // fired.
    const engine::BannerEvents& on = network.banner->events;
    switch (event) {
      case Event::Loaded:
        return on.loaded();
      case Event::LoadFailed:
        return on.loadFailed(AdError{2, "Network error."});
      case Event::Paid:
        return on.paid(AdValue{20, "EUR"});
      case Event::Impression:
        return on.impression();
      case Event::Clicked:
        return on.clicked();
      case Event::Opened:
        return on.opened();
      case Event::Closed:
        return on.closed();
      // LoadedNothing and FailedToOpen are not fired for a banner; a row using them would leave
      // its message uncounted and fail.
      default:
        return;
    }
  }
};

TEST_P(AdMessageTest, EveryAdEventWritesItsMessage) {
  const Message& m = GetParam();
  fire(m);
  // Exactly one, so a message written twice fails as well as a missing one.
  EXPECT_EQ(log.countText(m.text), 1);
  EXPECT_TRUE(saidAs(m.text, m.level));
}

// Rows are built before any fixture object exists, so the identifiers are written out and must
// equal the defaults the manager loads. The last digit of the app-open ones also feeds caseName.
constexpr const char* kI = "trackfire/interstitial";
constexpr const char* kR = "trackfire/rewarded";
constexpr const char* kA1 = "trackfire/app-open-1";
constexpr const char* kA2 = "trackfire/app-open-2";
constexpr const char* kA3 = "trackfire/app-open-3";
constexpr LogLevel kDebug = LogLevel::Debug;
constexpr LogLevel kError = LogLevel::Error;

// Seven rows, without the two events fireBanner ignores. The 20 EUR and code 2 come from
// fireBanner, not from the values used for the other ads.
INSTANTIATE_TEST_SUITE_P(
    Banner, AdMessageTest,
    ::testing::Values(Message{"banner", Event::Loaded, kDebug,
                              "Banner view loaded an ad with response : banner response"},
                      Message{"banner", Event::LoadFailed, kError,
                              "Banner view failed to load an ad with error : Code: 2, Message: Network error."},
                      Message{"banner", Event::Paid, kDebug, "Banner view paid 20 EUR."},
                      Message{"banner", Event::Impression, kDebug, "Banner view recorded an impression."},
                      Message{"banner", Event::Clicked, kDebug, "Banner view was clicked."},
                      Message{"banner", Event::Opened, kDebug, "Banner view full screen content opened."},
                      Message{"banner", Event::Closed, kDebug, "Banner view full screen content closed."}),
    caseName);

// One row for each event. The response text ends with the unit that was filled, so the Loaded row
// also shows which unit was answered.
INSTANTIATE_TEST_SUITE_P(
    Interstitial, AdMessageTest,
    ::testing::Values(
        Message{kI, Event::Loaded, kDebug, "Interstitial ad loaded with response : response of trackfire/interstitial"},
        Message{kI, Event::LoadFailed, kError,
                "Interstitial ad failed to load an ad with error : Code: 3, Message: No fill."},
        Message{kI, Event::LoadedNothing, kError,
                "Unexpected error: Interstitial load event fired with null ad and null error."},
        Message{kI, Event::Paid, kDebug, "Interstitial ad paid 1500 USD."},
        Message{kI, Event::Impression, kDebug, "Interstitial ad recorded an impression."},
        Message{kI, Event::Clicked, kDebug, "Interstitial ad was clicked."},
        Message{kI, Event::Opened, kDebug, "Interstitial ad full screen content opened."},
        Message{kI, Event::Closed, kDebug, "Interstitial ad full screen content closed."},
        Message{kI, Event::FailedToOpen, kError,
                "Interstitial ad failed to open full screen content with error : Code: 1, Message: Broken."}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Rewarded, AdMessageTest,
    ::testing::Values(Message{kR, Event::Loaded, kDebug,
                              "Rewarded ad loaded with response : response of trackfire/rewarded"},
                      Message{kR, Event::LoadFailed, kError,
                              "Rewarded ad failed to load an ad with error : Code: 3, Message: No fill."},
                      Message{kR, Event::LoadedNothing, kError,
                              "Unexpected error: Rewarded load event fired with null ad and null error."},
                      Message{kR, Event::Paid, kDebug, "Rewarded ad paid 1500 USD."},
                      Message{kR, Event::Impression, kDebug, "Rewarded ad recorded an impression."},
                      Message{kR, Event::Clicked, kDebug, "Rewarded ad was clicked."},
                      Message{kR, Event::Opened, kDebug, "Rewarded ad full screen content opened."},
                      Message{kR, Event::Closed, kDebug, "Rewarded ad full screen content closed."},
                      Message{kR, Event::FailedToOpen, kError,
                              "Rewarded ad failed to open full screen content with error : Code: 1, Message: Broken."}),
    caseName);

// The events are spread over the three slots, since their texts, apart from the response, carry no
// slot number. The double space before "null ad" belongs to the expected text; tidying it here
// changes what is looked for.
INSTANTIATE_TEST_SUITE_P(
    AppOpen, AdMessageTest,
    ::testing::Values(
        Message{kA1, Event::Loaded, kDebug, "App open ad loaded with response : response of trackfire/app-open-1"},
        Message{kA3, Event::Loaded, kDebug, "App open ad loaded with response : response of trackfire/app-open-3"},
        Message{kA2, Event::LoadFailed, kError,
                "App open ad failed to load an ad with error : Code: 3, Message: No fill."},
        Message{kA1, Event::LoadedNothing, kError,
                "Unexpected error: App open ad load event fired with  null ad and null error."},
        Message{kA1, Event::Paid, kDebug, "App open ad paid 1500 USD."},
        Message{kA2, Event::Impression, kDebug, "App open ad recorded an impression."},
        Message{kA3, Event::Clicked, kDebug, "App open ad was clicked."},
        Message{kA2, Event::Opened, kDebug, "App open ad full screen content opened."},
        Message{kA3, Event::Closed, kDebug, "App open ad full screen content closed."},
        Message{kA1, Event::FailedToOpen, kError,
                "App open ad failed to open full screen content with error : Code: 1, Message: Broken."}),
    caseName);

}  // namespace
