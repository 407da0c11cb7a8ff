#pragma once
// What both pickups do when the rig touches them: an effect where they lie, the
// pickup sound, the value into the store (saved), the in-game counter refreshed
// from the store, and a 0.2 s shrink, flying up towards its counter's side of
// the screen, before the pickup is switched off. A pickup lying on the track is
// tagged kPickupTag; collecting it clears the tag, so nothing seeks it any more.

#include "hubs/level_screens.h"
#include "track/track_cues.h"

namespace engine {
class GameObject;
}  // namespace engine

struct PickupValue {
  EffectTemplate effect;  // spawned where the pickup lay
  int (*read)();          // the stored balance
  void (*write)(int);     // and its setter
  int amount;             // added to it
  Balance balance;        // the in-game counter that shows it
  float counterSide;      // -1: the counter is on the left of the screen, 1: the right
};

inline constexpr const char* kPickupTag = "Pickup";

void collectPickup(engine::GameObject& pickup, const PickupValue& value);  // the whole collection, once
