#pragma once
// The gun table: a station where the rig trades its gun set for a bigger one.
//
// Add-gun gates send guns onto the table (AddGun) while the rig is on its way.
// When the rig enters the table's trigger, firing and steering stop, the
// character walks to Player_Pos, puts its old gun down, receives the set for
// Count guns on its head; firing and steering resume, and 1 s later the run.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class GunTable : public engine::Behaviour<GunTable> {
 public:
  static inline engine::Ref<GunTable> Instance;  // set when created

  std::vector<engine::Ref<engine::GameObject>> Guns;      // entry k shows k + 1 guns
  engine::Ref<engine::GameObject> Gun_Pos;                // where a collected gun lands
  engine::Ref<engine::GameObject> Dino_Head_Pos;          // where the new set lands
  std::vector<engine::Ref<engine::GameObject>> Old_Guns;  // entry 0: the old gun put down
  engine::Ref<engine::GameObject> TableRightSde_Pos;      // where the old gun is put down
  engine::Ref<engine::GameObject> TableCamera;            // the view while the rig is here
  engine::Ref<engine::GameObject> Player_Pos;             // where the character stands
  float time = 2.0f;              // walking speed to Player_Pos, units per second
  int Count = 0;                  // guns on the table, 0 to 4
  bool isReachedOnTable = false;  // the character has arrived

  void AddGun();         // one more gun flies onto the table
  void SetGunOnDino();   // swaps the guns (0.5 s after the character arrived)
  void StartWithGuns();  // play resumes with the new set

  void onCreate() override;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  int capacity() const;
  void jumpDisplayOntoTable();
  void showCollectedDisplay();
  void handOver(engine::Ref<engine::GameObject> gun);
  void resumePlay(engine::Ref<engine::GameObject> gun);
};
