/*
 * At start, passes the markers to spawnAtMarkers with a callback that copies the template under
 * this object at the position it is given.
 */
#include "track/bullet_gate_spawner.h"

#include "track/spawn_marker.h"

void BulletGateSpawner::start() {
  spawnAtMarkers(gatePositions, [this](engine::Vec3 at) { spawnGateAtPosition(at); });
}

void BulletGateSpawner::spawnGateAtPosition(engine::Vec3 spawnPosition) {
  spawnCopy(gameObject(), bulletGatePrefab, spawnPosition);
}

void BulletGateSpawner::visitRefs(engine::RefVisitor& visit) {
  visit(gatePositions);
  visit(bulletGatePrefab);
}
