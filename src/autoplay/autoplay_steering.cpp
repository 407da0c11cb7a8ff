#include "autoplay/autoplay_steering.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "rig/bonus_level_controller.h"
#include "rig/player_controller.h"
#include "rig/steering.h"
#include "track/add_guns_gate.h"
#include "track/gate.h"

namespace {

constexpr float kLookAhead = 25.0f;      // how far ahead a gate draws the finger
constexpr float kPassed = 1.0f;          // how far behind the rig a gate stops drawing it
constexpr float kSameRow = 1.0f;         // gates this close in z stand side by side
constexpr float kDragGain = 0.3f;        // share of the distance to the target dragged per frame
constexpr float kMaxDragPixels = 12.0f;  // a brisk drag: about a screen width a second

struct Bounds {
  float minX = -0.8f;
  float maxX = 0.8f;
  float gain = 1.0f;  // rig x per percent of screen width dragged per second
};

// The steering of the rig, in the gameplay or in the bonus level.
Bounds steeringOf(const engine::GameObject& rig) {
  if (const auto* steering = rig.getComponent<PlayerController>())
    return {steering->minClampX, steering->maxClampX, steering->inputSpeed};
  if (const auto* steering = rig.getComponent<BonusLevelController>())
    return {steering->minClampX, steering->maxClampX, steering->inputSpeed};
  return {};
}

template <class T>
std::vector<engine::Ref<T>> liveOf(const engine::World& world) {
  std::vector<engine::Ref<T>> live;
  std::vector<T*> found;  // refilled for every root
  for (engine::GameObject* root : world.roots()) {
    if (root->isTemplate()) continue;
    root->getComponentsInChildren(found);
    live.insert(live.end(), found.begin(), found.end());
  }
  return live;
}

// The z of an active object within reach ahead of the rig; none when it is hidden or out of reach.
std::optional<float> aheadZ(const engine::GameObject& object, engine::Vec3 rig) {
  if (!object.activeInHierarchy()) return std::nullopt;
  const float z = object.position().z;
  if (z >= rig.z - kPassed && z <= rig.z + kLookAhead) return z;
  return std::nullopt;
}

// The nearest row of green gates ahead, and in it the biggest count.
const Gate* bestGreenGate(const std::vector<engine::Ref<Gate>>& gates, engine::Vec3 rig, float& bestZ) {
  const Gate* best = nullptr;
  for (const engine::Ref<Gate>& ref : gates) {
    const Gate* gate = ref.get();
    if (!gate || !gate->isGreenGate) continue;
    const std::optional<float> z = aheadZ(gate->gameObject(), rig);
    if (!z) continue;
    const bool nearer = !best || *z < bestZ - kSameRow;
    const bool sameRowBigger = best && std::abs(*z - bestZ) <= kSameRow && gate->totalCount > best->totalCount;
    if (nearer || sameRowBigger) {
      best = gate;
      bestZ = *z;
    }
  }
  return best;
}

const AddGunsGate* nearestAddGunGate(const std::vector<engine::Ref<AddGunsGate>>& addGunGates, engine::Vec3 rig,
                                     float& nearestZ) {
  const AddGunsGate* nearest = nullptr;
  for (const engine::Ref<AddGunsGate>& ref : addGunGates) {
    const AddGunsGate* gate = ref.get();
    if (!gate || gate->flying()) continue;
    const std::optional<float> z = aheadZ(gate->gameObject(), rig);
    if (z && (!nearest || *z < nearestZ)) {
      nearest = gate;
      nearestZ = *z;
    }
  }
  return nearest;
}

}  // namespace

std::vector<engine::Ref<Gate>> gatesOf(const engine::World& world) { return liveOf<Gate>(world); }

std::vector<engine::Ref<AddGunsGate>> addGunGatesOf(const engine::World& world) { return liveOf<AddGunsGate>(world); }

float steeringTarget(const std::vector<engine::Ref<Gate>>& gates,
                     const std::vector<engine::Ref<AddGunsGate>>& addGunGates, engine::Vec3 rig) {
  float gateZ = 0.0f;
  float magazineZ = 0.0f;
  const Gate* gate = bestGreenGate(gates, rig, gateZ);
  const AddGunsGate* magazine = nearestAddGunGate(addGunGates, rig, magazineZ);
  if (magazine && (!gate || magazineZ < gateZ - kSameRow)) return magazine->gameObject().position().x;
  return gate ? gate->gameObject().position().x : 0.0f;
}

void AutoplayFinger::steer(engine::ScriptedInput& input, const engine::GameObject& rig, float targetX) {
  const float width = static_cast<float>(input.screenWidth());
  const float y = static_cast<float>(input.screenHeight()) * 0.25f;
  if (id_ < 0 || x_ < 0.0f || x_ > width) {
    lift(input);
    x_ = width * 0.5f;
    id_ = input.touchDown({x_, y});
    return;
  }
  const Bounds bounds = steeringOf(rig);
  targetX = std::clamp(targetX, bounds.minX, bounds.maxX);
  // A drag of p pixels moves the rig by gain × p / (width × 0.01) × the 60 fps frame time.
  const float pixels = (targetX - rig.position().x) * kDragGain * width * 0.01f / (bounds.gain * kDragFrameSeconds);
  x_ += std::clamp(pixels, -kMaxDragPixels, kMaxDragPixels);
  input.setTouch(id_, {x_, y});
}

void AutoplayFinger::lift(engine::ScriptedInput& input) {
  if (id_ >= 0) input.endTouch(id_);
  id_ = -1;
}
