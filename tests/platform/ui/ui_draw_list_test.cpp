// What the UI draws of a control: greyed while it takes no press, sunk while
// the pointer holds it, as the renderer reads it from the UI draw list.

#include "platform/ui/ui_draw_list.h"

#include <gtest/gtest.h>

#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_clicks.h"
#include "support/game_test.h"

namespace {

using namespace engine;

// Checks the UI draw list for one button with a label while it is live, disabled, held or slid
// off. hold() feeds the pointer through the input and click systems for a frame, and drawn() then
// gathers the list and looks the widget up. Whether the control is interactable and whether the
// pointer holds it decide colour, pressed flag and position together, and the label has to follow
// its control.
constexpr Vec2 kWindow{540.0f, 960.0f};
constexpr Color kFace{0.2f, 0.8f, 0.3f, 1.0f};

class UiDrawListTest : public GameTest {
 protected:
  UiDrawListTest() {
    world.addSystem(input);
    world.addSystem(clicks);
    input.setScreenSize(540, 960);
    build([&] {
      GameObject& canvas = world.create("Canvas");
      canvas.addComponent<Canvas>();
      RectTransform::fullScreen(canvas);
      GameObject& face = world.create("Control", &canvas);
      RectTransform::at(face, {0.5f, 0.5f}, Vec2(0.0f), {400, 160});
      face.addComponent<Image>().color = kFace;
      control = &face.addComponent<Button>();
      label = &world.create("Label", &face);
      RectTransform::fullScreen(*label);
      label->addComponent<Text>().text = "GO";
    });
  }
  ~UiDrawListTest() override { world.destroyAll(); }  // while its systems are still there to hear of it

  // Gathers on each call, so the result follows the latest frame. A widget that is not in the list
  // fails the test and yields an empty UiDraw, which lets the caller go on without a null pointer.
  const UiDraw& drawn(const GameObject& object) {
    list.gather(world, kWindow);
    const UiDraw* widget = list.find(object);
    EXPECT_NE(widget, nullptr) << object.name();
    static const UiDraw none{};
    return widget ? *widget : none;
  }
  void hold(bool down) {
    input.setPointer(widgetCentre(control->gameObject(), kWindow));
    input.setMouseButton(down);
    frame();
  }

  ScriptedInput input;
  UiClicks clicks{world, input};
  UiDrawList list;
  Button* control = nullptr;
  GameObject* label = nullptr;
};

TEST_F(UiDrawListTest, AControlThatTakesNoPressIsGreyedWithEverythingInItAndNeverLooksPressed) {
  // Copied by value before any press, as the resting position that the sunk one is measured from.
  const Rect live = drawn(control->gameObject()).rect;
  struct Case {
    bool interactable;
    bool held;
  };
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << ", held " << c.held);
    control->interactable = c.interactable;
    hold(c.held);
    const UiDraw& face = drawn(control->gameObject());
    const UiDraw& text = drawn(*label);
    EXPECT_EQ(face.disabled, !c.interactable);
    EXPECT_EQ(text.disabled, !c.interactable) << "its label greys with it";
    EXPECT_EQ(face.imageColor, c.interactable ? kFace : UiDrawList::greyed(kFace));
    EXPECT_EQ(text.textColor, c.interactable ? kWhite : UiDrawList::greyed(kWhite));
    const bool pressed = c.interactable && c.held;
    EXPECT_EQ(face.pressed, pressed);
    EXPECT_EQ(face.rect.min.y, live.min.y - (pressed ? UiDrawList::kButtonLip : 0.0f)) << "sunk onto its lip";
    EXPECT_EQ(text.rect.min.y, face.rect.min.y) << "the label sinks with its control";
    // Releases between cases, so no press carries over. Only the case that is both live and held
    // adds to clicks().
    hold(false);
  }
  EXPECT_EQ(clicks.clicks(), 1) << "only the live control's release pressed it";
}

TEST_F(UiDrawListTest, APressThatSlidesOffTheControlLooksReleased) {
  hold(true);
  EXPECT_TRUE(drawn(control->gameObject()).pressed);
  // The control's 400 by 160 reference units halve to 200 by 80 pixels around (270, 480), so (5,
  // 5) lies outside it while the mouse button is still down.
  input.setPointer({5.0f, 5.0f});
  frame();
  EXPECT_FALSE(drawn(control->gameObject()).pressed);
  input.setMouseButton(false);
  frame();
  EXPECT_EQ(clicks.clicks(), 0);
}

}  // namespace
