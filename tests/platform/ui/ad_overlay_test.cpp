// The simulated network's ads as a player sees them: what the UI walk draws,
// and what reaches the game under a full-screen card.

#include "platform/ui/ad_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_clicks.h"
#include "platform/ui/ui_walk.h"
#include "support/game_test.h"

namespace engine {
namespace {

// Drives a simulated ad network and its overlay through scripted input, then checks what the UI
// walk draws and what the game still receives. The fixture loads an ad, steps frames while it
// plays and reads the screen by widget name through drawn() and find(). Rectangles come back in
// reference units while clicks go in as window pixels, so closeCentre() converts between the two.
// Loading, the countdown and a click's press and release need frames to run before their effect
// can be checked.
constexpr Vec2 kWindow{540.0f, 960.0f};

struct Counter : Behaviour<Counter> {
  int presses = 0;
  void press() { ++presses; }
};

class AdOverlayTest : public GameTest {
 protected:
  AdOverlayTest() {
    world.addSystem(input);
    world.addSystem(clicks);
    world.addSystem(network);
    world.addSystem(overlay);
    input.setScreenSize(540, 960);
  }
  ~AdOverlayTest() override { world.destroyAll(); }  // while its systems are still there to hear of it

  // A 3 second run leaves room to look at the countdown halfway, and with closesItself off a
  // played ad stays up until a click, which the close checks rely on.
  static SimulatedAdNetwork::Options windowOptions() {
    SimulatedAdNetwork::Options options;
    options.showSeconds = 3.0;
    options.closesItself = false;
    return options;
  }

  // Returns null if the load gave no ad, so callers assert on it first. The callback fills a local
  // by reference, which means the 0.55 seconds must cover the whole load.
  std::shared_ptr<FullScreenAd> loaded(AdKind kind) {
    std::shared_ptr<FullScreenAd> result;
    network.load(kind, "unit", [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { result = ad; });
    advance(0.55f);
    return result;
  }

  // What the UI walk draws: each widget's name, its text when it has one, and its rectangle.
  struct Drawn {
    std::string name;
    std::string text;
    Rect rect;
  };
  std::vector<Drawn> drawn() {
    std::vector<const Canvas*> canvases;
    findCanvases(world, canvases);
    std::vector<Drawn> out;
    walkUi(canvases, kWindow, [&](const UiVisit& visit) {
      const Text* text = visit.object.getComponent<Text>();
      if (!visit.object.activeInHierarchy()) return;
      out.push_back({visit.object.name(), text ? text->text : "", visit.rect});
    });
    return out;
  }
  std::optional<Drawn> find(const std::string& name) {
    for (const Drawn& d : drawn())
      if (d.name == name) return d;
    return std::nullopt;
  }
  std::string textOf(const std::string& name) {
    const std::optional<Drawn> d = find(name);
    return d ? d->text : "(not drawn)";
  }
  void click(Vec2 at) {
    input.setPointer(at);
    input.setMouseButton(true);
    frame();
    input.setMouseButton(false);
    frame();
  }
  // A finger on the screen: lifted before the next frame, or held for one frame.
  void tap(Vec2 at, bool betweenFrames) {
    input.setTouch(1, at);
    if (!betweenFrames) frame();
    input.endTouch(1);
    frame();
    frame();
  }
  Vec2 closeCentre() {
    const std::optional<Drawn> close = find("AdClose");
    return close ? close->rect.center() * (kWindow.x / Canvas::kReferenceResolution.x) : Vec2(-1.0f);
  }

  // Declared before the members that take references to it, and so destroyed after them.
  ScriptedInput input;
  UiClicks clicks{world, input};
  SimulatedAdNetwork network{windowOptions()};
  AdOverlay overlay{world, network, input};
};

TEST_F(AdOverlayTest, TheBannerIsAStripAlongTheBottomWhileItShows) {
  std::shared_ptr<BannerView> banner =
      network.createBanner("unit", network.adaptiveBannerSize(), BannerPosition::Bottom);
  banner->load();
  advance(0.3f);
  EXPECT_FALSE(find("AdBanner")) << "still loading";
  advance(0.3f);
  const std::optional<Drawn> strip = find("AdBanner");
  ASSERT_TRUE(strip) << "a loaded banner shows itself";
  EXPECT_EQ(strip->rect.min, Vec2(0.0f));
  EXPECT_EQ(strip->rect.max, Vec2(Canvas::kReferenceResolution.x, AdOverlay::kBannerHeight));
  banner->hide();
  frame();
  EXPECT_FALSE(find("AdBanner"));
  banner->show();
  frame();
  EXPECT_TRUE(find("AdBanner"));
}

// Every full-screen kind covers the screen, names itself and counts down; the
// close control comes when the count ends, and a rewarded ad pays at that moment.
TEST_F(AdOverlayTest, AFullScreenAdShowsItsKindAndACountdownThenAClose) {
  enum class Close { Click, QuickTap, HeldTap };
  struct Case {
    AdKind kind;
    const char* name;
    Close close;
  };
  for (const Case& c :
       {Case{AdKind::Interstitial, "INTERSTITIAL AD", Close::Click},
        Case{AdKind::Rewarded, "REWARDED AD", Close::QuickTap}, Case{AdKind::AppOpen, "APP OPEN AD", Close::HeldTap}}) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<FullScreenAd> ad = loaded(c.kind);
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->show([&](const AdReward&) { ++rewards; });
    frame();
    const std::optional<Drawn> card = find("AdCard");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->rect.min, Vec2(0.0f));
    EXPECT_EQ(card->rect.max, Canvas::kReferenceResolution);
    EXPECT_EQ(textOf("AdKind"), c.name);
    EXPECT_EQ(textOf("AdCountdown"), "3");
    EXPECT_FALSE(find("AdClose"));
    advance(1.5f);
    EXPECT_EQ(textOf("AdCountdown"), "2");
    advance(1.5f);
    EXPECT_TRUE(find("AdClose"));
    EXPECT_EQ(rewards, c.kind == AdKind::Rewarded ? 1 : 0);
    advance(2.0f);
    EXPECT_TRUE(find("AdCard")) << "a played ad waits for its close control";
    if (c.close == Close::Click)
      click(closeCentre());
    else
      tap(closeCentre(), c.close == Close::QuickTap);
    EXPECT_FALSE(find("AdCard"));
    EXPECT_FALSE(network.showing());
    EXPECT_EQ(rewards, c.kind == AdKind::Rewarded ? 1 : 0) << "paid once";
  }
}

// A control under the card takes no click and a drag moves nothing; once the
// card is closed the same click reaches the control.
TEST_F(AdOverlayTest, NothingUnderTheCardGetsAPressADragOrAKey) {
  Counter* counter = nullptr;
  Vec2 at;
  loadScene(1, [&](World&) {
    counter = &world.create("Target").addComponent<Counter>();
    GameObject& canvas = world.create("Canvas");
    canvas.addComponent<Canvas>();
    RectTransform::fullScreen(canvas);
    GameObject& button = world.create("Play", &canvas);
    RectTransform::at(button, Vec2(0.0f), {918, 1786}, {300, 300});  // where the close control will be
    button.addComponent<Image>();
    button.addComponent<Button>().onClick(*counter, &Counter::press);
    // The centre in window pixels, (918, 1786) halved to (459, 893), which are the units click()
    // takes.
    at = widgetCentre(button, kWindow);
  });
  std::shared_ptr<FullScreenAd> ad = loaded(AdKind::Interstitial);
  ASSERT_TRUE(ad);
  ad->show();
  frame();
  // The countdown still runs, so there is no close control at this point yet and the card has to
  // stop the click.
  click(at);
  input.setPointer({100, 100});
  input.setMouseButton(true);
  frame();
  // The pointer moves 300 pixels with the button and a key held, yet the reads below must look
  // like an idle device.
  input.setPointer({400, 100});
  input.setKey(Key::Right, true);
  frame();
  EXPECT_EQ(input.mouseX(), 0.0f);
  EXPECT_FALSE(input.mouseButton());
  EXPECT_FALSE(input.key(Key::Right));
  EXPECT_EQ(input.axis("Horizontal"), 0.0f);
  input.setMouseButton(false);
  input.setKey(Key::Right, false);
  frame();
  EXPECT_EQ(counter->presses, 0);
  advance(3.0f);
  click(at);
  EXPECT_EQ(counter->presses, 0) << "the close control lies over it and takes the click";
  EXPECT_FALSE(network.showing());
  click(at);
  EXPECT_EQ(counter->presses, 1);
}

}  // namespace
}  // namespace engine
