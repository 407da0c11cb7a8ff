#pragma once
// What the player sees of the simulated ad network in a window: the banner as
// a strip at the bottom of the screen, and a full-screen card for an
// interstitial, rewarded or app-open ad with its kind and a countdown, then a
// close control once it has played. While a card is up it covers the game: the
// Input is covered, so no press, drag or key reaches what lies under it.
//
// Rules
//  - A System: add it after the Input and before the Renderer. Its timers step
//    follows the network's, so the card shows from the frame the ad opens.
//  - Its objects form one canvas above the game's, kept across scene loads.

#include "platform/ads/simulated_ad_network.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace engine {

class AdOverlay : public System {
 public:
  static constexpr int kSortOrder = 900;          // over the game, under the fps label
  static constexpr float kBannerHeight = 110.0f;  // reference pixels

  AdOverlay(World& world, SimulatedAdNetwork& ads, Input& input);

  void frameStart(const Clock& clock) override;  // a click on the close control ends the ad
  void timers(const Clock& clock) override;      // the banner, the card and the cover follow the network

 private:
  void build(World& world);
  static std::string kindName(AdKind kind);

  SimulatedAdNetwork& ads_;
  Input& input_;
  Ref<GameObject> banner_, card_, close_;
  Ref<Text> kind_, countdown_;
};

}  // namespace engine
