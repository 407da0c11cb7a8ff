#pragma once
// The track mover on the rig's root: tweens the rig's world z towards lastPoint
// at currentSpeed; steering moves x meanwhile. Speed zones, knock-backs, gun
// tables and mission completion interrupt the run; every return to running
// restarts it from where the rig stands at initialSpeed.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/tweens.h"

class GunTable;

class SplineMove : public engine::Behaviour<SplineMove> {
 public:
  engine::Ref<engine::GameObject> lastPoint;  // end of the track
  float initialSpeed = 10.0f;                 // running speed, units per second
  float currentSpeed = 0.0f;                  // speed of the next run tween
  engine::Tween moving;                       // the current run tween, or none

  void onMovePlayer();                                                 // starts the run towards lastPoint
  void changeSpeedFeedback(engine::GameObject& endPoint, float time);  // speed-zone move ("MoveFB")
  void setInitialSpeed();                                              // back to the normal run
  void fallBack();                                                     // knock-back: one unit back in 0.5 s
  void tableAnimation(engine::GameObject& endPoint, float time, GunTable& gunTable);  // walk onto a table
  void leaveTable();  // the root joins the character where it stands, the character back on the root
  bool finished() const { return finished_; }  // the mission is complete

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void missionComplete();
  void arriveAtTable(GunTable& gunTable);

  engine::Tween knockBack_;           // the knock-back jump under way, or none
  float roadY_ = 0.0f;                // where the rig stood when the jump under way took off
  engine::Tween tableWalk_;           // the character's walk onto a table, or none
  bool finished_ = false;             // the mission is complete: the run never restarts
  engine::Vec3 characterHome_{0.0f};  // the character's place on the root before a table walk
};
