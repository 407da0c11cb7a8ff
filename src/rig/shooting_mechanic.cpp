/*
 * Fires volleys on a timer and keeps the gun statistics within limits. gameStarted sets both
 * canShoot and isStarted; a volley then clears canShoot, and a delayed call sets it again one
 * period later. Bullets come from the pool and take their place and rotation from the shoot points
 * listed in shootPoints. That list is rebuilt by updateShootPoints, at start and when the straight
 * or split choice changes; activeGuns switches objects on and off but leaves the list as it is.
 */
#include "rig/shooting_mechanic.h"

#include <string>

#include "hubs/global_event_system.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "hubs/sound_manager.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"
#include "rig/bullet.h"
#include "rig/bullet_pooler.h"
#include "rig/gun_table.h"

namespace {

constexpr float kStatsDelay = 0.5f;  // real seconds from start to the table's statistics

SoundManager* sounds() {
  ReferenceManager* registry = ReferenceManager::instance.get();
  return registry ? registry->soundManager.get() : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void ShootingMechanic::onCreate() { instance = this; }

void ShootingMechanic::start() {
  if (character) character->setTrigger("Idle");
  usePenetration = false;
  PlayerPrefManager::setAddGun(0);
  // Until this call runs, update works with the statistics the members already hold.
  engine::Tweens::of(world()).delayedCall(*this, kStatsDelay, [this] { init(); });
  updateShootPoints();
  if (ReferenceManager* registry = ReferenceManager::instance.get())
    if (GlobalEventSystem* hub = registry->globalEventSystem.get()) {
      hub->onMissionStarted.subscribe<&ShootingMechanic::gameStarted>(*this);
      hub->onMissionComplete.subscribe<&ShootingMechanic::onMissionComplete>(*this);
    }
}

void ShootingMechanic::update() {
  // Runs ahead of the guard, so the statistics are restored and capped before the run starts and
  // between volleys too.
  checkMinAndMaxValues();
  if (!isStarted || !canShoot) return;
  fireVolley();
}

// Row positions come from the store, so any integer may arrive here; a missing row
// leaves the statistics as they are.
const GunStatsRow* ShootingMechanic::tableRow(std::int64_t position, const char* purpose) {
  const GunStatsRow* row = upgradeGun ? upgradeGun->row(position) : nullptr;
  // The flag is shared by both purposes: after one missing row is logged, a later miss for the
  // start or the fallback returns null without a message.
  if (row || rowErrorLogged_) return row;
  rowErrorLogged_ = true;
  const std::size_t rows = upgradeGun ? upgradeGun->rows.size() : 0;
  world().log().error("gun stat table has no row " + std::to_string(position) + " (" + std::to_string(rows) +
                      " rows) for the " + purpose + ": the gun statistics keep their values");
  return nullptr;
}

void ShootingMechanic::init() {
  const GunStatsRow* row = tableRow(PlayerPrefManager::getPowerUpLevel(), "start");
  if (!row) return;
  shootFireRate = row->fireRate;
  shootDamage = row->damage;
  shootRange = row->range;
}

// The level is widened to 64 bits before 1 is subtracted, so even the lowest int cannot overflow.
// With a stored level of 3 the fallback is row 2.
void ShootingMechanic::checkMinAndMaxValues() {
  // The fallback row is the one below the starting row, read afresh at each use.
  auto fallback = [this] { return tableRow(std::int64_t{PlayerPrefManager::getPowerUpLevel()} - 1, "fallback"); };
  if (shootFireRate <= 0.0f)
    if (const auto* row = fallback()) shootFireRate = row->fireRate;
  if (shootDamage <= 0.0f)
    if (const auto* row = fallback()) shootDamage = row->damage;
  if (shootRange <= 0.0f)
    if (const auto* row = fallback()) shootRange = row->range;
  // The caps come after the fallback so that a restored value is cut as well: a fire rate of 0
  // restored to 25 with a maximum of 20 ends at 20.
  if (shootFireRate > maxShootFireRate) shootFireRate = maxShootFireRate;
  if (shootDamage > maxShootDamage) shootDamage = maxShootDamage;
  if (shootRange > maxShootRange) shootRange = maxShootRange;
}

void ShootingMechanic::fireVolley() {
  // A fire rate the fallback could not restore has no period: the guns stay silent.
  if (shootFireRate <= 0.0f) return;
  // Cleared before the bullets go out; update is then held back until the delayed call below.
  canShoot = false;
  for (const auto& point : shootPoints)
    if (const ShootPoint* p = point.get()) fireFrom(*p);
  // One sound for the whole volley, however many points fired.
  if (SoundManager* holder = sounds()) holder->playBulletSound();
  // The period is taken from the rate at this moment: 4 volleys per second gives 0.25 s. A rate
  // changed during the wait counts from the next volley on. Since update fires at most once a
  // frame, the frame rate also limits the real rate.
  engine::Tweens::of(world()).delayedCall(*this, 1.0f / shootFireRate, [this] { canShoot = true; });
}

void ShootingMechanic::fireFrom(const ShootPoint& point) {
  BulletPooler* pool = BulletPooler::instance.get();
  engine::GameObject* bullet = pool ? pool->getBullet() : nullptr;
  // With no pool or no bullet to hand out, this point skips its shot and its haptic pulse; the
  // other points still get their turn.
  if (!bullet) return;
  vibrateDevice();
  bullet->setPosition(point.gameObject().position());
  bullet->setRotation(point.gameObject().rotation());
  if (Bullet* flight = bullet->getComponent<Bullet>()) flight->range = shootRange;
  // Activated last, so whatever runs on activation finds the bullet at the muzzle with its range
  // set.
  bullet->setActive(true);
}

void ShootingMechanic::gameStarted() {
  canShoot = true;
  isStarted = true;
  if (character) character->setTrigger("Running");
  if (SoundManager* holder = sounds())
    if (holder->runningSound) holder->runningSound->play();
}

void ShootingMechanic::onMissionComplete() {
  canShoot = false;
  // A delayed call from the last volley may still set canShoot back to true after this; isStarted
  // being false is what keeps update from firing then.
  isStarted = false;
}

// Called once per bullet, so a volley of three bullets asks for three pulses. Any stored setting
// other than 1 means no vibration.
void ShootingMechanic::vibrateDevice() {
  if (PlayerPrefManager::getVibration() != 1) return;
  if (engine::Haptics* haptics = world().findService<engine::Haptics>())
    haptics->pulse(engine::HapticKind::MediumImpact);
}

void ShootingMechanic::setUseStraight(bool on) {
  useStraight = on;
  updateShootPoints();
}

void ShootingMechanic::setUsePenetration(bool on) {
  usePenetration = on;
  if (BulletPooler* pool = BulletPooler::instance.get()) pool->useTrail();
}

void ShootingMechanic::setUseFire(bool on) {
  usePenetration = on;
  if (BulletPooler* pool = BulletPooler::instance.get()) pool->useFire();
}

// Looks at each set's own active flag, so a set still counts when a parent is inactive. The first
// active entry wins: index 2 returns 3.
int ShootingMechanic::shownGunSet() const {
  for (std::size_t k = 0; k < guns.size(); ++k)
    if (guns[k] && guns[k]->activeSelf()) return static_cast<int>(k) + 1;
  return 0;
}

void ShootingMechanic::activeGuns() {
  const GunTable* table = GunTable::instance.get();
  if (!table || guns.empty()) return;
  const int sets = static_cast<int>(guns.size());
  int shown = table->count;
  if (shown < 1 || shown > sets) {
    world().log().error("the gun table holds " + std::to_string(table->count) +
                        " guns but the rig has gun sets for 1 to " + std::to_string(sets) +
                        ": showing the nearest set");
    shown = shown < 1 ? 1 : sets;
  }
  // All sets are hidden before one is shown, so two are never left on together. bulletShootPoints
  // may be shorter than guns, hence its own index checks.
  for (std::size_t k = 0; k < guns.size(); ++k) {
    setActive(guns[k], false);
    if (k < bulletShootPoints.size()) setActive(bulletShootPoints[k], false);
  }
  // The count is one-based and the index zero-based. With 7 sets, a count of 9 was cut to 7 and
  // shows index 6; a count of 0 shows index 0.
  const std::size_t k = static_cast<std::size_t>(shown - 1);
  setActive(guns[k], true);
  if (k < bulletShootPoints.size()) setActive(bulletShootPoints[k], true);
}

void ShootingMechanic::updateShootPoints() {
  std::vector<ShootPoint*> found;
  gameObject().getComponentsInChildren<ShootPoint>(found);
  shootPoints.clear();
  for (ShootPoint* point : found)
    if (point->straightShot == useStraight) shootPoints.emplace_back(point);
}

void ShootingMechanic::visitRefs(engine::RefVisitor& visit) {
  visit(guns);
  visit(bulletShootPoints);
  visit(character);
  visit(shootPoints);
}
