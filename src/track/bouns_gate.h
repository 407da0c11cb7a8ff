#pragma once
// A bonus gate, charged by shooting it and paid out when the rig runs through.
// Cash and gift gates count up by Multiplier per hit (while below 1000 and 5)
// and pay the count into the store; the mode gates fill their bar by 0.3 per
// hit and, once full, switch piercing, split fire or fire bullets on.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "track/bonus_gate_type.h"

namespace engine {
class GameObject;
class Image;
class WorldText;
}  // namespace engine

class BounsGate : public engine::Behaviour<BounsGate> {
 public:
  Bonus_Gate_Type Bouns_Type = Bonus_Gate_Type::Cash;  // what the gate grants
  engine::Ref<engine::WorldText> Text_Powerup_Type;    // the type's name
  engine::Ref<engine::WorldText> Text_Total_Count;     // the count
  engine::Ref<engine::Image> Fill_Image;               // charge bar of the mode gates
  int Multiplier = 10;                                 // added per hit (cash and gift gates)
  int Total_Count = 0;                                 // paid out (cash and gift gates)

  void UpdateText();                // writes the count, then pulses the label
  void INIT();                      // writes the type's name; an unknown type writes nothing
  void UpdateTextAndImage();        // one bullet hit
  void FillImage();                 // +0.3 charge, mode gates only
  void SetMaxValue(int MaxValue);   // +Multiplier and UpdateText while below MaxValue
  void PlayAnimation();             // label pulse: scale 0.5, then 0.4
  void TurnOff();                   // deactivates the gate

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void grant();
  bool charged() const;
};
