// The labels of a real level as the frame draws them: however the gates, walls
// and targets of a layout line up on the way, no two shown labels cover each other.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"

namespace {

// The comparisons are strict, so rectangles that just share an edge, one ending at x = 10 and the
// next starting there, do not overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class WorldLabelsInALevel : public PhysicsGameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(WorldLabelsInALevel, NoTwoShownLabelsCoverEachOther) {
  const int layout = GetParam();
  if (static_cast<std::size_t>(layout) >= content.levels.size()) GTEST_SKIP() << "fewer bundled layouts";
  content.onlyLayout = layout;
  playLevel(1);
  const engine::FontAtlas font(engine::embeddedFont());
  engine::DrawList drawn(font);
  int frames = 0, framesWithLabels = 0;
  playToTheEnd([&] {
    // Labels are compared on frames 6, 12, 18 and so on; the frames between are played but not
    // gathered.
    if (++frames % 6 != 0) return;
    drawn.gather(world, 540, 960);
    const auto& labels = drawn.labels();
    int showing = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // A fully faded label can still be in the list, so both loops pass over it.
      if (labels[i].fade <= 0.0f) continue;
      ++showing;
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        if (labels[j].fade <= 0.0f) continue;
        // A failed assertion returns from this lambda alone; the level plays on and later frames
        // are still checked.
        ASSERT_FALSE(overlap(labels[i].screen, labels[j].screen))
            << "frame " << frames << ": \"" << labels[i].text->text << "\" and \"" << labels[j].text->text << "\"";
      }
    }
    if (showing >= 2) ++framesWithLabels;
  });
  EXPECT_TRUE(shown("LvlCompleteMenu"));
  // frames / 6 is the number of gathered frames: 1200 frames give 200, and at least 101 of them
  // must show two or more labels.
  EXPECT_GT(framesWithLabels, frames / 6 / 2) << "most frames show the labels ahead";
}

// Names count from one, so parameter 0 runs as Layout1.
std::string layoutName(const ::testing::TestParamInfo<int>& info) { return "Layout" + std::to_string(info.param + 1); }

INSTANTIATE_TEST_SUITE_P(Layouts, WorldLabelsInALevel, ::testing::Values(0, 3, 12, 25), layoutName);

}  // namespace
