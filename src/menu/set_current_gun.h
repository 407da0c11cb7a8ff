#pragma once
// The gun holder: shows the model of the selected gun (CurrentGun, 1-based) and
// hides the others, then writes the row that gun shoots with at its stored
// damage/fire-rate level (GunLadder::rowOf) over the stored gun level
// ("GunLevel") from which the shooting mechanic takes its starting statistics.
//
// Child k of the holder (from 0) stands for gun k + 1: it carries the gun's
// UpgradeGun and has the visible model as its first child.
//
// Rules
//  - Runs once, on the holder's first frame.
//  - A stored CurrentGun below 1 or past the holder's children, or a chosen child
//    without a model or an UpgradeGun, changes nothing and logs one error.

#include "platform/core/component.h"

class SetCurrentGun : public engine::Behaviour<SetCurrentGun> {
 public:
  void applyCurrentGun();  // shows the chosen gun's model and stores its row as the gun level

  void start() override;
};
