#pragma once
// The reward bar of the level-complete panel, on its swinging needle. The
// needle's 2D collider passing the zones tagged "2X", "4X" and "8X" sets the
// multiplier and the +N labels; a claim by rewarded ad or by 10 diamonds stops
// the needle, pays the level's reward times the multiplier and moves on.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Text;
}

class RewardedBar : public engine::Behaviour<RewardedBar> {
 public:
  engine::Ref<engine::Text> Gift_txt;       // the level's base gifts
  engine::Ref<engine::Text> Cash_txt;       // the level's base cash
  engine::Ref<engine::Text> Diamond_txt;    // the level's base diamonds
  engine::Ref<engine::Text> Gift_txt_m;     // extra gifts of the current zone, "+N"
  engine::Ref<engine::Text> Cash_txt_m;     // extra cash of the current zone, "+N"
  engine::Ref<engine::Text> Diamond_txt_m;  // extra diamonds of the current zone, "+N"
  int multiple = 1;                         // the zone the needle entered last
  int cash = 0;                             // base rewards, read back from the labels
  int diamonds = 0;
  int gifts = 0;

  void ByAd();                // claim through a rewarded ad; nothing without an ad manager
  void ByDiamond();           // claim for 10 diamonds; nothing with fewer
  void StopNeedle();          // stops the swing and pays reward x multiple
  void Show_texts();          // reads the base labels back, then SetText(multiple)
  void SetText(int m);        // the +N labels for multiplier m
  void VibrateDevice();       // the tick sound of the 2X zone

  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void moveOn();

  bool stopped_ = false;  // paid out: the needle stands and later claims do nothing
};
