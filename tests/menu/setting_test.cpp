/*
 * Drives the settings panel through its buttons and compares three things that must agree: the
 * switch pictures, the stored values and the global audio pause. Loading the menu builds a new
 * panel that takes its state from the store, so tests set keys first and load afterwards. The
 * panel starts closed and its switches refuse presses until it is opened. Links go to a recorder
 * that keeps the addresses instead of opening them.
 */
#include "menu/setting.h"

#include "hubs/player_pref_manager.h"
#include "platform/app/recording_link_opener.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/button.h"
#include "scenes/prefabs/settings_panel.h"
#include "scenes/prefabs/ui_builder.h"
#include "support/game_test.h"

namespace {

class SettingTest : public GameTest {
 protected:
  SettingTest() { world.provide<engine::LinkOpener>(links); }

  // Scene 1 with the settings; scene 2 a playing sound and nothing else.
  void loadMenu(const std::string& moreGames = "") {
    // Each load points setting_ at the new scene's component, so references taken from setting()
    // or part() before a reload must not be used after it.
    loadScene(
        1, [this, moreGames](engine::World& w) { setting_ = &buildSettings(w, makeCanvas(w, "Canvas"), moreGames); });
  }
  Setting& setting() const { return *setting_; }
  // Finds inactive parts as well, which lets tests look at the closed panel. The path must exist,
  // since the result is dereferenced unchecked.
  engine::GameObject& part(const char* path) const { return *setting_->gameObject().findChild(path); }
  // Returns whether the button took the press; a button hidden by itself or by its closed panel
  // gives false.
  bool press(const char* path) const { return part(path).getComponent<engine::Button>()->press(); }
  void openPanel() const { ASSERT_TRUE(press("SettingsButton")); }

  // (on shown, off shown) of each switch
  std::pair<bool, bool> soundPictures() const {
    return {setting_->soundOn->activeSelf(), setting_->soundOff->activeSelf()};
  }
  std::pair<bool, bool> vibrationPictures() const {
    return {setting_->vibrationOn->activeSelf(), setting_->vibrationOff->activeSelf()};
  }

  engine::RecordingLinkOpener links;

 private:
  Setting* setting_ = nullptr;
};

// Pairs are (on picture, off picture), so exactly one of the two is shown in either state.
constexpr std::pair<bool, bool> kOn{true, false}, kOff{false, true};

TEST_F(SettingTest, TheSwitchesShowTheStoredStatesWhenThePanelOpens) {
  struct Case {
    int sound, vibration;
    std::pair<bool, bool> soundShown, vibrationShown;
  };
  // -1: never stored. A stray stored value shows "off", the same test the haptic pulse makes.
  const Case cases[] = {{-1, -1, kOn, kOn}, {0, 1, kOff, kOn}, {1, 0, kOn, kOff}, {7, 2, kOff, kOff}};
  // The store carries over between rows, so the never-stored row has to come first: -1 skips the
  // write and the defaults show through. In the last row 7 and 2 are neither 0 nor 1 and both show
  // "off".
  for (const Case& c : cases) {
    if (c.sound >= 0) store.setInt("Sound", c.sound);
    if (c.vibration >= 0) store.setInt("Vibration", c.vibration);
    loadMenu();
    openPanel();
    EXPECT_EQ(soundPictures(), c.soundShown) << "Sound " << c.sound;
    EXPECT_EQ(vibrationPictures(), c.vibrationShown) << "Vibration " << c.vibration;
  }
}

TEST_F(SettingTest, TwoPressesOfASwitchReturnItsPicturesAndStoredValue) {
  loadMenu();
  openPanel();
  press("SettingsPanel/VibrationSwitch");
  EXPECT_EQ(vibrationPictures(), kOff);
  EXPECT_EQ(PlayerPrefManager::getVibration(), 0);
  press("SettingsPanel/VibrationSwitch");
  EXPECT_EQ(vibrationPictures(), kOn);
  EXPECT_EQ(PlayerPrefManager::getVibration(), 1);

  press("SettingsPanel/SoundSwitch");
  EXPECT_EQ(soundPictures(), kOff);
  EXPECT_EQ(PlayerPrefManager::getSound(), 0);
  // The pause belongs to the listener and not to a scene, which is why it can outlast the menu.
  EXPECT_TRUE(engine::AudioListener::paused());
  press("SettingsPanel/SoundSwitch");
  EXPECT_EQ(soundPictures(), kOn);
  EXPECT_EQ(PlayerPrefManager::getSound(), 1);
  EXPECT_FALSE(engine::AudioListener::paused());
  EXPECT_EQ(vibrationPictures(), kOn) << "the switches are independent";
}

// A stray value counts as off, so a press must lead to 1. Merely testing for nonzero would read 3
// as on and store 0.
TEST_F(SettingTest, AStrayStoredValueIsTurnedOnByOnePress) {
  store.setInt("Vibration", 3);
  store.setInt("Sound", -5);
  loadMenu();
  openPanel();
  press("SettingsPanel/VibrationSwitch");
  press("SettingsPanel/SoundSwitch");
  EXPECT_EQ(PlayerPrefManager::getVibration(), 1);
  EXPECT_EQ(PlayerPrefManager::getSound(), 1);
  EXPECT_EQ(vibrationPictures(), kOn);
  EXPECT_EQ(soundPictures(), kOn);
  EXPECT_FALSE(engine::AudioListener::paused());
}

TEST_F(SettingTest, SoundSwitchedOffStaysSilentInTheNextSceneUntilSwitchedOn) {
  loadMenu();
  openPanel();
  press("SettingsPanel/SoundSwitch");
  engine::SoundSource* music = nullptr;
  loadScene(2, [&](engine::World& w) { music = &w.create("music").addComponent<engine::SoundSource>(); });
  music->loop = true;
  music->play();
  advance(0.2f);
  // Muting does not stop the source: it goes on playing unheard, so music is still running when
  // sound returns.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(music->isAudible());

  loadMenu();
  openPanel();
  // The new panel has read the stored 0; the next press therefore switches sound on and lifts the
  // pause.
  EXPECT_EQ(soundPictures(), kOff);
  press("SettingsPanel/SoundSwitch");
  EXPECT_FALSE(engine::AudioListener::paused());
}

// After a restart the audio pause is gone; the stored "off" brings it back as
// soon as the settings come to life, before the panel is ever opened.
TEST_F(SettingTest, AStoredOffSilencesTheGameAgainAfterARestart) {
  store.setInt("Sound", 0);
  loadMenu();
  EXPECT_TRUE(engine::AudioListener::paused());
  EXPECT_FALSE(part("SettingsPanel").activeSelf());
  // Changing the key alone does nothing to the audio; the reload makes the new settings read it
  // and lift the pause.
  store.setInt("Sound", 1);
  loadMenu();
  EXPECT_FALSE(engine::AudioListener::paused());
}

// MORE GAMES opens the address of data/tuning.json, and without one it is not there.
TEST_F(SettingTest, MoreGamesOpensTheAddressOfTheTuningAndIsHiddenWithoutOne) {
  loadMenu();
  openPanel();
  // The panel is open at this point, so the button is inactive by its own state and not because of
  // a closed parent.
  EXPECT_FALSE(part("SettingsPanel/MoreGamesButton").activeInHierarchy());
  EXPECT_FALSE(press("SettingsPanel/MoreGamesButton"));
  EXPECT_TRUE(links.opened.empty());

  loadMenu("https://games.example/more");
  openPanel();
  EXPECT_TRUE(part("SettingsPanel/MoreGamesButton").activeInHierarchy());
  press("SettingsPanel/MoreGamesButton");
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://games.example/more"}));
  // openLink takes any address, not just the one the button was built with.
  setting().openLink("https://trackfire.example/other");
  EXPECT_EQ(links.opened.back(), "https://trackfire.example/other");
}

using SettingWithoutLinksTest = GameTest;

// Uses the plain GameTest fixture, which provides no LinkOpener here, so the call must end in a
// log line naming the address.
TEST_F(SettingWithoutLinksTest, TheLinkIsLoggedAsAnError) {
  Setting* setting = nullptr;
  build([&] { setting = &world.create("Settings").addComponent<Setting>(); });
  setting->openLink("https://trackfire.example/x");
  EXPECT_TRUE(log.contains("Setting: no link opener to open https://trackfire.example/x"));
}

TEST_F(SettingTest, TheCloseButtonHidesThePanelAndItsSwitchesStopTakingPresses) {
  loadMenu();
  EXPECT_FALSE(press("SettingsPanel/SoundSwitch")) << "closed at start";
  openPanel();
  EXPECT_TRUE(part("SettingsPanel").activeSelf());
  ASSERT_TRUE(press("SettingsPanel/CloseButton"));
  EXPECT_FALSE(part("SettingsPanel").activeSelf());
  EXPECT_FALSE(press("SettingsPanel/SoundSwitch"));
  // Sound was never stored, so 1 is the default; a refused press that still reached the switch
  // would have left 0.
  EXPECT_EQ(PlayerPrefManager::getSound(), 1);
}

}  // namespace
