#pragma once
// The gun table: a station where the rig trades its gun set for a bigger one.
//
// Add-gun gates send guns onto the table (addGun) while the rig is on its way.
// When the rig enters the table's trigger, firing and steering stop, the
// character walks to playerPosition, puts its old gun down, receives the set for
// Count guns on its head; firing and steering resume, and 1 s later the run.
// The finish stops whatever the table is doing: a table met with the finish
// neither walks the character over nor keeps its camera on.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class GunTable : public engine::Behaviour<GunTable> {
 public:
  static inline engine::Ref<GunTable> instance;  // set when created

  std::vector<engine::Ref<engine::GameObject>> guns;       // entry k shows k + 1 guns
  engine::Ref<engine::GameObject> gunPosition;             // where a collected gun lands
  engine::Ref<engine::GameObject> characterHeadPosition;   // where the new set lands
  std::vector<engine::Ref<engine::GameObject>> oldGuns;    // entry 0: the old gun put down
  engine::Ref<engine::GameObject> tableRightSidePosition;  // where the old gun is put down
  engine::Ref<engine::GameObject> tableCamera;             // the view while the rig is here
  engine::Ref<engine::GameObject> playerPosition;          // where the character stands
  float time = 2.0f;                                       // walking speed to playerPosition, units per second
  int count = 0;                                           // guns on the table, 0 to 4
  bool isReachedOnTable = false;                           // the character has arrived

  void addGun();             // one more gun flies onto the table
  void setGunOnCharacter();  // swaps the guns (0.5 s after the character arrived)
  void startWithGuns();      // play resumes with the new set

  void stopAtFinish();  // subscribed to mission completion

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
