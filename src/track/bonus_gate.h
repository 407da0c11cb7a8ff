#pragma once
// A bonus gate, charged by shooting it and paid out when the rig runs through.
// Cash and gift gates count up by multiplier per hit (while below 1000 and 5)
// and pay the count into the store; the mode gates fill their bar by 0.3 per
// hit and, once full, switch piercing, split fire or fire bullets on. Taking it
// spends the other gate of its pair (paired_gates.h).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "track/bonus_gate_type.h"

namespace engine {
class GameObject;
class Image;
class WorldText;
}  // namespace engine

class BonusGate : public engine::Behaviour<BonusGate> {
 public:
  BonusGateType bonusType = BonusGateType::Cash;   // what the gate grants
  engine::Ref<engine::WorldText> powerUpTypeText;  // the type's name
  engine::Ref<engine::WorldText> totalCountText;   // the count
  engine::Ref<engine::Image> fillImage;            // charge bar of the mode gates
  int multiplier = 10;                             // added per hit (cash and gift gates)
  int totalCount = 0;                              // paid out (cash and gift gates)

  void updateText();                     // writes the count, then pulses the label
  void init();                           // writes the type's name; an unknown type writes nothing
  void updateTextAndImage();             // one bullet hit
  void chargeFillImage();                // +0.3 charge, mode gates only
  void setMaxValue(int maxValue);        // +multiplier and updateText while below MaxValue
  void playAnimation();                  // label pulse: scale 0.5, then 0.4
  void turnOff();                        // deactivates the gate
  void spend();                          // the rig took the other gate of the pair: nothing more, drawn dimmed
  bool taken() const { return taken_; }  // the rig went through it
  bool spent() const { return spent_; }  // the rig took the other gate of its pair

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void grant();
  void showTaken() const;
  bool charged() const;

  bool taken_ = false;
  bool spent_ = false;
};
