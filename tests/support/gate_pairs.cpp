/*
 * Finds gates standing side by side in a world and reports the pairs where both were entered.
 * Normal and bonus gates are gathered into one list first, so a pair may mix the two kinds.
 */
#include "support/gate_pairs.h"

#include <cmath>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "track/bonus_gate.h"
#include "track/gate.h"

namespace {

struct PassedGate {
  engine::Vec3 at;
  bool entered;
};

template <class T>
void collect(const engine::World& world, std::vector<PassedGate>& out) {
  std::vector<T*> found;
  for (engine::GameObject* root : world.roots()) {
    // Templates are not part of the track, so their gates must not form pairs.
    if (root->isTemplate()) continue;
    root->getComponentsInChildren(found, true);
    for (const T* gate : found) out.push_back({gate->gameObject().position(), gate->taken()});
  }
}

}  // namespace

std::string GatePair::line() const {
  std::ostringstream text;
  text << "gates at x " << leftX << " and " << rightX << ", z " << z;
  return text.str();
}

std::vector<GatePair> gatePairs(const engine::World& world) {
  std::vector<PassedGate> gates;
  collect<Gate>(world, gates);
  collect<BonusGate>(world, gates);
  std::vector<GatePair> pairs;
  // Starting b after a gives each pair once and never a gate with itself; three gates at one depth
  // give 3 pairs.
  for (std::size_t a = 0; a < gates.size(); ++a)
    for (std::size_t b = a + 1; b < gates.size(); ++b) {
      // A depth difference of exactly 1 still counts as a pair.
      if (std::abs(gates[a].at.z - gates[b].at.z) > 1.0f) continue;
      // With equal x, the gate later in the list is taken as the left one.
      const bool aLeft = gates[a].at.x < gates[b].at.x;
      const PassedGate& left = aLeft ? gates[a] : gates[b];
      const PassedGate& right = aLeft ? gates[b] : gates[a];
      pairs.push_back({left.at.z, left.at.x, right.at.x, left.entered, right.entered});
    }
  return pairs;
}

std::vector<std::string> gatePairsBothEntered(const engine::World& world) {
  std::vector<std::string> both;
  for (const GatePair& pair : gatePairs(world))
    if (pair.leftEntered && pair.rightEntered) both.push_back(pair.line());
  return both;
}
