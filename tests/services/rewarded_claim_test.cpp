/*
 * Runs rewarded requests against the simulated ad network, once with a network that fills loads
 * and once with one that fails them. The fixture starts the services and the manager and waits out
 * the first loads; the test then presses twice and compares payments, the ad on show and the log.
 */
#include <gtest/gtest.h>

#include "platform/ads/simulated_ad_network.h"
#include "platform/tween/tweens.h"
#include "services/mediation_manager.h"
#include "support/game_test.h"

namespace engine {

// A failure names the fill mode, not its bytes.
inline void PrintTo(AdFill fill, std::ostream* out) { *out << (fill == AdFill::Fill ? "fill" : "fail"); }

}  // namespace engine

namespace {

// The ad manager on the simulated network, as the headless and window programs run it.
class RewardedClaimTest : public GameTest, public ::testing::WithParamInterface<engine::AdFill> {
 protected:
  // Base classes are built before members, so options() can already read the test parameter here.
  // Both services are registered before the manager is created, so that it can find them when it
  // starts.
  RewardedClaimTest() : network(options()) {
    world.addSystem(tweens);
    world.provide<engine::Tweens>(tweens);
    world.addSystem(network);
    world.provide<engine::AdNetwork>(network);
    build([&] { world.create("Ads").addComponent<MediationManager>(); });
    advance(0.6f);  // the start-up loads are done
  }
  // Objects are destroyed in the destructor body, while the tweens and the network they may still
  // use are alive; both members go right after it.
  ~RewardedClaimTest() override { world.destroyAll(); }

  engine::SimulatedAdNetwork::Options options() const {
    engine::SimulatedAdNetwork::Options o;
    o.fill = GetParam();
    return o;
  }

  engine::Tweens tweens;
  engine::SimulatedAdNetwork network;
};

TEST_P(RewardedClaimTest, AClaimPaysAfterTheAdWhenTheNetworkFillsAndCanBeRetriedWhenItFails) {
  const bool fills = GetParam() == engine::AdFill::Fill;
  int paid = 0;
  MediationManager::instance->showRewardedAd([&] { ++paid; });
  EXPECT_EQ(network.showing().has_value(), fills);
  advance(1.0f);
  // Unpaid at 1.0 s and paid by 1.3 s when the network fills; with failing loads there is no ad
  // and the count stays 0.
  EXPECT_EQ(paid, 0) << "the reward comes at the end of the ad, its action 0.15 s later";
  advance(0.3f);
  EXPECT_EQ(paid, fills ? 1 : 0);
  EXPECT_FALSE(network.showing());
  EXPECT_EQ(log.contains("Rewarded ad granted a reward: 1 Reward"), fills);

  advance(0.5f);                                                // the closed ad's slot reloads
  MediationManager::instance->showRewardedAd([&] { ++paid; });  // the player presses again
  advance(1.5f);
  EXPECT_EQ(paid, fills ? 2 : 0) << "the closed ad was replaced by a fresh load";
  // With failing loads each of the two presses is refused and logs once, giving 2.
  EXPECT_EQ(log.countText("Rewarded ad is not ready yet."), fills ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Network, RewardedClaimTest, ::testing::Values(engine::AdFill::Fill, engine::AdFill::Fail),
                         [](const auto& test) { return test.param == engine::AdFill::Fill ? "Fills" : "Fails"; });

}  // namespace
