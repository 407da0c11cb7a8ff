// The F3 frame-rate label over the game's own screens: wherever it is shown it
// covers none of their widgets (the coin icon of the cash bar once sat under it).

#include <gtest/gtest.h>

#include <string>

#include "platform/app/fps_label.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/ui_draw_list.h"
#include "scenes/gameplay_fixture.h"

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class FpsLabelPlace : public GameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(FpsLabelPlace, CoversNoWidgetOfTheScreen) {
  world.loadSceneNow(GetParam());
  advance(0.5f);
  engine::ScriptedInput input;
  engine::FpsLabel label(world);
  input.setKey(engine::Key::F3, true);
  input.frameStart(world.clock());
  label.frame(input, kFrame);
  ASSERT_TRUE(label.visible());
  engine::UiDrawList drawn;
  drawn.gather(world, {540.0f, 960.0f});
  const engine::UiDraw* fps = drawn.find(*world.find("FpsLabel"));
  ASSERT_NE(fps, nullptr);
  int checked = 0;
  for (const engine::UiDraw& widget : drawn.widgets()) {
    if (&widget == fps || widget.rect.size().x >= widget.area.x - 1.0f) continue;  // itself, full-width strips
    const bool shows = (widget.image && widget.imageColor.a > 0.0f) || (widget.text && widget.textColor.a > 0.0f);
    if (!shows) continue;
    ++checked;
    EXPECT_FALSE(overlap(fps->rect, widget.rect)) << "covers " << widget.object->name();
  }
  EXPECT_GT(checked, 3);
}

std::string sceneName(const ::testing::TestParamInfo<int>& info) { return info.param == 1 ? "MainMenu" : "Level"; }

INSTANTIATE_TEST_SUITE_P(Screens, FpsLabelPlace, ::testing::Values(1, 2), sceneName);

}  // namespace
