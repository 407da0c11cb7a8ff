#pragma once
// The rules every track object shares about what enters it: what counts as a
// bullet and as the rig, the live damage, when a bullet is used up, and the hit
// a counted target takes. Once the mission is complete the rig meets nothing:
// what it enters in the physics step of the finish, or later, does not act.

#include "platform/core/math.h"

namespace engine {
class GameObject;
}

bool isBullet(const engine::GameObject& object);         // carries Bullet or is tagged "Bullet"
bool isPlayer(const engine::GameObject& object);         // tagged "Player": the rig, until the mission is complete
bool bulletsPierce();                                    // usePenetration of the shooting mechanic
float currentDamage();                                   // shootDamage now; 0 without a mechanic
void consumeBullet(engine::GameObject& bullet);          // deactivates it: back to its pool
void consumeUnlessPiercing(engine::GameObject& bullet);  // consumeBullet unless bullets pierce
void playHitEffect(engine::Vec3 position);               // the pooled hit effect, if a pool exists
// What the player sees of a bullet's hit on a counted target: sparks where it
// struck, the damage floating up from there, and a shake of `body` if given.
void answerHit(const engine::GameObject& bullet, float damage, engine::GameObject* body = nullptr);

// A bullet's hit on a counted target (gift box, TNT): its pulse, the live damage
// off totalCount with its answer on screen, the counter rewritten, the bullet used up unless bullets pierce.
template <class Target>
void takeBulletHit(Target& target, engine::GameObject& bullet) {
  target.playAnimation();
  answerHit(bullet, currentDamage());
  target.totalCount -= currentDamage();
  target.updateText();
  consumeUnlessPiercing(bullet);
}
