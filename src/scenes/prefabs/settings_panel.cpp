/*
 * Builds the settings button and its panel, and wires the buttons to a Setting component on the
 * root. The two switches store their on and off pictures in that component, so its handlers can
 * reach them. Opening and closing bypass Setting and only turn the panel on and off.
 */
#include "scenes/prefabs/settings_panel.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/prefabs/palette.h"
#include "scenes/prefabs/ui_builder.h"

namespace {

const engine::Color kOn = palette::kGo;
const engine::Color kOff = palette::kLater;

// A switch button with its two pictures as children; returns them through on/off.
engine::Button& makeSwitch(engine::World& world, engine::GameObject& panel, const char* name, float y,
                           const char* label, engine::Ref<engine::GameObject>& on, engine::Ref<engine::GameObject>& off,
                           const char* onName, const char* offName) {
  const UiPlace place{{0.5f, 0.5f}, {0.0f, y}, {640.0f, 160.0f}};
  engine::Button& button = makeButton(world, panel, name, place, "", palette::kBar);
  // Centred and as large as the button, so either picture covers it whole. Both are made here and
  // neither is hidden, so this function does not decide which state shows.
  const UiPlace picture{{0.5f, 0.5f}, {0.0f, 0.0f}, place.size};
  engine::Image& onPicture = makeImage(world, button.gameObject(), onName, picture, kOn);
  makeLabel(world, onPicture.gameObject(), "Label", picture, std::string(label) + ": ON", 64.0f);
  engine::Image& offPicture = makeImage(world, button.gameObject(), offName, picture, kOff);
  makeLabel(world, offPicture.gameObject(), "Label", picture, std::string(label) + ": OFF", 64.0f);
  // Filled through references, so the caller's Setting ends up holding exactly the pictures made
  // for this switch.
  on = onPicture.gameObject();
  off = offPicture.gameObject();
  return button;
}

}  // namespace

Setting& buildSettings(engine::World& world, engine::GameObject& canvas, const std::string& moreGames) {
  engine::GameObject& root = world.create("Settings", &canvas);
  Setting& setting = root.addComponent<Setting>();

  // A child of the root and not of the panel, so it stays active while the panel is hidden.
  engine::Button& open = makeButton(world, root, "SettingsButton", {{1.0f, 1.0f}, {-110.0f, -280.0f}, {150.0f, 150.0f}},
                                    "SET", palette::kBar);
  engine::GameObject& panel = makePanel(world, root, "SettingsPanel", palette::kShade);
  makeImage(world, panel, "Frame", {{0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 1000.0f}}, palette::kSky);
  makeLabel(world, panel, "Title", {{0.5f, 0.5f}, {0.0f, 380.0f}, {700.0f, 120.0f}}, "SETTINGS", 90.0f);
  // At y 180 and -20 with a height of 160, the two switches leave a gap of 40.
  engine::Button& sound = makeSwitch(world, panel, "SoundSwitch", 180.0f, "SOUND", setting.soundOn, setting.soundOff,
                                     "sound_On", "sound_Off");
  engine::Button& vibration = makeSwitch(world, panel, "VibrationSwitch", -20.0f, "VIBRATION", setting.vibrationOn,
                                         setting.vibrationOff, "vibration_On", "vibration_Off");
  engine::Button& link = makeButton(world, panel, "MoreGamesButton", {{0.5f, 0.5f}, {0.0f, -220.0f}, {640.0f, 140.0f}},
                                    "MORE GAMES", palette::kCash);
  engine::Button& close = makeButton(world, panel, "CloseButton", {{0.5f, 0.5f}, {0.0f, -400.0f}, {400.0f, 130.0f}},
                                     "CLOSE", palette::kLater);

  sound.onClick(setting, &Setting::onOffSound);
  vibration.onClick(setting, &Setting::onOffVibration);
  // The address is captured by copy: moreGames is a reference, possibly to the temporary default
  // argument, and the click comes long after this call has returned.
  link.onClick<Setting>(setting, [moreGames](Setting& self) { self.openLink(moreGames); });
  link.gameObject().setActive(!moreGames.empty());
  // Bound to the panel's own background, so a copy of the settings opens its own panel.
  engine::Image& shade = *panel.getComponent<engine::Image>();
  open.onClick<engine::Image>(shade, [](engine::Image& p) { p.gameObject().setActive(true); });
  close.onClick<engine::Image>(shade, [](engine::Image& p) { p.gameObject().setActive(false); });
  // The panel starts hidden; the handler on the open button is what shows it.
  panel.setActive(false);
  return setting;
}
