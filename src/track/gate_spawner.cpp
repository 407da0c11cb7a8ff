#include "track/gate_spawner.h"

#include "track/gate.h"
#include "track/spawn_marker.h"

namespace {
constexpr int kLowestCount = -2;
constexpr int kCountsPastHighest = 8;  // the highest count drawn is 7
}  // namespace

void GateSpawner::start() {
  SpawnAtMarkers(gatePositions, [this](engine::Vec3 at) { SpawnGateAtPosition(at); });
}

void GateSpawner::SpawnGateAtPosition(engine::Vec3 spawnPosition) {
  engine::GameObject* copy = SpawnCopy(gameObject(), gatePrefab, spawnPosition);
  if (!copy) return;
  const int count = world().random().range(kLowestCount, kCountsPastHighest);
  const ::Gate_Type kind = GetRandomGateType();
  if (Gate* gate = copy->getComponent<Gate>()) {
    gate->Total_Count = static_cast<float>(count);
    gate->Gate_Type = kind;
  }
}

::Gate_Type GateSpawner::GetRandomGateType() {
  std::vector<::Gate_Type> kinds{::Gate_Type::Damage, ::Gate_Type::Range, ::Gate_Type::FireRate};
  ShuffleArray(kinds);
  return kinds.front();
}

void GateSpawner::visitRefs(engine::RefVisitor& visit) {
  visit(gatePositions);
  visit(gatePrefab);
}
