#pragma once
// The settings: a gear button on the menu that opens the settings panel, with
// the sound and vibration switches, a link button and a close button.
//   Settings                 Setting
//     SettingsButton         opens SettingsPanel
//     SettingsPanel          hidden until opened
//       SoundSwitch          Setting::onOffSound; children soundOn, soundOff
//       VibrationSwitch      Setting::onOffVibration; children vibrationOn, vibrationOff
//       MoreGamesButton      Setting::openLink(moreGames); left out without an address
//       CloseButton          hides SettingsPanel

#include "menu/setting.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

#include <string>

// Builds the settings under `canvas` (a UI canvas or a panel on one); MORE GAMES
// opens `moreGames` (data/tuning.json), and is hidden when it is empty.
Setting& buildSettings(engine::World& world, engine::GameObject& canvas, const std::string& moreGames = "");
