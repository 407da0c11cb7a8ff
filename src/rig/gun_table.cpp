#include "rig/gun_table.h"

#include <algorithm>

#include "hubs/global_event_system.h"
#include "hubs/mission.h"
#include "hubs/reference_manager.h"
#include "hubs/sound_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"
#include "rig/player_controller.h"
#include "rig/shooting_mechanic.h"
#include "rig/spline_move.h"

namespace {

constexpr float kJumpHeight = 1.0f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kRunOnDelay = 1.0f;  // real seconds from the new set to the run
constexpr int kMostGuns = 4;

engine::GameObject* firstActive(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& object : objects)
    if (object && object->activeInHierarchy()) return object.get();
  return nullptr;
}

void setControl(bool on) {
  ReferenceManager* registry = ReferenceManager::instance.get();
  if (PlayerController* steering = registry ? registry->playerController.get() : nullptr) steering->canControl = on;
}

void setShooting(bool on) {
  if (ShootingMechanic* mechanic = ShootingMechanic::instance.get()) {
    mechanic->canShoot = on;
    mechanic->isStarted = on;
  }
}

SplineMove* mover() {
  ReferenceManager* registry = ReferenceManager::instance.get();
  return registry ? registry->splineMove.get() : nullptr;
}

constexpr const char* kTableTweens = "GunTable";  // every jump and wait of the tables, stopped at the finish

}  // namespace

void GunTable::onCreate() { instance = this; }

void GunTable::start() {
  isReachedOnTable = false;
  if (ReferenceManager* registry = ReferenceManager::instance.get())
    if (GlobalEventSystem* hub = registry->globalEventSystem.get())
      hub->onMissionComplete.subscribe<&GunTable::stopAtFinish>(*this);
}

// A table met in the physics step of the finish, before it, has begun its work:
// the finish stops it there, with its camera off behind the reward panel.
void GunTable::stopAtFinish() {
  engine::Tweens::of(world()).kill(kTableTweens);
  if (tableCamera) tableCamera->setActive(false);
}

// The most guns the table can count: four, and no more than there are displays
// here and gun sets on the rig, so Count always names an existing entry.
int GunTable::capacity() const {
  // With 4 displays, 3 gun sets and 5 shoot points the result is 3; without a shooting mechanic
  // only the displays and kMostGuns limit it.
  int most = std::min(kMostGuns, static_cast<int>(guns.size()));
  if (const ShootingMechanic* mechanic = ShootingMechanic::instance.get())
    most =
        std::min({most, static_cast<int>(mechanic->guns.size()), static_cast<int>(mechanic->bulletShootPoints.size())});
  return most;
}

void GunTable::addGun() {
  if (missionIsComplete() || isReachedOnTable || count < 0 || count >= capacity()) return;
  jumpDisplayOntoTable();
}

// The gun comes from where the add-gun gates bring it, over the rig's head, not
// out of the sky above the table.
void GunTable::jumpDisplayOntoTable() {
  engine::GameObject* display = guns[static_cast<std::size_t>(count)].get();
  if (!display || !gunPosition) return;
  ReferenceManager* registry = ReferenceManager::instance.get();
  if (const engine::GameObject* drop = registry ? registry->addGunPosition.get() : nullptr)
    display->setPosition(drop->position());
  display->setActive(true);
  engine::Tweens::of(world())
      .jump(*display, gunPosition->position(), kJumpHeight, 1, kJumpSeconds)
      .setOwner(*this)
      .setId(kTableTweens)
      .onComplete([this] { showCollectedDisplay(); });
}

// Two guns sent less than a jump apart both count; a completion that would pass
// the last entry is dropped.
void GunTable::showCollectedDisplay() {
  if (count < 0 || count >= capacity()) return;
  // Leaves one display active, which is how setGunOnCharacter() later finds the set to hand over.
  for (const auto& display : guns)
    if (display) display->setActive(false);
  if (engine::GameObject* display = guns[static_cast<std::size_t>(count)].get()) display->setActive(true);
  ++count;
}

void GunTable::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player") || missionIsComplete()) return;
  setShooting(false);
  setControl(false);
  if (count == 0 && capacity() > 0) jumpDisplayOntoTable();
  if (SplineMove* move = mover(); move && playerPosition) move->tableAnimation(*playerPosition, time, *this);
  if (tableCamera) tableCamera->setActive(true);
}

void GunTable::setGunOnCharacter() {
  engine::Ref<engine::GameObject> gun = firstActive(guns);
  if (ShootingMechanic* mechanic = ShootingMechanic::instance.get())
    if (engine::GameObject* carried = firstActive(mechanic->guns)) carried->setActive(false);
  engine::GameObject* oldGun = oldGuns.empty() ? nullptr : oldGuns[0].get();
  if (!oldGun || !tableRightSidePosition) {
    handOver(gun);
    return;
  }
  oldGun->setActive(true);
  engine::Tweens::of(world())
      .jump(*oldGun, tableRightSidePosition->position(), kJumpHeight, 1, kJumpSeconds)
      .setOwner(*this)
      .setId(kTableTweens)
      .onComplete([this, gun] { handOver(gun); });
}

void GunTable::handOver(engine::Ref<engine::GameObject> gun) {
  if (!gun || !characterHeadPosition) {
    resumePlay(gun);
    return;
  }
  engine::Tweens::of(world())
      .jump(*gun, characterHeadPosition->position(), kJumpHeight, 1, kJumpSeconds)
      .setOwner(*this)
      .setId(kTableTweens)
      .onComplete([this, gun] { resumePlay(gun); });
}

// A finish reached while the table was busy keeps firing and steering off.
void GunTable::resumePlay(engine::Ref<engine::GameObject> gun) {
  if (gun) gun->setActive(false);
  if (SplineMove* move = mover()) move->leaveTable();
  if (missionIsComplete()) {
    if (tableCamera) tableCamera->setActive(false);
    return;
  }
  setShooting(true);
  setControl(true);
  startWithGuns();
  engine::Tweens::of(world())
      .delayedCall(*this, kRunOnDelay,
                   [] {
                     if (SplineMove* move = mover()) move->onMovePlayer();
                   })
      .setId(kTableTweens);
}

void GunTable::startWithGuns() {
  // Comes before the null check so the camera goes off even without a shooting mechanic.
  if (tableCamera) tableCamera->setActive(false);
  ShootingMechanic* mechanic = ShootingMechanic::instance.get();
  if (!mechanic) return;
  mechanic->activeGuns();
  mechanic->updateShootPoints();
  if (mechanic->character) mechanic->character->setTrigger("Running");
  ReferenceManager* registry = ReferenceManager::instance.get();
  if (SoundManager* sounds = registry ? registry->soundManager.get() : nullptr)
    if (sounds->runningSound) sounds->runningSound->play();
}

void GunTable::visitRefs(engine::RefVisitor& visit) {
  visit(guns);
  visit(gunPosition);
  visit(characterHeadPosition);
  visit(oldGuns);
  visit(tableRightSidePosition);
  visit(tableCamera);
  visit(playerPosition);
}
