/*
 * Keeps the gun statistics within bounds and fires volleys on a timer. Each update first repairs
 * and caps the statistics, then fires if both isStarted and canShoot are set; a volley clears
 * canShoot and a delayed call sets it again. Bullets come from Bullet_Pooler, one for each live
 * entry of shootPoints. That list is a cached choice, so a change of gun set or shot pattern must
 * be followed by UpdateShootPoints. Mission events switch firing on and off.
 */
#include "guns/shooting_mechanic.h"

#include <string>

#include "flow/globel_event_system.h"
#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "flow/sound_manger.h"
#include "guns/bullet.h"
#include "guns/bullet_pooler.h"
#include "guns/gun_table.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"

namespace {

constexpr float kStatsDelay = 0.5f;  // real seconds from start to the table's statistics

SoundManger* sounds() {
  ReferenceManager* registry = ReferenceManager::Instance.get();
  return registry ? registry->sound_Manger.get() : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void Shooting_Mechanic::onCreate() { instance = this; }

void Shooting_Mechanic::start() {
  if (Dino) Dino->setTrigger("Idle");
  UsePenetration = false;
  PlayerPrefManager::SetAddGun(0);
  // Until this call runs, the statistics hold their preset values, which update already checks and
  // caps.
  engine::Tweens::of(world()).delayedCall(*this, kStatsDelay, [this] { InIt(); });
  UpdateShootPoints();
  if (ReferenceManager* registry = ReferenceManager::Instance.get())
    if (GlobelEventSystem* hub = registry->GlobelEventSystem.get()) {
      hub->OnMissionStarted.subscribe<&Shooting_Mechanic::GameStarted>(*this);
      hub->OnMissionComplete.subscribe<&Shooting_Mechanic::OnMissionComplete>(*this);
    }
}

void Shooting_Mechanic::update() {
  CheckMinAndMaxValues();
  if (!isStarted || !canShoot) return;
  fireVolley();
}

// Row positions come from the store, so any integer may arrive here; a missing row
// leaves the statistics as they are.
const UpgradeGunShootingStruct* Shooting_Mechanic::tableRow(std::int64_t position,
                                                            const char* purpose) {
  const UpgradeGunShootingStruct* row = Upgrade_Gun ? Upgrade_Gun->row(position) : nullptr;
  if (row || rowErrorLogged_) return row;
  // The starting and the fallback lookups share this flag, so whichever fails first is the only
  // one logged.
  rowErrorLogged_ = true;
  const std::size_t rows = Upgrade_Gun ? Upgrade_Gun->Upgrade_GunShooting.size() : 0;
  world().log().error("gun stat table has no row " + std::to_string(position) + " (" +
                      std::to_string(rows) + " rows) for the " + purpose +
                      ": the gun statistics keep their values");
  return nullptr;
}

void Shooting_Mechanic::InIt() {
  const UpgradeGunShootingStruct* row = tableRow(PlayerPrefManager::GetPowerUpLevel(), "start");
  if (!row) return;
  Shoot_FireRate = row->Firerate;
  Shoot_Damage = row->Damage;
  Shoot_Range = row->Range;
}

void Shooting_Mechanic::CheckMinAndMaxValues() {
  // The fallback row is the one below the starting row, read afresh at each use.
  auto fallback = [this] {
    // The level is widened to 64 bits before the subtraction, so even the smallest int cannot
    // overflow. Level 3 reads row 2; level 0 asks for row -1, which does not exist, and the
    // statistic stays as it is.
    return tableRow(std::int64_t{PlayerPrefManager::GetPowerUpLevel()} - 1, "fallback");
  };
  if (Shoot_FireRate <= 0.0f)
    if (const auto* row = fallback()) Shoot_FireRate = row->Firerate;
  if (Shoot_Damage <= 0.0f)
    if (const auto* row = fallback()) Shoot_Damage = row->Damage;
  if (Shoot_Range <= 0.0f)
    if (const auto* row = fallback()) Shoot_Range = row->Range;
  // The caps come after the fallback, so a restored value is cut in the same call: a row rate of
  // 30 with a maximum of 20 ends as 20.
  if (Shoot_FireRate > Max_Shoot_FireRate) Shoot_FireRate = Max_Shoot_FireRate;
  if (Shoot_Damage > Max_Shoot_Damage) Shoot_Damage = Max_Shoot_Damage;
  if (Shoot_Range > Max_Shoot_Range) Shoot_Range = Max_Shoot_Range;
}

void Shooting_Mechanic::fireVolley() {
  // A fire rate the fallback could not restore has no period: the guns stay silent.
  if (Shoot_FireRate <= 0.0f) return;
  canShoot = false;
  for (const auto& point : shootPoints)
    if (const Shoot_Point* p = point.get()) fireFrom(*p);
  if (SoundManger* holder = sounds()) holder->PlayBulletSound();
  // The pause is the inverse of the rate: 4 volleys per second wait 0.25 s, the default maximum of
  // 20 waits 0.05 s. The rate is above zero here, so the division is defined.
  engine::Tweens::of(world()).delayedCall(*this, 1.0f / Shoot_FireRate, [this] { canShoot = true; });
}

void Shooting_Mechanic::fireFrom(const Shoot_Point& point) {
  Bullet_Pooler* pool = Bullet_Pooler::instance.get();
  engine::GameObject* bullet = pool ? pool->GetBullet() : nullptr;
  if (!bullet) return;
  // The pulse is asked for per bullet, not per volley, and not at all when the pool has none to
  // give.
  VibrateDevice();
  bullet->setPosition(point.gameObject().position());
  bullet->setRotation(point.gameObject().rotation());
  // Range must be set before activation, because Bullet::onEnable turns it into the lifetime: 10
  // gives 2 s.
  if (Bullet* flight = bullet->getComponent<Bullet>()) flight->Range = Shoot_Range;
  bullet->setActive(true);
}

void Shooting_Mechanic::GameStarted() {
  canShoot = true;
  isStarted = true;
  if (Dino) Dino->setTrigger("Running");
  if (SoundManger* holder = sounds())
    if (holder->Dino_Running) holder->Dino_Running->play();
}

void Shooting_Mechanic::OnMissionComplete() {
  canShoot = false;
  isStarted = false;
}

void Shooting_Mechanic::VibrateDevice() {
  if (PlayerPrefManager::GetVibration() != 1) return;
  if (engine::Haptics* haptics = world().findService<engine::Haptics>())
    haptics->pulse(engine::HapticKind::MediumImpact);
}

void Shooting_Mechanic::Set_UseStraight(bool on) {
  UseStraight = on;
  // Rebuilding at once lets the next volley use the new pattern.
  UpdateShootPoints();
}

void Shooting_Mechanic::Set_UsePenetration(bool on) {
  UsePenetration = on;
  if (Bullet_Pooler* pool = Bullet_Pooler::instance.get()) pool->UseTrail();
}

void Shooting_Mechanic::Set_UseFire(bool on) {
  UsePenetration = on;
  if (Bullet_Pooler* pool = Bullet_Pooler::instance.get()) pool->UseFire();
}

int Shooting_Mechanic::shownGunSet() const {
  // The first set with its active flag on decides: entry 2 returns 3.
  for (std::size_t k = 0; k < Guns.size(); ++k)
    if (Guns[k] && Guns[k]->activeSelf()) return static_cast<int>(k) + 1;
  return 0;
}

void Shooting_Mechanic::ActiveGuns() {
  const GunTable* table = GunTable::Instance.get();
  if (!table || Guns.empty()) return;
  const int sets = static_cast<int>(Guns.size());
  int shown = table->Count;
  if (shown < 1 || shown > sets) {
    world().log().error("the gun table holds " + std::to_string(table->Count) +
                        " guns but the rig has gun sets for 1 to " + std::to_string(sets) +
                        ": showing the nearest set");
    // A Count of 0 shows set 1, and a Count of 6 with four sets shows set 4.
    shown = shown < 1 ? 1 : sets;
  }
  // Everything is hidden first, so one set remains whatever was shown before. The shoot point list
  // may be shorter than Guns, hence the bounds checks.
  for (std::size_t k = 0; k < Guns.size(); ++k) {
    setActive(Guns[k], false);
    if (k < Bullet_Shoot_Points.size()) setActive(Bullet_Shoot_Points[k], false);
  }
  const std::size_t k = static_cast<std::size_t>(shown - 1);
  setActive(Guns[k], true);
  if (k < Bullet_Shoot_Points.size()) setActive(Bullet_Shoot_Points[k], true);
}

void Shooting_Mechanic::UpdateShootPoints() {
  std::vector<Shoot_Point*> found;
  gameObject().getComponentsInChildren<Shoot_Point>(found);
  shootPoints.clear();
  // Points of the other pattern are left out, so an empty list is possible and a volley then fires
  // no bullet.
  for (Shoot_Point* point : found)
    if (point->StraightShot == UseStraight) shootPoints.emplace_back(point);
}

void Shooting_Mechanic::visitRefs(engine::RefVisitor& visit) {
  visit(Guns);
  visit(Bullet_Shoot_Points);
  visit(Dino);
  visit(shootPoints);
}
