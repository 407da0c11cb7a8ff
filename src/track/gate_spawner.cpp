/*
 * Start walks the markers and makes one prefab copy per position. Each copy's count and kind come
 * from the world's shared random generator and are written straight into its Gate component.
 */
#include "track/gate_spawner.h"

#include "track/gate.h"
#include "track/spawn_marker.h"

namespace {
constexpr int kLowestCount = -2;
constexpr int kCountsPastHighest = 8;  // the highest count drawn is 7
}  // namespace

void GateSpawner::start() {
  spawnAtMarkers(gatePositions, [this](engine::Vec3 at) { spawnGateAtPosition(at); });
}

void GateSpawner::spawnGateAtPosition(engine::Vec3 spawnPosition) {
  engine::GameObject* copy = spawnCopy(gameObject(), gatePrefab, spawnPosition);
  if (!copy) return;
  // The upper bound is exclusive. The count is drawn before the kind; swapping them would change
  // the gates a given random sequence produces.
  const int count = world().random().range(kLowestCount, kCountsPastHighest);
  const ::GateType kind = getRandomGateType();
  if (Gate* gate = copy->getComponent<Gate>()) {
    gate->totalCount = static_cast<float>(count);
    gate->gateType = kind;
  }
}

::GateType GateSpawner::getRandomGateType() {
  std::vector<::GateType> kinds{::GateType::Damage, ::GateType::Range, ::GateType::FireRate};
  // With three kinds the draws cover 0..2, 0..1 and 0..0, so each kind comes first one time in
  // three.
  shuffleArray(kinds);
  return kinds.front();
}

void GateSpawner::visitRefs(engine::RefVisitor& visit) {
  visit(gatePositions);
  visit(gatePrefab);
}
