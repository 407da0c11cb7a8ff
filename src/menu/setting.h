#pragma once
// The settings panel: a sound switch, a vibration switch, and a button that
// opens a web link. Each switch shows exactly one of its two pictures.
//
// Rules
//  - A switch is on exactly while its stored value (Sound, Vibration) is 1, the
//    same test the haptic pulse uses; a press turns an on switch off and any
//    other value on. The new state is saved at once.
//  - Sound off pauses all audio output at once, across scene loads; on resumes it.
//    The stored state is applied to the audio pause when the settings come to
//    life, so a game switched silent stays silent after a restart.
//  - The link is handed to the platform's LinkOpener service.

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class Setting : public engine::Behaviour<Setting> {
 public:
  engine::Ref<engine::GameObject> vibrationOn;   // shown while vibration is on
  engine::Ref<engine::GameObject> vibrationOff;  // shown while vibration is off
  engine::Ref<engine::GameObject> soundOn;       // shown while sound is on
  engine::Ref<engine::GameObject> soundOff;      // shown while sound is off

  void onOffVibration();                  // the vibration switch's action
  void onOffSound();                      // the sound switch's action
  void openLink(const std::string& url);  // opens url with the device's default handler

  void onCreate() override;
  void onEnable() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void showVibration(bool on);
  void showSound(bool on);
};
