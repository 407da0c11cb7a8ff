/*
 * Copies the holder's first active gun model into the slots, then hides the original.
 */
#include "rig/carried_guns.h"

#include "platform/core/world.h"

namespace {

engine::GameObject* shownModel(engine::GameObject& holder) {
  for (engine::GameObject* gun : holder.children())
    if (engine::GameObject* model = gun->child(0); model && model->activeSelf()) return model;
  return nullptr;
}

}  // namespace

void CarriedGuns::update() {
  // Comes before the early return, so a missing holder or model is not retried on later frames.
  setEnabled(false);
  engine::GameObject* model = holder ? shownModel(*holder) : nullptr;
  if (!model) return;
  for (const engine::Ref<engine::GameObject>& slot : slots)
    if (engine::GameObject* at = slot.get()) {
      engine::GameObject& copy = world().instantiate(*model, at);
      // Drops the model's own offsets, so the slot alone sets the placement.
      copy.setLocalPosition({0.0f, 0.0f, 0.0f});
      copy.setLocalEulerAngles({0.0f, 0.0f, 0.0f});
      copy.setLocalScale(engine::Vec3(1.0f));
    }
  model->setActive(false);
}

void CarriedGuns::visitRefs(engine::RefVisitor& visit) {
  visit(holder);
  visit(slots);
}
