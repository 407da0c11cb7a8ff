// A frame is drawn again when anything the renderer reads of it changed, and
// only then: each case changes one thing of a small scene (a widget's picture,
// fill, colour or text, a mesh, a world label, the window) after it stood still.

#include "platform/render/frame_fingerprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "label_font.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/world_text.h"
#include "support/game_test.h"

namespace {

using namespace engine;

// One edit to the still scene. The name becomes the test's suffix, so it must be unique and
// contain only letters, digits or underscores.
struct Change {
  const char* name;
  std::function<void(GameObject& widget, GameObject& mesh, FrameContext& frame)> make;
};

// GoogleTest finds this overload by argument type and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class FrameFingerprintTest : public GameTest, public ::testing::WithParamInterface<Change> {
 protected:
  // The starting values matter to the cases: a fill of 0.5 and the text "50%" differ from the 0.6
  // and "60%" set later. The text and the world label are the first children of the bar and the
  // crate, because the cases reach them through child(0).
  FrameFingerprintTest() {
    build([&] {
      GameObject& eye = world.create("Eye");
      eye.setPosition(Vec3(0, 3, -8));
      eye.addComponent<Camera>();
      mesh = &world.create("Crate");
      mesh->setPosition(Vec3(0, 0.5f, 0));
      mesh->addComponent<MeshRenderer>();
      world.create("Label", mesh).addComponent<WorldText>().text = "12";
      GameObject& canvas = world.create("Canvas");
      canvas.addComponent<Canvas>();
      RectTransform::fullScreen(canvas);
      widget = &world.create("Bar", &canvas);
      RectTransform::at(*widget, {0.5f, 0.5f}, Vec2(0.0f), {400, 160});
      Image& image = widget->addComponent<Image>();
      image.fillMethod = FillMethod::Horizontal;
      image.setFillAmount(0.5f);
      world.create("Text", widget).addComponent<Text>().text = "50%";
    });
  }
  // Runs while the draw list and the fingerprint still exist, since members are destroyed only
  // after this body ends.
  ~FrameFingerprintTest() override { world.destroyAll(); }

  // Advances the game one frame, gathers what is to be drawn and compares it with the previous
  // call. Asking also stores the new state, so a second call with nothing altered returns false;
  // call it once per expected frame.
  bool drawn() {
    frame();
    list.gather(world, 540, 960);
    // The context is compared along with the list: the window and veil cases edit only the
    // context, while the list is still gathered at 540 by 960.
    return fingerprint.changed(list, context);
  }

  DrawList list{labelFont()};
  FrameFingerprint fingerprint;
  FrameContext context{540, 960, 0.0f, 0.0, 7u};
  GameObject* widget = nullptr;
  GameObject* mesh = nullptr;
};

// The first two calls are assertions because a change proves nothing unless the scene was seen to
// stand still before it. The last call shows that the changed state has become the new reference.
TEST_P(FrameFingerprintTest, AStillFrameIsSkippedAndOneChangeDrawsItAgain) {
  ASSERT_TRUE(drawn()) << "the first frame";
  ASSERT_FALSE(drawn()) << "nothing changed";
  GetParam().make(*widget, *mesh, context);
  EXPECT_TRUE(drawn());
  EXPECT_FALSE(drawn()) << "and still again";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameFingerprintTest,
    ::testing::Values(
        Change{"FillAmount",
               [](GameObject& w, GameObject&, FrameContext&) { w.getComponent<Image>()->setFillAmount(0.6f); }},
        Change{"Sprite", [](GameObject& w, GameObject&, FrameContext&) { w.getComponent<Image>()->sprite = "Coin"; }},
        Change{"ImageColour", [](GameObject& w, GameObject&, FrameContext&) { w.getComponent<Image>()->color = kRed; }},
        Change{"TextOfTheSameLength",
               [](GameObject& w, GameObject&, FrameContext&) { w.child(0)->getComponent<Text>()->text = "60%"; }},
        Change{"TextColour",
               [](GameObject& w, GameObject&, FrameContext&) { w.child(0)->getComponent<Text>()->color = kBlack; }},
        Change{"WidgetHidden", [](GameObject& w, GameObject&, FrameContext&) { w.child(0)->setActive(false); }},
        Change{"MeshMoved", [](GameObject&, GameObject& m, FrameContext&) { m.setPosition(Vec3(0.1f, 0.5f, 0)); }},
        Change{"MeshColour", [](GameObject&, GameObject& m,
                                FrameContext&) { m.getComponent<MeshRenderer>()->material.color = kRed; }},
        Change{"WorldLabelText",
               [](GameObject&, GameObject& m, FrameContext&) { m.child(0)->getComponent<WorldText>()->text = "11"; }},
        Change{"WindowResized", [](GameObject&, GameObject&, FrameContext& f) { f.windowWidth = 600; }},
        Change{"FadeInVeil", [](GameObject&, GameObject&, FrameContext& f) { f.veil = 0.5f; }}),
    [](const auto& test) { return std::string(test.param.name); });

// A plain TEST_F on a parameterised fixture runs once and has no parameter, so GetParam must not
// be called here.
TEST_F(FrameFingerprintTest, AFrameAfterThePictureWasLostIsDrawnThoughNothingChanged) {
  ASSERT_TRUE(drawn());
  ASSERT_FALSE(drawn());
  // Drops the remembered state, so the next comparison reports a change even though the scene is
  // the same.
  fingerprint.forget();
  EXPECT_TRUE(drawn());
}

}  // namespace
