#pragma once
// How the autoplay player steers: where it wants the rig (the nearest green
// gate or add-gun gate ahead, else the centre of the track) and the finger that
// drags it there.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
class ScriptedInput;
class World;
}  // namespace engine
class AddGunsGate;
class Gate;

std::vector<engine::Ref<Gate>> gatesOf(const engine::World& world);  // every live stat gate
std::vector<engine::Ref<AddGunsGate>> addGunGatesOf(const engine::World& world);
// The x of the nearest goal ahead, 0 with none: a green gate, the biggest count
// of a row side by side, or an add-gun gate still waiting for bullets, lined up
// on so that every gun of the set shoots into its magazine.
float steeringTarget(const std::vector<engine::Ref<Gate>>& gates,
                     const std::vector<engine::Ref<AddGunsGate>>& addGunGates, engine::Vec3 rig);

// One finger on the screen, dragged a little every frame as a person steers: a
// brisk drag towards the target, a fresh grip in the middle when it nears an edge.
class AutoplayFinger {
 public:
  // One frame's drag; targetX is held inside the rig's bounds.
  void steer(engine::ScriptedInput& input, const engine::GameObject& rig, float targetX);
  void lift(engine::ScriptedInput& input);  // takes the finger off the screen

 private:
  int id_ = -1;
  float x_ = 0.0f;  // pixels from the left edge
};
