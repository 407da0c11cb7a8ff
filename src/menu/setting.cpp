#include "menu/setting.h"

#include "flow/player_pref_manager.h"
#include "platform/app/link_opener.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/world.h"

namespace {

void show(const engine::Ref<engine::GameObject>& picture, bool shown) {
  if (engine::GameObject* object = picture.get()) object->setActive(shown);
}

}  // namespace

void Setting::OnOffVibration() {
  const bool wasOn = PlayerPrefManager::GetVibration() == 1;
  showVibration(!wasOn);
  PlayerPrefManager::SetVibration(wasOn ? 0 : 1);
  PlayerPrefManager::Save();
}

void Setting::OnOffSound() {
  if (PlayerPrefManager::GetSound() == 1) {
    showSound(false);
    PlayerPrefManager::SetSound(0);
    engine::AudioListener::setPaused(true);
  } else {
    showSound(true);
    engine::AudioListener::setPaused(false);
    PlayerPrefManager::SetSound(1);
  }
  PlayerPrefManager::Save();
}

void Setting::MRP(const std::string& url) {
  if (engine::LinkOpener* links = world().findService<engine::LinkOpener>())
    links->open(url);
  else
    world().log().error("Setting: no link opener to open " + url);
}

void Setting::onCreate() { engine::AudioListener::setPaused(PlayerPrefManager::GetSound() != 1); }

void Setting::onEnable() {
  showVibration(PlayerPrefManager::GetVibration() == 1);
  showSound(PlayerPrefManager::GetSound() == 1);
}

void Setting::visitRefs(engine::RefVisitor& visit) {
  visit(vibration_On);
  visit(vibration_Off);
  visit(sound_On);
  visit(sound_Off);
}

void Setting::showVibration(bool on) {
  show(vibration_Off, !on);
  show(vibration_On, on);
}

void Setting::showSound(bool on) {
  show(sound_Off, !on);
  show(sound_On, on);
}
