#pragma once
// The player rig, the object tagged "Player":
//   Player            track mover, steering, shooting mechanic, kinematic body, capsule
//     Character       the animator (child 0, the one that walks onto a gun table)
//       Guns          GunSet1 … GunSet4: the sets of one to four gun slots "Gun", only the first shown;
//                     the level's CarriedGuns fills the slots with copies of the chosen gun's model
//       ShootPoints   Points1 … Points4: each set's straight and split shoot points
// The track end (lastPoint) is set when a layout is placed.

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "rig/gun_stats.h"

inline constexpr int kRigGunSets = 4;

struct RigParts {
  const GunStats* gunStats = nullptr;  // the gun stat table
};

engine::GameObject& buildRig(engine::World& world, const RigParts& parts);  // scene 2
engine::GameObject& buildBonusRig(engine::World& world);                    // scene 3: runs and steers, no guns
