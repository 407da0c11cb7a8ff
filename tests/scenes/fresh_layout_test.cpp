#include "scenes/fresh_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "scenes/game_content.h"
#include "scenes/level_check.h"
#include "scenes/prefabs/layout_signature.h"

namespace {

const GameContent& bundledContent() {
  static const GameContent content = loadGameContent(TRACKFIRE_SOURCE_DIR "/data");
  return content;
}

LevelLayout fresh(int level, std::uint64_t seed, int gunRow) {
  const GameContent& content = bundledContent();
  return freshLayout(
      {.level = level, .seed = seed, .gunRow = gunRow, .bundled = static_cast<int>(content.levels.size())},
      content.gunStats);
}

// What the targets of a layout ask for, walls, gifts, TNT and towers together.
double asked(const LevelLayout& layout) {
  double total = 0.0;
  for (const PlacedObject& o : layout.objects)
    if (o.kind == "Wall" || o.kind == "Gift" || o.kind == "TNT" || o.kind == "Tower")
      total += o.values.number("Total_Count");
  return total;
}

struct FreshCase {
  int level;
  std::uint64_t seed;
  int gunRow;
};

void PrintTo(const FreshCase& c, std::ostream* out) {
  *out << "level " << c.level << ", seed " << c.seed << ", gun row " << c.gunRow;
}

class FreshLayoutRules : public testing::TestWithParam<FreshCase> {};

// The rules that need no run: objects, empty stretches, pairs that are a choice
// with a trap, a red gate alone, an add-gun gate before each gun table; and the
// finish: something ends every level.
TEST_P(FreshLayoutRules, KeepsTheRulesOfTheBundledLayouts) {
  const FreshCase c = GetParam();
  const LevelLayout layout = fresh(c.level, c.seed, c.gunRow);
  const LayoutRun run{.completed = true, .seconds = 40.0, .damageAsked = 1.0, .damageFired = 10.0};
  for (const RuleBreak& broken : checkLayout(layout, static_cast<std::size_t>(c.level - 1), run))
    ADD_FAILURE() << describe(broken);
  const char ending = layoutSignature(layout).back();
  EXPECT_TRUE(ending == 'F' || ending == 'X' || ending == 'K') << layoutSignature(layout);
}

INSTANTIATE_TEST_SUITE_P(Levels, FreshLayoutRules,
                         testing::Values(FreshCase{31, 1, 0}, FreshCase{32, 2, 8}, FreshCase{45, 3, 39},
                                         FreshCase{200, 1, 20}, FreshCase{500, 2, 0}, FreshCase{2'000'000'000, 3, 39},
                                         FreshCase{77, 1, -5}, FreshCase{78, 1, 1'000'000}),
                         [](const testing::TestParamInfo<FreshCase>& param) {
                           const FreshCase& c = param.param;
                           return "Level" + std::to_string(c.level) + "Seed" + std::to_string(c.seed) + "Row" +
                                  (c.gunRow < 0 ? "Minus" + std::to_string(-c.gunRow) : std::to_string(c.gunRow));
                         });

// No stretch of ten levels plays the same sequence of pieces twice: the bundled
// layouts in order, then the fresh ones, for each seed.
TEST(FreshLayout, NoTenConsecutiveLevelsShareASequenceOfPieces) {
  const GameContent& content = bundledContent();
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    std::vector<std::string> signatures;
    for (const LevelLayout& layout : content.levels) signatures.push_back(layoutSignature(layout));
    for (int level = static_cast<int>(content.levels.size()) + 1; level <= 400; ++level)
      signatures.push_back(layoutSignature(fresh(level, seed, 0)));
    for (std::size_t a = 0; a < signatures.size(); ++a)
      for (std::size_t b = a + 1; b < std::min(signatures.size(), a + 10); ++b)
        EXPECT_NE(signatures[a], signatures[b]) << "seed " << seed << ": levels " << content.levels.size() - 8 + a
                                                << " and " << content.levels.size() - 8 + b;
  }
}

// The gun row sizes the targets and changes nothing else; the level and the seed
// change the order of the pieces; the same request gives the same layout.
TEST(FreshLayout, TheGunRowSizesTheTargetsAndTheLevelAndSeedTheOrder) {
  const LevelLayout weak = fresh(60, 1, 0), strong = fresh(60, 1, 30);
  EXPECT_EQ(layoutSignature(weak), layoutSignature(strong));
  ASSERT_EQ(weak.objects.size(), strong.objects.size());
  for (std::size_t i = 0; i < weak.objects.size(); ++i) EXPECT_EQ(weak.objects[i].position, strong.objects[i].position);
  EXPECT_GT(asked(strong), 2.0 * asked(weak)) << "row 31 starts 100 times the fire of row 1";
  EXPECT_EQ(fresh(60, 1, 30).objects.size(), strong.objects.size());
  EXPECT_EQ(asked(fresh(60, 1, 30)), asked(strong));
  EXPECT_NE(layoutSignature(fresh(61, 1, 0)), layoutSignature(weak));
  EXPECT_NE(layoutSignature(fresh(60, 2, 0)), layoutSignature(weak));
}

// Later levels ask a larger share of the same rig's fire: over twenty levels each
// (the draws differ level by level), level 200's neighbours ask more than level 31's.
TEST(FreshLayout, TheTargetsAskMoreAsTheLevelsGoOn) {
  double early = 0.0, late = 0.0;
  for (int k = 0; k < 20; ++k) {
    early += asked(fresh(31 + k, 1, 10));
    late += asked(fresh(200 + k, 1, 10));
  }
  EXPECT_GT(late, 1.1 * early);
}

}  // namespace
