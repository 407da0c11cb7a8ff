#pragma once
// The rules every track object shares about what enters it: what counts as a
// bullet and as the rig, the live damage, when a bullet is used up, and the hit
// a counted target takes.

#include "platform/core/math.h"

namespace engine {
class GameObject;
}

bool IsBullet(const engine::GameObject& object);         // carries Bullet or is tagged "Bullet"
bool IsPlayer(const engine::GameObject& object);         // tagged "Player": the rig
bool BulletsPierce();                                    // UsePenetration of the shooting mechanic
float CurrentDamage();                                   // Shoot_Damage now; 0 without a mechanic
void ConsumeBullet(engine::GameObject& bullet);          // deactivates it: back to its pool
void ConsumeUnlessPiercing(engine::GameObject& bullet);  // ConsumeBullet unless bullets pierce
void PlayHitEffect(engine::Vec3 position);               // the pooled hit effect, if a pool exists

// A bullet's hit on a counted target (gift box, TNT): its pulse, the live damage
// off Total_Count, the counter rewritten, the bullet used up unless bullets pierce.
template <class Target>
void TakeBulletHit(Target& target, engine::GameObject& bullet) {
  target.PlayAnimation();
  target.Total_Count -= CurrentDamage();
  target.UpdateText();
  ConsumeUnlessPiercing(bullet);
}
