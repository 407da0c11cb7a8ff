#pragma once
// The settings: a gear button on the menu that opens the settings panel, with
// the sound and vibration switches, a link button and a close button.
//   Settings                 Setting
//     SettingsButton         opens SettingsPanel
//     SettingsPanel          hidden until opened
//       SoundSwitch          Setting::onOffSound; children soundOn, soundOff
//       VibrationSwitch      Setting::onOffVibration; children vibrationOn, vibrationOff
//       MoreGamesButton      Setting::openLink(kMoreGamesLink)
//       CloseButton          hides SettingsPanel

#include "menu/setting.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

inline constexpr const char* kMoreGamesLink = "https://trackfire.example/more-games";

// Builds the settings under `canvas` (a UI canvas or a panel on one).
Setting& buildSettings(engine::World& world, engine::GameObject& canvas);
