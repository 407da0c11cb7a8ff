#pragma once
// Side-by-side gates of a placed layout, and which of a pair the rig went
// through (took). Read it once the level is complete.

#include <string>
#include <vector>

namespace engine {
class World;
}

struct GatePair {
  float z = 0.0f;
  float leftX = 0.0f, rightX = 0.0f;
  bool leftEntered = false, rightEntered = false;
  std::string line() const;  // "gates at x -1.95 and 1.95, z 44.3"
};

std::vector<GatePair> gatePairs(const engine::World& world);  // gates in a row: z within 1 unit

// One line per pair that the rig entered both gates of; empty when every pair was a choice.
std::vector<std::string> gatePairsBothEntered(const engine::World& world);
