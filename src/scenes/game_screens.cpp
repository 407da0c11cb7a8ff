/*
 * Builds the canvas of the gameplay scene panel by panel and hands the widgets that change during
 * play to one UiManager. Each panel builder creates its widgets, stores the panel in the manager
 * and ties its buttons to manager methods or to small handlers. buildInGamePanel has to run first,
 * because the level-complete panel aims its coins at the cash bar made there. The list of screens
 * is filled last, once the four panel pointers are set.
 */
#include "scenes/game_screens.h"

#include <string>

#include "flow/level_hud.h"
#include "flow/new_gun_picture.h"
#include "scenes/prefabs/gun_pictures.h"
#include "scenes/prefabs/palette.h"
#include "scenes/prefabs/reward_bar.h"
#include "scenes/prefabs/ui_builder.h"
#include "scenes/scene_table.h"
#include "track/cash_animation.h"
#include "track/gate_type.h"

namespace {

engine::GameObject& titledPanel(engine::World& world, engine::GameObject& canvas, const char* name, const char* title) {
  engine::GameObject& panel = makePanel(world, canvas, name, palette::kShade);
  makeLabel(world, panel, "Title", {{0.5f, 0.8f}, {0, 0}, {1000, 160}}, title, 110.0f);
  return panel;
}

// A chip under the top row: the statistic's name in its colour over its live value.
engine::Text& statisticChip(engine::World& world, engine::GameObject& panel, const char* name, GateType stat, float x) {
  engine::Image& chip = makeImage(world, panel, name, {{x, 1.0f}, {0, -345}, {300, 120}}, palette::kBar);
  // The chip only displays, so it must not catch taps meant for the controls.
  chip.raycastTarget = false;
  const StatLook look = statLook(stat);
  engine::Text& title =
      makeLabel(world, chip.gameObject(), "Caption", {{0.5f, 0.5f}, {0, 30}, {290, 44}}, look.name, 36);
  title.color = look.color;
  // Only the value is handed back, since the caption and its colour stay as set here.
  return makeLabel(world, chip.gameObject(), "Value", {{0.5f, 0.5f}, {0, -18}, {290, 70}}, "0", 58);
}

// How far the rig has run: a green fill in a dark rounded track under the level number.
engine::Image& progressBar(engine::World& world, engine::GameObject& panel) {
  engine::Image& track = makeImage(world, panel, "ProgressBar", {{0.5f, 1.0f}, {0, -232}, {640, 46}}, palette::kBar);
  track.raycastTarget = false;
  engine::Image& fill =
      makeImage(world, track.gameObject(), "ProgressFill", {{0.5f, 0.5f}, {0, 0}, {620, 28}}, palette::kGo);
  fill.raycastTarget = false;
  // Progress changes the fill amount from 0 to 1 and leaves the rectangle 620 wide, so the bar
  // grows without any layout work.
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.setFillAmount(0.0f);
  return fill;
}

void buildHud(engine::World& world, engine::GameObject& panel) {
  LevelHud& hud = panel.addComponent<LevelHud>();
  hud.progressFill = &progressBar(world, panel);
  hud.damageText = &statisticChip(world, panel, "DamageStat", GateType::Damage, 0.2f);
  hud.fireRateText = &statisticChip(world, panel, "FireRateStat", GateType::FireRate, 0.5f);
  hud.rangeText = &statisticChip(world, panel, "RangeStat", GateType::Range, 0.8f);
}

void buildInGamePanel(engine::World& world, engine::GameObject& canvas, UiManager& ui) {
  engine::GameObject& panel = makePanel(world, canvas, "InGameUi");
  makeLabel(world, panel, "LevelCaption", {{0.5f, 1.0f}, {0, -70}, {300, 60}}, "LEVEL", 48.0f);
  ui.levelText = &makeLabel(world, panel, "Level_Text", {{0.5f, 1.0f}, {0, -140}, {300, 90}}, "1", 80.0f);
  ui.cashText = &currencyBar(world, panel, "CashBar", "Cash_txt", 0.2f, palette::kCash, "cash");
  ui.diamondText = &currencyBar(world, panel, "DiamondBar", "Diamond_txt", 0.8f, palette::kDiamond, "diamond");
  buildHud(world, panel);
  engine::Button& start =
      makeButton(world, panel, "StartButton", {{0.5f, 0.2f}, {0, 0}, {700, 200}}, "TAP TO START", palette::kGo);
  // Two handlers share the click: one starts the level, the other hides the button so that a
  // second tap cannot start it again.
  start.onClick(ui, &UiManager::onStartGame);
  start.onClick<engine::Button>(start, [](engine::Button& self) { self.gameObject().setActive(false); });
  ui.inGameUi = &panel;
}

void buildCompletePanel(engine::World& world, engine::GameObject& canvas, UiManager& ui) {
  engine::GameObject& panel = titledPanel(world, canvas, "LvlCompleteMenu", "LEVEL COMPLETE");
  // The reward's coins fly up to the cash bar of the in-game panel, one after another.
  engine::Image& flock = makeImage(world, panel, "Cash_Animation", {{0.5f, 0.5f}, {0, 0}, {400, 300}}, engine::kClear);
  flock.raycastTarget = false;
  constexpr engine::Vec2 kCoins[] = {{0, 0}, {-120, 60}, {110, 80}, {-70, -90}, {90, -70}, {10, 120}, {-150, -20}};
  for (std::size_t i = 0; i < std::size(kCoins); ++i) {
    engine::Image& coin =
        makeImage(world, flock.gameObject(), "Coin", {{0.5f, 0.5f}, kCoins[i], {120, 120}}, palette::kCash, "cash");
    coin.raycastTarget = false;
    CashAnimation& flight = coin.gameObject().addComponent<CashAnimation>();
    // The amount label is a child of the bar, so its parent is the whole cash bar, which the coins
    // head for. cashText must already be set.
    flight.targetPosition = ui.cashText->gameObject().parent();
    // Each coin flies 0.08 longer than the one before it, which staggers the arrivals: the first
    // takes 0.5 and the seventh 0.5 + 0.08 * 6 = 0.98.
    flight.duration = 0.5f + 0.08f * static_cast<float>(i);
    coin.gameObject().setLocalScale(engine::Vec3(0.3f));  // it grows to full size as it appears
  }
  // The coins hang under this one object, so activating it through ui.cashAnimation shows the
  // whole flock together.
  flock.gameObject().setActive(false);
  buildRewardBar(world, panel);
  ui.levelCompleteMenu = &panel;
  ui.cashAnimation = &flock.gameObject();
}

void buildBonusPanel(engine::World& world, engine::GameObject& canvas, UiManager& ui) {
  engine::GameObject& panel = titledPanel(world, canvas, "BonusePanel", "BONUS LEVEL!");
  makeLabel(world, panel, "Subtitle", {{0.5f, 0.72f}, {0, 0}, {900, 80}}, "COLLECT CASH AND DIAMONDS", 52.0f);
  // A decoration this large must let taps through to the buttons near it.
  makeImage(world, panel, "Glow", {{0.5f, 0.55f}, {0, 0}, {800, 800}}, engine::Color{1.0f, 0.85f, 0.3f, 0.3f}, "rays")
      .raycastTarget = false;
  // A heap of the pickups the bonus road is lined with.
  constexpr struct {
    float x, y, size;
    bool gem;
  } kHeap[] = {{-170, -40, 170, false}, {170, -40, 170, false}, {0, -90, 190, false},
               {-80, 80, 150, true},    {90, 90, 160, true},    {0, 20, 200, false}};
  // The one size serves as both width and height, and the gem flag picks colour and icon together
  // so that they cannot disagree.
  for (const auto& pickup : kHeap)
    makeImage(world, panel, "Pickup", {{0.5f, 0.55f}, {pickup.x, pickup.y}, engine::Vec2(pickup.size)},
              pickup.gem ? palette::kDiamond : palette::kCash, pickup.gem ? "diamond" : "cash")
        .raycastTarget = false;
  makeButton(world, panel, "PlayBonusButton", {{0.5f, 0.35f}, {0, 0}, {700, 200}}, "PLAY", palette::kGo)
      .onClick(ui, &UiManager::playBonusLevel);
  engine::Button& skip =
      makeButton(world, panel, "SkipBonusButton", {{0.5f, 0.2f}, {0, 0}, {500, 140}}, "NO THANKS", palette::kLater);
  // Declining leaves the scene altogether. The handler receives the button as its argument and
  // reaches the world through it, so it captures nothing.
  skip.onClick<engine::Button>(skip, [](engine::Button& self) { self.world().loadScene(kMainMenuScene); });
  ui.bonusPanel = &panel;
}

// The unlocked gun, large over the glow: steel with a dark rim, its grip in the gun's
// colour, and its name under it.
void buildNewGunPictures(engine::World& world, engine::GameObject& panel) {
  constexpr engine::Color kSteel{0.5f, 0.55f, 0.64f, 1.0f};
  constexpr GunPictureRim kRim{{0.06f, 0.07f, 0.11f, 1.0f}, 14.0f};
  NewGunPicture& shows = panel.addComponent<NewGunPicture>();
  // Gun numbers start at 1 while the list starts at 0, so gun 3 is found at pictures[2]. The loop
  // has to append in number order to keep that relation.
  for (int number = 1; number <= static_cast<int>(gunPictures().size()); ++number) {
    engine::GameObject& picture =
        makeGunPictureWidget(world, panel, number, {0.5f, 0.52f}, {0, 0}, 1100.0f, kSteel, kRim);
    // The name is a child of its picture, so it shows and hides with it.
    makeLabel(world, picture, "Name", {{0.5f, 0.5f}, {0, -370}, {500, 100}}, "GUN " + std::to_string(number), 80);
    shows.pictures.emplace_back(picture);
  }
}

void buildNewGunPanel(engine::World& world, engine::GameObject& canvas, UiManager& ui) {
  engine::GameObject& panel = titledPanel(world, canvas, "NewGunPanel", "NEW GUN UNLOCKED");
  makeImage(world, panel, "Glow", {{0.5f, 0.52f}, {0, 0}, {900, 900}}, engine::Color{1.0f, 0.85f, 0.3f, 0.35f}, "rays")
      .raycastTarget = false;
  buildNewGunPictures(world, panel);
  makeButton(world, panel, "NewGunContinueButton", {{0.5f, 0.2f}, {0, 0}, {700, 200}}, "CONTINUE", palette::kGo)
      .onClick<UiManager>(ui, [](UiManager& screens) {
        // The panels trade places here without going through a UiManager method; each pointer is
        // tested first, so a panel that is not set is skipped.
        if (screens.newGunPanel) screens.newGunPanel->setActive(false);
        if (screens.levelCompleteMenu) screens.levelCompleteMenu->setActive(true);
      });
  ui.newGunPanel = &panel;
}

}  // namespace

engine::Text& currencyBar(engine::World& world, engine::GameObject& panel, const char* name, const char* amount,
                          float x, engine::Color iconColor, const char* icon) {
  engine::Image& bar = makeImage(world, panel, name, {{x, 1.0f}, {0, -90}, {320, 100}}, palette::kBar);
  // The icon is placed from the bar's left edge, and the amount below is shifted 30 to the right
  // to leave room for it.
  makeImage(world, bar.gameObject(), "Icon", {{0.0f, 0.5f}, {50, 0}, {80, 80}}, iconColor, icon);
  return makeLabel(world, bar.gameObject(), amount, {{0.5f, 0.5f}, {30, 0}, {220, 90}}, "0", 60.0f);
}

// The manager lives on the canvas object, so the returned reference is good only as long as that
// canvas exists.
UiManager& buildGameScreens(engine::World& world) {
  engine::GameObject& canvas = makeCanvas(world, "GameCanvas");
  UiManager& ui = canvas.addComponent<UiManager>();
  buildInGamePanel(world, canvas, ui);
  buildCompletePanel(world, canvas, ui);
  buildBonusPanel(world, canvas, ui);
  buildNewGunPanel(world, canvas, ui);
  // This takes the pointers as they are now, so a new panel must be built and stored in the
  // manager before this line to be included.
  ui.gameScreens = {ui.inGameUi, ui.levelCompleteMenu, ui.bonusPanel, ui.newGunPanel};
  return ui;
}
