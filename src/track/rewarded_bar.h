#pragma once
// The reward bar of the level-complete panel, on its swinging needle. The
// needle's 2D collider passing the zones tagged "2X", "4X" and "8X" sets the
// multiplier and the +N labels; a claim by rewarded ad or by 10 diamonds stops
// the needle, pays the level's reward times the multiplier and moves on.
// NO THANKS, shown kNoThanksDelay after the bar starts, pays the base reward
// once and moves on: a player with no ad and too few diamonds is never stuck.
//
// A claim pays the zone the player saw the needle in: a press settles on the
// zone under the needle's centre, and CLAIM (AD) stops the needle at the press
// while the ad plays (it swings on from there if the ad closes without paying).
// The zone of the multiplier is drawn highlighted. Once a claim has paid, the
// needle stands and neither claim is offered any more.

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace engine {
class Text;
}

class RewardedBar : public engine::Behaviour<RewardedBar> {
 public:
  static constexpr float kNoThanksDelay = 2.0f;                      // real time before NO THANKS shows
  static constexpr const char* kNoAdNotice = "No ad available now";  // on CLAIM (AD) when no ad came
  static constexpr float kNoAdSeconds = 2.0f;                        // how long it says so

  engine::Ref<engine::Text> giftText;               // the level's base gifts
  engine::Ref<engine::Text> cashText;               // the level's base cash
  engine::Ref<engine::Text> diamondText;            // the level's base diamonds
  engine::Ref<engine::Text> multipliedGiftText;     // extra gifts of the current zone, "+N"
  engine::Ref<engine::Text> multipliedCashText;     // extra cash of the current zone, "+N"
  engine::Ref<engine::Text> multipliedDiamondText;  // extra diamonds of the current zone, "+N"
  engine::Ref<engine::GameObject> noThanks;         // the NO THANKS control, hidden until kNoThanksDelay
  engine::Ref<engine::Button> adClaim;              // CLAIM (AD): takes presses until a claim has paid
  engine::Ref<engine::Text> adClaimLabel;           // its label: "WAITING..." while its ad plays
  engine::Ref<engine::Button> diamondClaim;         // CLAIM (10): takes presses only while 10 diamonds are held
  int multiple = 1;                                 // the zone the needle entered last
  int cash = 0;                                     // base rewards, read back from the labels
  int diamonds = 0;
  int gifts = 0;

  void byAd();                  // claim through a rewarded ad; nothing without an ad manager
  void byDiamond();             // claim for 10 diamonds; nothing with fewer
  void noThanksPressed();       // pays the base reward (multiplier 1), shows it so and moves on
  void stopNeedle();            // stops the swing and pays reward x multiple
  void showTexts();             // reads the base labels back, then setText(multiple)
  void setText(int m);          // the +N labels for multiplier m
  void vibrateDevice();         // the tick sound of the 2X zone
  int multipleAtPress() const;  // what a claim pressed now would pay: the zone under the needle, else multiple
  bool paid() const { return stopped_; }  // a claim has paid; later claims do nothing

  void start() override;
  void update() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void moveOn();
  void settleOnZoneUnderNeedle();
  void highlight(engine::GameObject* zone);
  void showWaiting(bool waiting);
  void showNoAd(bool shown);

  bool stopped_ = false;                 // paid out: the needle stands and later claims do nothing
  bool waitingForAd_ = false;            // held at a CLAIM (AD) press while the ad plays
  engine::Ref<engine::GameObject> lit_;  // the highlighted zone
  engine::Vec4 litColor_{1.0f};          // its own colour, put back when another zone lights
  std::string adClaimText_;              // the ad control's label before it waited or said no ad came
  float adClaimFontSize_ = 0.0f;         // its size before the notice, which takes a smaller one
  double noAdUntil_ = -1.0;              // game time the notice goes; below 0 while none shows
};
