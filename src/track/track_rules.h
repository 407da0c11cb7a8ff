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
// What the player sees of a bullet's hit on a counted target: sparks where it
// struck, the damage floating up from there, and a shake of `body` if given.
void AnswerHit(const engine::GameObject& bullet, float damage, engine::GameObject* body = nullptr);

// A bullet's hit on a counted target (gift box, TNT): its pulse, the live damage
// off Total_Count with its answer on screen, the counter rewritten, the bullet used up unless bullets pierce.
template <class Target>
void TakeBulletHit(Target& target, engine::GameObject& bullet) {
  target.PlayAnimation();
  AnswerHit(bullet, CurrentDamage());
  target.Total_Count -= CurrentDamage();
  target.UpdateText();
  ConsumeUnlessPiercing(bullet);
}
