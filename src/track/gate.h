#pragma once
// A stat gate: a frame on the track showing a kind and a signed count. Every
// bullet that hits it adds multiplier to the count; the rig running through a
// green gate (count >= 0) adds the count to damage, or a eleventh of it to range
// or fire rate. A red gate adds nothing. Either way the gate then shrinks away,
// and the other gate of its pair is spent (paired_gates.h).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "track/gate_type.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class WorldText;
}  // namespace engine

class Gate final : public engine::Behaviour<Gate> {
 public:
  ::GateType gateType = ::GateType::Damage;        // set by the spawner or at design time
  bool isGreenGate = true;                         // totalCount >= 0, after start and every hit
  engine::Ref<engine::WorldText> totalCountText;   // shows the count
  engine::Ref<engine::WorldText> powerUpTypeText;  // shows the kind
  float multiplier = 1.0f;                         // added to the count per bullet hit
  float totalCount = 0.0f;
  engine::Ref<engine::SpriteRenderer> image;  // the colour-changing area; its alpha is kept
  engine::Ref<engine::GameObject> kindIcons;  // one child per kind, in Gate_Type order; init shows its own
  engine::Ref<engine::SpriteRenderer> flash;  // a white sheen lit for kFlashSeconds by each hit; may be none
  static constexpr float kFlashSeconds = 0.12f;

  void changeColors();                   // green from a count of 0 up, red below
  void updateText();                     // the count, "F0", with "+" while green
  void init();                           // the kind's name and icon; an unknown kind keeps the label's text
  void playAnimation();                  // hit pulse: scale 31, then 29
  void turnOff();                        // colliders off, shrink to 0, then deactivate
  void spend();                          // the rig took the other gate of the pair: nothing more, drawn dimmed
  bool taken() const { return taken_; }  // the rig went through it
  bool spent() const { return spent_; }  // the rig took the other gate of its pair

  void start() override;
  void update() override;  // fades the flash
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void takeHit(engine::GameObject& bullet);
  void letPlayerThrough();
  void showTaken() const;
  float flashLeft_ = 0.0f;
  bool taken_ = false;
  bool spent_ = false;
};
