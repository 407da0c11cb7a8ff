#pragma once
// Places copies of a gate template at its markers when the level starts, as
// the template made them. The copies become children of the spawner.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class BulletGateSpawner : public engine::Behaviour<BulletGateSpawner> {
 public:
  std::vector<engine::Ref<engine::GameObject>> gatePositions;  // markers, in spawn order
  engine::Ref<engine::GameObject> bulletGatePrefab;            // the template copied

  void spawnGateAtPosition(engine::Vec3 spawnPosition);  // one unchanged copy

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
