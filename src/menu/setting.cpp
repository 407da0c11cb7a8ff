/*
 * Keeps two stored switches, their pictures and the audio pause in step. Creation applies only the
 * audio pause, enabling redraws both switches from the store, and a press changes picture and
 * stored value together and then saves.
 */
#include "menu/setting.h"

#include "hubs/player_pref_manager.h"
#include "platform/app/link_opener.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/world.h"

namespace {

// An empty reference is skipped, so a panel that lacks a picture still switches.
void show(const engine::Ref<engine::GameObject>& picture, bool shown) {
  if (engine::GameObject* object = picture.get()) object->setActive(shown);
}

}  // namespace

void Setting::onOffVibration() {
  // Anything but 1 counts as off, so a stored 7 becomes 1 on a press, not 0.
  const bool wasOn = PlayerPrefManager::getVibration() == 1;
  showVibration(!wasOn);
  PlayerPrefManager::setVibration(wasOn ? 0 : 1);
  PlayerPrefManager::save();
}

void Setting::onOffSound() {
  if (PlayerPrefManager::getSound() == 1) {
    showSound(false);
    PlayerPrefManager::setSound(0);
    engine::AudioListener::setPaused(true);
  } else {
    showSound(true);
    engine::AudioListener::setPaused(false);
    PlayerPrefManager::setSound(1);
  }
  PlayerPrefManager::save();
}

void Setting::openLink(const std::string& url) {
  if (engine::LinkOpener* links = world().findService<engine::LinkOpener>())
    links->open(url);
  else
    world().log().error("Setting: no link opener to open " + url);
}

// The pictures are left to onEnable(); only the pause has to be right from creation on.
void Setting::onCreate() { engine::AudioListener::setPaused(PlayerPrefManager::getSound() != 1); }

void Setting::onEnable() {
  showVibration(PlayerPrefManager::getVibration() == 1);
  showSound(PlayerPrefManager::getSound() == 1);
}

void Setting::visitRefs(engine::RefVisitor& visit) {
  visit(vibrationOn);
  visit(vibrationOff);
  visit(soundOn);
  visit(soundOff);
}

void Setting::showVibration(bool on) {
  show(vibrationOff, !on);
  show(vibrationOn, on);
}

void Setting::showSound(bool on) {
  show(soundOff, !on);
  show(soundOn, on);
}
