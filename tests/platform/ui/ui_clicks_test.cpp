// Clicks on the UI reach the control a player sees under the pointer, through
// the same Input the window feeds.

#include <gtest/gtest.h>

#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_clicks.h"
#include "support/call_counter.h"
#include "support/game_test.h"

namespace {

using namespace engine;

class UiClicksTest : public GameTest {
 protected:
  UiClicksTest() {
    world.addSystem(input);
    world.provide<Input>(input);
    world.addSystem(clicks);
    input.setScreenSize(540, 960);  // half the reference size: window pixels are half reference pixels
  }
  ~UiClicksTest() override { world.destroyAll(); }  // while its systems are still there to hear of it

  GameObject& canvas(int sortOrder = 0) {
    GameObject& c = world.create("Canvas");
    c.addComponent<Canvas>().sortOrder = sortOrder;
    RectTransform::fullScreen(c);
    return c;
  }
  Button& button(GameObject& parent, const char* name, Vec2 at, CallCounter& target) {
    GameObject& b = world.create(name, &parent);
    RectTransform::at(b, Vec2(0.0f), at, {200, 100});
    b.addComponent<Image>();
    Button& control = b.addComponent<Button>();
    control.onClick(target, &CallCounter::count);
    GameObject& label = world.create("Label", &b);
    RectTransform::fullScreen(label);
    return control;
  }
  // Down at one point, a frame, up at another, a frame.
  void click(Vec2 down, Vec2 up) {
    input.setPointer(down);
    input.setMouseButton(true);
    frame();
    input.setPointer(up);
    input.setMouseButton(false);
    frame();
  }
  void click(Vec2 at) { click(at, at); }

  ScriptedInput input;
  UiClicks clicks{world, input};
  CallCounter* counter = nullptr;
};

TEST_F(UiClicksTest, AClickOnAButtonPressesItOnceInWindowPixels) {
  Button* play = nullptr;
  loadScene(1, [&](World&) {
    counter = &world.create("Target").addComponent<CallCounter>();
    play = &button(canvas(), "Play", {500, 500}, *counter);  // reference rect 400..600 × 450..550
  });
  const Vec2 centre = widgetCentre(play->gameObject(), {540, 960});
  EXPECT_EQ(centre, Vec2(250, 250));
  click(centre);
  EXPECT_EQ(counter->calls, 1);
  click({150, 250});              // the same point in reference pixels, outside in window pixels
  click({250, 250}, {400, 600});  // slid off before letting go
  EXPECT_EQ(counter->calls, 1);
  EXPECT_EQ(clicks.clicks(), 1);
}

TEST_F(UiClicksTest, TheTopmostTargetTakesTheClick) {
  struct Case {
    const char* name;
    bool coverCatches;  // a full-screen image above the button catches the pointer
    bool interactable;  // the button itself
    int presses;
  };
  const Case cases[] = {
      {"a blocking panel above", true, true, 0},
      {"a see-through panel above", false, true, 1},
      {"a button that is not interactable", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button* control = nullptr;
    loadScene(1, [&](World&) {
      counter = &world.create("Target").addComponent<CallCounter>();
      GameObject& below = canvas(0);
      control = &button(below, "Play", {500, 500}, *counter);
      control->interactable = c.interactable;
      GameObject& above = canvas(1);
      GameObject& cover = world.create("Cover", &above);
      RectTransform::fullScreen(cover);
      cover.addComponent<Image>().raycastTarget = c.coverCatches;
    });
    click(widgetCentre(control->gameObject(), {540, 960}));
    EXPECT_EQ(counter->calls, c.presses);
  }
}

TEST_F(UiClicksTest, InactivePanelsAndLaterCanvasesDecideWhatIsUnderThePointer) {
  CallCounter* lower = nullptr;
  GameObject* upperPanel = nullptr;
  loadScene(1, [&](World&) {
    counter = &world.create("Upper").addComponent<CallCounter>();
    lower = &world.create("Lower").addComponent<CallCounter>();
    GameObject& top = canvas(5);
    upperPanel = &world.create("Panel", &top);
    RectTransform::fullScreen(*upperPanel);
    button(*upperPanel, "Upper", {500, 500}, *counter);
    button(canvas(0), "Lower", {500, 500}, *lower);  // built later, drawn first
  });
  click({250, 250});
  EXPECT_EQ(counter->calls, 1);
  EXPECT_EQ(lower->calls, 0);
  upperPanel->setActive(false);
  click({250, 250});
  EXPECT_EQ(lower->calls, 1) << "a hidden panel catches nothing";
}

}  // namespace
