#pragma once
// Side-by-side gates of a placed layout, and whether the rig went through both
// of a pair: a stat gate the rig entered has switched its colliders off, a bonus
// gate it entered is gone. Read it once the level is complete.

#include <string>
#include <vector>

namespace engine {
class World;
}

// One line per pair of gates in a row (z within 1 unit) that the rig both entered,
// e.g. "gates at x -1.95 and 1.95, z 44.3"; empty when every pair was a choice.
std::vector<std::string> gatePairsBothEntered(const engine::World& world);
