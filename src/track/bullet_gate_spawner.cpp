#include "track/bullet_gate_spawner.h"

#include "track/spawn_marker.h"

void BulletGateSpawner::start() {
  SpawnAtMarkers(gatePositions, [this](engine::Vec3 at) { SpawnGateAtPosition(at); });
}

void BulletGateSpawner::SpawnGateAtPosition(engine::Vec3 spawnPosition) {
  SpawnCopy(gameObject(), Bullet_gatePrefab, spawnPosition);
}

void BulletGateSpawner::visitRefs(engine::RefVisitor& visit) {
  visit(gatePositions);
  visit(Bullet_gatePrefab);
}
