#pragma once
// Places stat gates at its markers when the level starts, each with a random
// count from -2 to 7 and a random kind. The gates become children of the spawner.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "track/gate_type.h"

class GateSpawner : public engine::Behaviour<GateSpawner> {
 public:
  std::vector<engine::Ref<engine::GameObject>> gatePositions;  // markers, in spawn order
  engine::Ref<engine::GameObject> gatePrefab;                  // the stat-gate template

  void spawnGateAtPosition(engine::Vec3 spawnPosition);  // one gate with a random count and kind
  ::GateType getRandomGateType();                        // the first of the shuffled kinds

  // Forward Fisher-Yates with the shared random generator: step i swaps the
  // element at i with the one at i + r, r drawn from 0 .. n - i - 1.
  template <class T>
  void shuffleArray(std::vector<T>& array);

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;
};

template <class T>
void GateSpawner::shuffleArray(std::vector<T>& array) {
  const std::size_t n = array.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t r = static_cast<std::size_t>(world().random().range(0, static_cast<int>(n - i)));
    std::swap(array[i], array[i + r]);
  }
}
