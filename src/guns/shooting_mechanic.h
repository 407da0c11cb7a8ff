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

#include "guns/shoot_point.h"
#include "guns/upgrade_gun_shooting.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {
class Animator;
}

class Shooting_Mechanic : public engine::Behaviour<Shooting_Mechanic> {
 public:
  static inline engine::Ref<Shooting_Mechanic> instance;  // set when created

  const UpgradeGunShooting* Upgrade_Gun = nullptr;  // the gun stat table (design time)
  std::vector<engine::Ref<engine::GameObject>> Guns;                // entry k: the set of k + 1 guns
  std::vector<engine::Ref<engine::GameObject>> Bullet_Shoot_Points; // shoot points of gun set k
  engine::Ref<engine::Animator> Dino;  // the character's animator

  float Shoot_FireRate = 1.0f;  // volleys per second
  float Shoot_Range = 10.0f;    // a bullet lives Shoot_Range / 5 seconds
  float Shoot_Damage = 1.0f;    // taken off a target's counter per hit
  float Max_Shoot_FireRate = 20.0f;
  float Max_Shoot_Range = 100.0f;
  float Max_Shoot_Damage = 1000.0f;

  bool canShoot = false;        // the next volley may fire
  bool isStarted = false;       // the run is under way
  bool UseStraight = true;      // straight points fire, else the split ones
  bool UsePenetration = false;  // bullets pass through what they hit
  std::vector<engine::Ref<Shoot_Point>> shootPoints;  // the points that fire

  void InIt();                        // copies the starting statistics from the table
  void GameStarted();                 // the run starts: firing, running animation and sound
  void OnMissionComplete();           // stops firing
  void CheckMinAndMaxValues();        // fallback row for values <= 0, caps for the rest
  void VibrateDevice();               // one haptic pulse when vibration is on
  void Set_UseStraight(bool on);      // picks straight or split points and rebuilds the list
  void Set_UsePenetration(bool on);   // piercing bullets, trails on
  void Set_UseFire(bool on);          // piercing bullets, fire effect on
  void ActiveGuns();                  // shows the gun set for the gun table's Count
  int shownGunSet() const;            // the number of guns in the set shown, 0 with none
  void UpdateShootPoints();           // rebuilds shootPoints from the active Shoot_Points

  void onCreate() override;
  void start() override;
  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void fireVolley();
  void fireFrom(const Shoot_Point& point);
  const UpgradeGunShootingStruct* tableRow(std::int64_t position, const char* purpose);

  bool rowErrorLogged_ = false;  // a missing row is reported once, not every frame
};
