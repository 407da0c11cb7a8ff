#pragma once
// The game's pause, as a phone game pauses. While the app is in the background
// (the window lost its focus or was minimised, the tab is hidden), while a
// full-screen ad card or the game's own cover shows, and while a phone is held
// sideways, the World is paused (world.h): no game time, no physics, no frame
// updates, no tweens or delayed calls but the pause-proof ones; the run's state
// stands exactly where it was. Coming back while a level is under way holds the
// pause behind a card, "TAP TO CONTINUE", until the player taps it; elsewhere the
// game goes on at once. Sideways, the card says "TURN YOUR PHONE" instead.
//
// Rules
//  - A System: add it after the ad overlay, since it covers the Input on top of the
//    overlay's cover while the game is paused, so no press reaches what lies under it.
//  - The reasons are read at its timers step and hold from the next frame; a change of
//    the app's state (between frames) pauses the very next frame.
//  - A tap ends the wait only while nothing is drawn over the card: a tap on an ad's
//    CLOSE, or during the cover, leaves the card up.
//  - Its objects form one canvas over the game's and under the cover and the ads,
//    kept across scene loads.

#include <functional>

#include "platform/ads/simulated_ad_network.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace engine {

struct PauseRules {
  std::function<bool()> holdsOnReturn;  // a return waits for a tap (a level is under way)
  std::function<bool()> coverShows;     // the game's own cover is up (an app-open ad on its way)
};

class PauseScreen : public System {
 public:
  static constexpr int kSortOrder = 850;  // over the game, under the cover and the ad cards

  PauseScreen(World& world, SimulatedAdNetwork& ads, Input& input, PauseRules rules);

  void setForeground(bool foreground);  // the window's focus, the tab's visibility
  void setSideways(bool sideways);      // a phone's screen held in landscape
  bool waitsForTap() const { return waitsForTap_; }

  void frameStart(const Clock& clock) override;  // a tap on the card ends the wait
  void timers(const Clock& clock) override;      // the World's pause and the card follow the reasons

 private:
  void build(World& world);
  void cameBack();
  bool pausing() const;

  World& world_;
  SimulatedAdNetwork& ads_;
  Input& input_;
  PauseRules rules_;
  bool foreground_ = true;
  bool sideways_ = false;
  bool waitsForTap_ = false;
  bool overCard_ = false;  // an ad card or the cover showed at the last timers step
  Ref<GameObject> card_;
  Ref<Text> message_;
};

}  // namespace engine
