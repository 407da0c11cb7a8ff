/*
 * Plays the volley sound if one is set, and hands each sound reference to the visitor; a new
 * source must be added there too.
 */
#include "hubs/sound_manager.h"

void SoundManager::playBulletSound() {
  if (bulletSound) bulletSound->play();
}

void SoundManager::visitRefs(engine::RefVisitor& visit) {
  visit(bulletSound);
  visit(tntSound);
  visit(winSound);
  visit(woodSound);
  visit(stoneSound);
  visit(tickSound);
  visit(runningSound);
  visit(levelUpSound);
  visit(gateHit);
  visit(cashPick);
  visit(cashAdd);
  visit(gateTake);
  visit(gateMiss);
  visit(towerFall);
}
