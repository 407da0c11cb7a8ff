/*
 * Spends the gates that share a row with a taken one, and gives a spent gate its look. The search
 * climbs from the taken gate to the root of its hierarchy, then goes down through that whole
 * layout once for each gate kind, so a row may mix both. Partners are told through their own
 * spend().
 */
#include "track/paired_gates.h"

#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"
#include "track/bonus_gate.h"
#include "track/gate.h"

namespace {

// The gates of the taken one's layout that stand in its row.
template <class G>
void spendRow(const engine::GameObject& layout, const engine::GameObject& taken) {
  std::vector<G*> gates;
  layout.getComponentsInChildren(gates);
  for (G* gate : gates) {
    const engine::GameObject& other = gate->gameObject();
    // The taken gate is left out by address. If it stands at z 20, a gate at 20.8 is spent and one
    // at 21.5 is not.
    if (&other != &taken && std::abs(other.position().z - taken.position().z) <= kPairRow) gate->spend();
  }
}

// Multiplies what is there, so a second pass darkens further: 1.0 becomes 0.4, then 0.16. Alpha is
// kept.
void dim(engine::Vec4& color) { color = engine::Vec4(engine::Vec3(color) * kSpentShade, color.a); }

template <class T, class ColorOf>
void shade(engine::GameObject& gate, ColorOf colorOf) {
  std::vector<T*> parts;
  gate.getComponentsInChildren(parts, true);
  for (T* part : parts) dim(colorOf(*part));
}

}  // namespace

void spendPartnersOf(const engine::GameObject& taken) {
  const engine::GameObject* layout = &taken;
  while (layout->parent()) layout = layout->parent();
  spendRow<Gate>(*layout, taken);
  spendRow<BonusGate>(*layout, taken);
}

void showSpent(engine::GameObject& gate) {
  std::vector<engine::BoxCollider*> colliders;
  gate.getComponentsInChildren(colliders, true);
  for (engine::BoxCollider* collider : colliders) collider->setEnabled(false);
  shade<engine::SpriteRenderer>(gate, [](engine::SpriteRenderer& part) -> engine::Vec4& { return part.color; });
  shade<engine::WorldText>(gate, [](engine::WorldText& part) -> engine::Vec4& { return part.color; });
  shade<engine::MeshRenderer>(gate, [](engine::MeshRenderer& part) -> engine::Vec4& { return part.material.color; });
}
