/*
 * Refreshes three stat labels and a progress bar every frame. The labels pass through write(),
 * which remembers what each one last showed, while the bar depends on track ends that findTrack()
 * measures once and keeps. Missing objects simply skip that part of the update, and it is tried
 * again on the next frame.
 */
#include "flow/level_hud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "hubs/level.h"
#include "hubs/reference_manager.h"
#include "platform/core/game_object.h"
#include "rig/shooting_mechanic.h"
#include "rig/spline_move.h"
#include "track/final_trigger.h"
#include "track/finish_point.h"
#include "track/tower.h"

namespace {

// The z of the nearest object under the layout that carries T, or +infinity.
template <class T>
float nearestZ(const engine::GameObject& layout) {
  std::vector<T*> found;
  layout.getComponentsInChildren(found, true);
  float nearest = std::numeric_limits<float>::infinity();
  for (const T* component : found) nearest = std::min(nearest, component->gameObject().position().z);
  return nearest;
}

SplineMove* rig() {
  ReferenceManager* registry = ReferenceManager::instance.get();
  return registry ? registry->splineMove.get() : nullptr;
}

// "4" for a whole number, "2.3" for any other; only when its tenths changed.
void write(const engine::Ref<engine::Text>& label, float& shownTenths, float value) {
  // Comparing rounded tenths ignores changes too small to show: 2.31 and 2.34 both give 23. The
  // initial -1 matches no value of zero or more, so the first one is written.
  const float tenths = std::round(value * 10.0f);
  if (!label || tenths == shownTenths) return;
  shownTenths = tenths;
  char text[16];
  // 40 tenths leave no remainder and print as "4", 23 print as "2.3".
  std::snprintf(text, sizeof text, std::fmod(tenths, 10.0f) == 0.0f ? "%.0f" : "%.1f", tenths / 10.0f);
  label->text.assign(text);
}

}  // namespace

void LevelHud::update() {
  showStatistics();
  showProgress();
}

void LevelHud::showStatistics() {
  const ShootingMechanic* mechanic = ShootingMechanic::instance.get();
  if (!mechanic) return;
  write(damageText, damageShown_, mechanic->shootDamage);
  write(fireRateText, fireRateShown_, mechanic->shootFireRate);
  write(rangeText, rangeShown_, mechanic->shootRange);
}

void LevelHud::showProgress() {
  engine::Image* fill = progressFill.get();
  const SplineMove* mover = rig();
  if (!fill || !mover || !findTrack()) return;
  const float length = finishZ_ - startZ_;
  const float run = mover->gameObject().position().z - startZ_;
  // With the spawn at 5, the finish at 105 and the rig at 30, the fill is 0.25. A track without
  // length shows full, which also avoids dividing by zero.
  fill->setFillAmount(length > 0.0f ? run / length : 1.0f);
}

bool LevelHud::findTrack() {
  if (trackFound_) return true;
  ReferenceManager* registry = ReferenceManager::instance.get();
  const Level* level = registry ? registry->level.get() : nullptr;
  if (!level) return false;
  const engine::GameObject& layout = level->gameObject();
  startZ_ = level->spawnPosition ? level->spawnPosition->position().z : layout.position().z;
  // The result stays infinite only when neither kind of finish exists, which the fallbacks below
  // test for.
  finishZ_ = std::min(nearestZ<FinishPoint>(layout), nearestZ<FinalTrigger>(layout));
  if (std::isinf(finishZ_)) finishZ_ = nearestZ<Tower>(layout);
  if (std::isinf(finishZ_)) finishZ_ = level->lastPoint ? level->lastPoint->position().z : startZ_;
  trackFound_ = true;
  return true;
}

void LevelHud::visitRefs(engine::RefVisitor& visit) {
  visit(damageText);
  visit(fireRateText);
  visit(rangeText);
  visit(progressFill);
}
