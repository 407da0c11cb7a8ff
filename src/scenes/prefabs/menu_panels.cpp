#include "scenes/prefabs/menu_panels.h"

#include <string>

#include "platform/tween/tween_animation.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw_list.h"
#include "scenes/prefabs/gun_pictures.h"
#include "scenes/prefabs/palette.h"
#include "scenes/prefabs/ui_builder.h"

namespace {

constexpr engine::Color kBarBack{0.1f, 0.1f, 0.2f, 0.5f};
constexpr engine::Color kDamage{0.95f, 0.35f, 0.3f, 1.0f};
constexpr engine::Color kFireRate{1.0f, 0.65f, 0.2f, 1.0f};
constexpr engine::Color kRange{0.35f, 0.7f, 1.0f, 1.0f};
constexpr engine::Color kShop{1.0f, 0.6f, 0.15f, 1.0f};
constexpr engine::Color kGift{0.85f, 0.35f, 0.85f, 1.0f};
constexpr engine::Color kDiamondShop{0.25f, 0.5f, 0.95f, 1.0f};
constexpr float kDesignFill = 0.05f;  // the bars' fill before any upgrade
// The bottom controls stand clear of the banner's strip, shown or not, so a
// banner never covers them: PLAY just above it, the shop's row above PLAY
// (its top clear of the merge grid), the shop's progress between its two
// controls. The row is laid out from the middle, so it fits a phone's narrower canvas.
// The shop's row: BUY from -435 to -155, the ad's free box from -145 to -35, the
// progress from -25 to 165, GIFTS from 175 to 435. PLAY's row: the box on sale
// for diamonds from -435 to -215, PLAY from -200 to 200, a box one level up from 215 to 435.
constexpr float kAboveBanner = engine::AdOverlay::kBannerHeight + engine::UiDrawList::kButtonLip;
constexpr float kPlayHeight = 110.0f;
constexpr float kShopHeight = 150.0f;
constexpr float kPlayY = kAboveBanner + kPlayHeight / 2;
constexpr float kShopY = kAboveBanner + kPlayHeight + engine::UiDrawList::kButtonLip + kShopHeight / 2;
constexpr float kDiamondWidth = 220.0f;
constexpr float kDiamondX = 325.0f;

// Makes one currency bar centred on the fraction x of the panel's width and returns only its
// amount text, the one part the caller keeps. The text reads 0 until something writes the real
// amount.
engine::Text& currencyBar(engine::World& world, engine::GameObject& panel, const char* name, float x,
                          engine::Color icon, const char* picture) {
  engine::Image& bar = makeImage(world, panel, name, {{x, 0.96f}, {0, 0}, {440, 110}}, palette::kBar);
  makeImage(world, bar.gameObject(), "Icon", {{0.0f, 0.5f}, {60, 0}, {80, 80}}, icon, picture);
  engine::Text& amount = makeLabel(world, bar.gameObject(), "Amount", {{0.5f, 0.5f}, {40, 0}, {300, 100}}, "0", 64);
  return amount;
}

// Uses `name` twice, as the label's object name and as its visible wording, so renaming a bar
// changes what the player reads. Returns the inner fill, not the frame.
engine::Image& fillBar(engine::World& world, engine::GameObject& details, const char* name, float y,
                       engine::Color color) {
  makeLabel(world, details, name, {{0.0f, 1.0f}, {130, y}, {240, 50}}, name, 36);
  engine::Image& back = makeImage(world, details, "Frame", {{0.0f, 1.0f}, {480, y}, {440, 36}}, kBarBack);
  // A child of the frame with the same size, so a full bar covers the frame exactly.
  engine::Image& fill = makeImage(world, back.gameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, {440, 36}}, color);
  // Horizontal filling makes the amount a share of the width: at 0.05 a 440-wide bar shows 22.
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.setFillAmount(kDesignFill);
  return fill;
}

void buildGunDetails(engine::World& world, engine::GameObject& panel, MainMenuUi& menu) {
  engine::GameObject& details = world.create("GunDetails", &panel);
  engine::RectTransform::at(details, {0.5f, 0.86f}, {0, 0}, {1000, 200});
  makeLabel(world, details, "Title", {{0.0f, 1.0f}, {200, 10}, {400, 50}}, "Gun Details", 40);
  menu.fillBarDamage = fillBar(world, details, "Damage", -40, kDamage);
  menu.fillBarFireRate = fillBar(world, details, "Fire Rate", -90, kFireRate);
  menu.fillBarRange = fillBar(world, details, "Range", -140, kRange);
  // Under SET at the screen's right edge, clear of the RANGE title even on a phone's narrower canvas.
  engine::Button& guns =
      makeButton(world, panel, "GunsButton", {{1.0f, 1.0f}, {-110, -440}, {180, 100}}, "GUNS", palette::kGo);
  guns.onClick(menu, &MainMenuUi::openGunPanel);
}

// A control that sells a box for diamonds: the level it sells over the price.
engine::Button& diamondControl(engine::World& world, engine::GameObject& panel, const char* name, float x, int price,
                               engine::Ref<engine::Text>& level) {
  engine::Button& button =
      makeButton(world, panel, name, {{0.5f, 0.0f}, {x, kPlayY}, {kDiamondWidth, kPlayHeight}}, "", kDiamondShop);
  level = makeLabel(world, button.gameObject(), "Level", {{0.5f, 1.0f}, {0, -28}, {200, 44}}, "", 32);
  makeImage(world, button.gameObject(), "DiamondIcon", {{0.5f, 0.5f}, {-45, -16}, {44, 44}}, palette::kDiamond,
            "diamond")
      .raycastTarget = false;
  makeLabel(world, button.gameObject(), "Price", {{0.5f, 0.5f}, {25, -16}, {100, 56}}, std::to_string(price), 44);
  return button;
}

void buildShop(engine::World& world, engine::GameObject& panel, MainMenuUi& menu) {
  // How many buys are left before the shop gives a gift: "NEXT GIFT" over "3/5", between BUY and GIFTS.
  engine::Image& progress =
      makeImage(world, panel, "ShopProgressBar", {{0.5f, 0.0f}, {70, kShopY}, {190, 120}}, palette::kBar);
  progress.raycastTarget = false;
  makeLabel(world, progress.gameObject(), "Caption", {{0.5f, 1.0f}, {0, -32}, {180, 44}}, "NEXT GIFT", 30);
  menu.giftAndTurnsText =
      makeLabel(world, progress.gameObject(), "ShopProgress", {{0.5f, 0.0f}, {0, 36}, {180, 50}}, "", 40);
  engine::Button& buy =
      makeButton(world, panel, "BuyButton", {{0.5f, 0.0f}, {-295, kShopY}, {280, kShopHeight}}, "", kShop);
  buy.onClick(menu, &MainMenuUi::addBox);
  menu.buyButton = buy;
  menu.gridBoxImage = makeImage(world, buy.gameObject(), "BoxPicture", {{0.0f, 0.5f}, {65, 0}, {100, 100}},
                                engine::Color{0.55f, 0.35f, 0.9f, 1.0f}, "gift");
  menu.buyCaption = makeLabel(world, buy.gameObject(), "Caption", {{0.5f, 0.5f}, {50, 34}, {170, 56}}, "BUY", 48);
  makeImage(world, buy.gameObject(), "CoinIcon", {{0.5f, 0.5f}, {-25, -30}, {44, 44}}, palette::kCash, "cash")
      .raycastTarget = false;
  menu.gridBoxText = makeLabel(world, buy.gameObject(), "Price", {{0.5f, 0.5f}, {60, -30}, {130, 64}}, "", 44);

  // The free box for an ad stands beside BUY, never under the finger that buys.
  engine::Button& ad =
      makeButton(world, panel, "AdBoxButton", {{0.5f, 0.0f}, {-90, kShopY}, {110, kShopHeight}}, "", kShop);
  ad.onClick(menu, &MainMenuUi::addBoxForAd);
  menu.adOfferButton = ad;
  makeLabel(world, ad.gameObject(), "Caption", {{0.5f, 1.0f}, {0, -30}, {110, 40}}, "FREE", 30);
  engine::Image& mark =
      makeImage(world, ad.gameObject(), "AdIcon", {{0.5f, 0.5f}, {0, -20}, {80, 60}}, palette::kDiamond);
  mark.raycastTarget = false;
  makeLabel(world, mark.gameObject(), "Label", {{0.5f, 0.5f}, {0, 0}, {80, 60}}, "AD", 36);

  engine::Button& gift =
      makeButton(world, panel, "GiftButton", {{0.5f, 0.0f}, {305, kShopY}, {260, kShopHeight}}, "0", kGift);
  gift.onClick(menu, &MainMenuUi::addBoxByGift);
  menu.giftCount = gift.gameObject();  // its first child is the button's label: the count
  makeLabel(world, gift.gameObject(), "Caption", {{0.5f, 1.0f}, {0, -28}, {240, 40}}, "GIFTS", 32);
  makeImage(world, gift.gameObject(), "BoxIcon", {{0.0f, 0.5f}, {55, -10}, {80, 80}},
            engine::Color{0.95f, 0.3f, 0.4f, 1.0f}, "gift")
      .raycastTarget = false;

  engine::Button& box =
      diamondControl(world, panel, "DiamondBoxButton", -kDiamondX, MainMenuUi::kDiamondBoxPrice, menu.diamondBoxText);
  box.onClick(menu, &MainMenuUi::addBoxForDiamonds);
  menu.diamondBoxButton = box;
  engine::Button& up = diamondControl(world, panel, "DiamondTierUpButton", kDiamondX, MainMenuUi::kDiamondTierUpPrice,
                                      menu.diamondTierUpText);
  up.onClick(menu, &MainMenuUi::addTierUpForDiamonds);
  menu.diamondTierUpButton = up;
}

// A short message over the shop, such as "No ad available now"; hidden until shown.
void buildNotice(engine::World& world, engine::GameObject& panel, MainMenuUi& menu) {
  engine::Image& notice =
      makeImage(world, panel, "Notice", {{0.5f, 0.0f}, {0, kShopY + 140}, {760, 90}}, palette::kBar);
  notice.raycastTarget = false;
  engine::Text& text = makeLabel(world, notice.gameObject(), "Label", {{0.5f, 0.5f}, {0, 0}, {760, 90}}, "", 44);
  menu.noticeText = text;
  menu.notice = notice.gameObject();
  notice.gameObject().setActive(false);
}

constexpr engine::Color kGunOutline{0.08f, 0.1f, 0.16f, 1.0f};  // a gun picture on a bright control

// The mark of a locked gun: a dark plate at the control's right end, shown while it is locked.
void lockMark(engine::World& world, engine::GameObject& control) {
  engine::Image& plate = makeImage(world, control, "Lock", {{1.0f, 0.5f}, {-105, 0}, {170, 90}}, palette::kBar);
  // Presses on the plate go through to the control beneath it.
  plate.raycastTarget = false;
  makeLabel(world, plate.gameObject(), "Label", {{0.5f, 0.5f}, {0, 0}, {170, 90}}, "LOCKED", 34);
  // Deactivating the object hides the LOCKED label too, as it is a child of the plate.
  plate.gameObject().setActive(false);
}

engine::GameObject& buildGunPanel(engine::World& world, engine::GameObject& canvas, MainMenuUi& menu,
                                  const std::vector<UpgradeGun*>& guns) {
  engine::GameObject& panel = makePanel(world, canvas, "GunPanel", palette::kShade);
  panel.setLocalPosition(MainMenuUi::kGunPanelClosed);
  engine::TweenAnimation& open = panel.addComponent<engine::TweenAnimation>();
  open.property = engine::TweenProperty::LocalPosition;
  open.endValue = engine::Vec3(0.0f);
  open.duration = MainMenuUi::kGunPanelCloseSeconds;
  open.playOnStart = false;
  makeLabel(world, panel, "Title", {{0.5f, 0.8f}, {0, 0}, {800, 120}}, "CHOOSE YOUR GUN", 72);
  for (std::size_t i = 0; i < guns.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const float y = 300.0f - 200.0f * static_cast<float>(i);
    engine::Button& button =
        makeButton(world, panel, "GunButton " + std::to_string(number), {{0.5f, 0.5f}, {0, y}, {600, 160}},
                   "GUN " + std::to_string(number), palette::kGo);
    button.onClick<UpgradeGun>(*guns[i], [number](UpgradeGun& gun) { gun.setCurrentGun(number); });
    makeGunPictureWidget(world, button.gameObject(), number, {0.0f, 0.5f}, {115, 8}, 250.0f, kGunOutline);
    lockMark(world, button.gameObject());
    menu.gunButtons.emplace_back(button);
  }
  engine::Button& close =
      makeButton(world, panel, "CloseButton", {{0.5f, 0.12f}, {0, 0}, {400, 140}}, "CLOSE", palette::kLater);
  close.onClick(menu, &MainMenuUi::closeGunPanel);
  return panel;
}

}  // namespace

engine::GameObject& buildMenuPanels(engine::World& world, MainMenuUi& menu, const std::vector<UpgradeGun*>& guns) {
  engine::GameObject& canvas = makeCanvas(world, "MainMenuCanvas");
  engine::GameObject& panel = makePanel(world, canvas, "MainMenu");
  menu.cashText = currencyBar(world, panel, "CashBar", 0.27f, palette::kCash, "cash");
  menu.diamondText = currencyBar(world, panel, "DiamondBar", 0.73f, palette::kDiamond, "diamond");
  buildGunDetails(world, panel, menu);
  // The grid is drawn by the menu's camera, which keeps it at the same share of the
  // screen's height on any phone: the hint between the gun slots and the grid keeps
  // its share too, instead of sliding over the grid's top row on a tall screen.
  constexpr float kTutorialHeightShare = 1130.0f / engine::Canvas::kReferenceResolution.y;
  engine::Image& tutorial =
      makeImage(world, panel, "TutorialPanel", {{0.5f, kTutorialHeightShare}, {0, 0}, {900, 70}}, palette::kBar);
  tutorial.raycastTarget = false;
  menu.tutorialHint =
      makeLabel(world, tutorial.gameObject(), "Hint", {{0.5f, 0.5f}, {0, 0}, {900, 70}}, MainMenuUi::kBuyHint, 40);
  tutorial.gameObject().setActive(false);
  menu.tutorialPanel = tutorial.gameObject();
  buildShop(world, panel, menu);
  buildNotice(world, panel, menu);
  engine::Button& play =
      makeButton(world, panel, "PlayButton", {{0.5f, 0.0f}, {0, kPlayY}, {400, kPlayHeight}}, "PLAY", palette::kGo);
  play.onClick(menu, &MainMenuUi::play);
  menu.gunPanel = buildGunPanel(world, canvas, menu, guns);
  return canvas;
}
