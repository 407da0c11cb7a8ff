/*
 * Runs the stop at the gun table as a chain of tweens, each completion starting the next step.
 * Added guns jump onto the table and raise Count when they land; entering the trigger halts firing
 * and steering and sends the rig to its place. SetGunOnDino then leads through handOver to
 * resumePlay, which restarts play with the gun set that Count selects, unless the mission is
 * complete. The other controllers are looked up at each use, and a missing one skips its step.
 */
#include "guns/gun_table.h"

#include <algorithm>

#include "flow/reference_manager.h"
#include "flow/sound_manger.h"
#include "guns/shooting_mechanic.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"
#include "run/player_controller.h"
#include "run/spline_move.h"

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
  ReferenceManager* registry = ReferenceManager::Instance.get();
  if (PlayerController* steering = registry ? registry->player_Controller.get() : nullptr)
    steering->canControl = on;
}

void setShooting(bool on) {
  if (Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get()) {
    // Both flags change together: the delay of an earlier volley may still set canShoot again, and
    // a cleared isStarted then keeps the guns silent.
    mechanic->canShoot = on;
    mechanic->isStarted = on;
  }
}

SplineMove* mover() {
  ReferenceManager* registry = ReferenceManager::Instance.get();
  return registry ? registry->spline_Move.get() : nullptr;
}

bool missionComplete() {
  const SplineMove* move = mover();
  // Without a mover the mission counts as not complete.
  return move && move->finished();
}

}  // namespace

void GunTable::onCreate() { Instance = this; }

void GunTable::start() { isReachedOnTable = false; }

// The most guns the table can count: four, and no more than there are displays
// here and gun sets on the rig, so Count always names an existing entry.
int GunTable::capacity() const {
  // The smallest limit wins: 5 displays, 4 gun sets and 3 shoot point entries give 3. Without a
  // live mechanic only the displays and kMostGuns count.
  int most = std::min(kMostGuns, static_cast<int>(Guns.size()));
  if (const Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get())
    most = std::min({most, static_cast<int>(mechanic->Guns.size()),
                     static_cast<int>(mechanic->Bullet_Shoot_Points.size())});
  return most;
}

void GunTable::AddGun() {
  if (isReachedOnTable || Count < 0 || Count >= capacity()) return;
  jumpDisplayOntoTable();
}

void GunTable::jumpDisplayOntoTable() {
  // Count is read at launch but raised on landing: with Count at 2, entry 2 jumps and its landing
  // makes Count 3.
  engine::GameObject* display = Guns[static_cast<std::size_t>(Count)].get();
  if (!display || !Gun_Pos) return;
  display->setActive(true);
  engine::Tweens::of(world())
      .jump(*display, Gun_Pos->position(), kJumpHeight, 1, kJumpSeconds)
      .setOwner(*this)
      .onComplete([this] { showCollectedDisplay(); });
}

// Two guns sent less than a jump apart both count; a completion that would pass
// the last entry is dropped.
void GunTable::showCollectedDisplay() {
  if (Count < 0 || Count >= capacity()) return;
  // One display stands for the whole number of guns, so the earlier one must vanish before the
  // next shows.
  for (const auto& display : Guns)
    if (display) display->setActive(false);
  if (engine::GameObject* display = Guns[static_cast<std::size_t>(Count)].get())
    display->setActive(true);
  ++Count;
}

void GunTable::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player") || missionComplete()) return;
  setShooting(false);
  setControl(false);
  // An empty table is given one gun, so there is something to hand over. Count becomes 1 when the
  // jump ends, not here.
  if (Count == 0 && capacity() > 0) jumpDisplayOntoTable();
  if (SplineMove* move = mover(); move && Player_Pos) move->TableAnim(*Player_Pos, time, *this);
  if (TableCamera) TableCamera->setActive(true);
}

void GunTable::SetGunOnDino() {
  // The display is picked once and passed down the chain, so the gun that jumps to the head is
  // also the one resumePlay hides.
  engine::Ref<engine::GameObject> gun = firstActive(Guns);
  if (Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get())
    if (engine::GameObject* carried = firstActive(mechanic->Guns)) carried->setActive(false);
  engine::GameObject* oldGun = Old_Guns.empty() ? nullptr : Old_Guns[0].get();
  // A missing old gun or spot skips only the put-down; the handover still runs, so play can
  // resume.
  if (!oldGun || !TableRightSde_Pos) {
    handOver(gun);
    return;
  }
  oldGun->setActive(true);
  engine::Tweens::of(world())
      .jump(*oldGun, TableRightSde_Pos->position(), kJumpHeight, 1, kJumpSeconds)
      .setOwner(*this)
      .onComplete([this, gun] { handOver(gun); });
}

void GunTable::handOver(engine::Ref<engine::GameObject> gun) {
  if (!gun || !Dino_Head_Pos) {
    resumePlay(gun);
    return;
  }
  engine::Tweens::of(world())
      .jump(*gun, Dino_Head_Pos->position(), kJumpHeight, 1, kJumpSeconds)
      .setOwner(*this)
      .onComplete([this, gun] { resumePlay(gun); });
}

// A finish reached while the table was busy keeps firing and steering off.
void GunTable::resumePlay(engine::Ref<engine::GameObject> gun) {
  if (gun) gun->setActive(false);
  // Leaving the table comes before the completion test, so it happens whether or not the run goes
  // on.
  if (SplineMove* move = mover()) move->LeaveTable();
  if (missionComplete()) {
    if (TableCamera) TableCamera->setActive(false);
    return;
  }
  setShooting(true);
  setControl(true);
  StartWithGuns();
  // The mover is looked up when the delay ends, not captured now, so one that has gone by then is
  // skipped.
  engine::Tweens::of(world()).delayedCall(*this, kRunOnDelay, [] {
    if (SplineMove* move = mover()) move->OnMovePlayer();
  });
}

void GunTable::StartWithGuns() {
  if (TableCamera) TableCamera->setActive(false);
  Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get();
  if (!mechanic) return;
  // The order matters: ActiveGuns changes which shoot points are active, and UpdateShootPoints
  // collects the active ones. Swapped, the list would still hold the points of the former set.
  mechanic->ActiveGuns();
  mechanic->UpdateShootPoints();
  if (mechanic->Dino) mechanic->Dino->setTrigger("Running");
  ReferenceManager* registry = ReferenceManager::Instance.get();
  if (SoundManger* sounds = registry ? registry->sound_Manger.get() : nullptr)
    if (sounds->Dino_Running) sounds->Dino_Running->play();
}

void GunTable::visitRefs(engine::RefVisitor& visit) {
  visit(Guns);
  visit(Gun_Pos);
  visit(Dino_Head_Pos);
  visit(Old_Guns);
  visit(TableRightSde_Pos);
  visit(TableCamera);
  visit(Player_Pos);
}
