#pragma once
// The single shooting controller of a gameplay level, on the player rig.
//
// It holds the live gun statistics, fires one bullet from every active shoot
// point once per fire-rate period while the run is under way, and owns the
// character's animator, the special bullet modes and the choice of gun set.
// The starting statistics come from the gun stat table row of the stored gun
// level, 0.5 s of real time after start; every frame a statistic at or below
// zero is restored from the row below it and one above its maximum is cut.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "rig/gun_stats.h"
#include "rig/shoot_point.h"

namespace engine {
class Animator;
}

class ShootingMechanic : public engine::Behaviour<ShootingMechanic> {
 public:
  static inline engine::Ref<ShootingMechanic> instance;  // set when created

  const GunStats* upgradeGun = nullptr;                            // the gun stat table (design time)
  std::vector<engine::Ref<engine::GameObject>> guns;               // entry k: the set of k + 1 guns
  std::vector<engine::Ref<engine::GameObject>> bulletShootPoints;  // shoot points of gun set k
  engine::Ref<engine::Animator> character;                         // the character's animator

  float shootFireRate = 1.0f;  // volleys per second
  float shootRange = 10.0f;    // a bullet lives shootRange / 5 seconds
  float shootDamage = 1.0f;    // taken off a target's counter per hit
  float maxShootFireRate = 20.0f;
  float maxShootRange = 100.0f;
  float maxShootDamage = 1000.0f;

  bool canShoot = false;                             // the next volley may fire
  bool isStarted = false;                            // the run is under way
  bool useStraight = true;                           // straight points fire, else the split ones
  bool usePenetration = false;                       // bullets pass through what they hit
  std::vector<engine::Ref<ShootPoint>> shootPoints;  // the points that fire

  void init();                      // copies the starting statistics from the table
  void gameStarted();               // the run starts: firing, running animation and sound
  void onMissionComplete();         // stops firing
  void checkMinAndMaxValues();      // fallback row for values <= 0, caps for the rest
  void vibrateDevice();             // one haptic pulse when vibration is on
  void setUseStraight(bool on);     // picks straight or split points and rebuilds the list
  void setUsePenetration(bool on);  // piercing bullets, trails on
  void setUseFire(bool on);         // piercing bullets, fire effect on
  void activeGuns();                // shows the gun set for the gun table's Count
  int shownGunSet() const;          // the number of guns in the set shown, 0 with none
  void updateShootPoints();         // rebuilds shootPoints from the active Shoot_Points

  void onCreate() override;
  void start() override;
  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void fireVolley();
  void fireFrom(const ShootPoint& point);
  const GunStatsRow* tableRow(std::int64_t position, const char* purpose);

  bool rowErrorLogged_ = false;  // a missing row is reported once, not every frame
};
