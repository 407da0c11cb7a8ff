/*
 * Plays the bullet sound when a source is set, and hands all eleven sound references to the
 * visitor.
 */
#include "flow/sound_manger.h"

void SoundManger::PlayBulletSound() {
  if (bullet_sound) bullet_sound->play();
}

void SoundManger::visitRefs(engine::RefVisitor& visit) {
  visit(bullet_sound);
  visit(tnt_sound);
  visit(Win_sound);
  visit(Wood_sound);
  visit(Stone_sound);
  visit(Tik_sound);
  visit(Dino_Running);
  visit(Lvl_up);
  visit(Gate_Hit);
  visit(Cash_Pick);
  visit(Cash_Add);
}
