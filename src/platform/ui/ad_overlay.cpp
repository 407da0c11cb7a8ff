/*
 * Builds a banner strip and a full-screen card once, both hidden, then keeps them in step with the
 * ad network. Each timers call reads the showing ad and the banner state, covers or uncovers the
 * input, and switches the widgets and their texts. Control flows back through frameStart, which
 * takes the click caught by the cover and ends the ad when it lands on the close control.
 */
#include "platform/ui/ad_overlay.h"

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_walk.h"

namespace engine {

namespace {

const Color kCard{0.08f, 0.09f, 0.12f, 0.97f};
const Color kBanner{0.92f, 0.92f, 0.9f, 1.0f};
const Color kBannerText{0.25f, 0.25f, 0.3f, 1.0f};
const Color kClose{0.85f, 0.85f, 0.88f, 1.0f};
const Color kCloseText{0.1f, 0.1f, 0.12f, 1.0f};

// The pivot keeps its default middle, so the box is centred on the anchor. The Text is returned so
// that the caller can set its words or colour.
Text& label(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  GameObject& object = world.create(name, &parent);
  RectTransform::at(object, anchor, Vec2(0.0f), size);
  Text& text = object.addComponent<Text>();
  text.fontSize = fontSize;
  return text;
}

}  // namespace

AdOverlay::AdOverlay(World& world, SimulatedAdNetwork& ads, Input& input) : ads_(ads), input_(input) { build(world); }

void AdOverlay::build(World& world) {
  world.batch([&] {
    GameObject& root = world.create("AdCanvas");
    world.keepAcrossLoads(root);
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    RectTransform::fullScreen(root);

    GameObject& banner = world.create("AdBanner", &root);
    RectTransform& place = RectTransform::fullScreen(banner);
    // Both anchors now lie on the parent's bottom edge, so the width stretches and the height
    // comes from size alone. With the pivot at the bottom, a 1080 wide canvas gives x 0 to 1080
    // and y 0 to 110.
    place.anchorMax = {1.0f, 0.0f};
    place.pivot = {0.5f, 0.0f};
    place.size = {0.0f, kBannerHeight};
    Image& strip = banner.addComponent<Image>();
    strip.color = kBanner;
    strip.raycastTarget = false;  // a press meant for the control it lies over still reaches it
    label(world, banner, "AdBannerText", {0.5f, 0.5f}, {1000.0f, kBannerHeight}, 52.0f).color = kBannerText;
    banner.getComponentInChildren<Text>()->text = "AD  -  banner";

    GameObject& card = world.create("AdCard", &root);
    RectTransform::fullScreen(card);
    card.addComponent<Image>().color = kCard;  // a raycast target: clicks stop here
    label(world, card, "AdCaption", {0.5f, 0.7f}, {1000.0f, 100.0f}, 56.0f).text = "ADVERTISEMENT";
    kind_ = &label(world, card, "AdKind", {0.5f, 0.6f}, {1000.0f, 140.0f}, 96.0f);
    countdown_ = &label(world, card, "AdCountdown", {0.5f, 0.45f}, {400.0f, 220.0f}, 180.0f);
    GameObject& close = world.create("AdClose", &card);
    RectTransform::at(close, {0.85f, 0.93f}, Vec2(0.0f), {220.0f, 120.0f});
    close.addComponent<Image>().color = kClose;
    label(world, close, "AdCloseText", {0.5f, 0.5f}, {220.0f, 120.0f}, 56.0f).color = kCloseText;
    close.getComponentInChildren<Text>()->text = "CLOSE";

    banner.setActive(false);
    card.setActive(false);
    banner_ = &banner;
    card_ = &card;
    close_ = &close;
  });
}

void AdOverlay::frameStart(const Clock&) {
  const std::optional<Vec2>& click = input_.coverClick();
  // The close control can stay active itself under a hidden card, so the test has to include its
  // parents.
  if (!click || !close_ || !close_->activeInHierarchy()) return;
  const Vec2 window(static_cast<float>(input_.screenWidth()), static_cast<float>(input_.screenHeight()));
  const Canvas* canvas = close_->getComponentInParent<Canvas>();
  const Rect drawn = drawnRect(*close_, window);
  const float scale = canvas ? canvas->scaleFactor(window) : 1.0f;
  // The drawn rectangle is in reference pixels and the click in window pixels. In a 540×960 window
  // the scale is 0.5, so the control's x range of 808 to 1028 becomes 404 to 514.
  if (Rect{drawn.min * scale, drawn.max * scale}.contains(*click)) ads_.closeShowing();
}

void AdOverlay::timers(const Clock&) {
  const std::optional<ShowingAd> showing = ads_.showing();
  const std::optional<BannerStrip> strip = ads_.banner();
  // Comes before the early returns, so the cover is lifted in the same call that finds no ad
  // showing.
  input_.setCovered(showing.has_value());
  if (banner_) banner_->setActive(!showing && strip && strip->visible);
  if (!card_) return;
  card_->setActive(showing.has_value());
  if (!showing) return;
  if (kind_) kind_->text = kindName(showing->kind);
  // Rounding up keeps a number on screen until the time is really over: 2.1 seconds left shows 3
  // and 0.4 shows 1. Only at zero or below does the text go blank and the close control appear.
  const int seconds = static_cast<int>(std::ceil(showing->secondsLeft));
  if (countdown_) countdown_->text = seconds > 0 ? std::to_string(seconds) : "";
  if (close_) close_->setActive(seconds <= 0);
}

std::string AdOverlay::kindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "INTERSTITIAL AD";
    case AdKind::Rewarded:
      return "REWARDED AD";
    case AdKind::AppOpen:
      return "APP OPEN AD";
    case AdKind::Banner:
      return "BANNER AD";
  }
  return "AD";
}

}  // namespace engine
