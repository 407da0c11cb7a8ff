/*
 * Checks the reading of the gun statistics table, both the bundled data file and tables generated
 * as text. The generated tables start from a valid one of 40 rows and spoil a single thing, so the
 * expected error can name the exact row and field.
 */
#include "rig/gun_stats_file.h"

#include <string>

#include <gmock/gmock.h>

#include "support/content_error.h"

namespace {

// A table of `rows` rows in order, with one row's text replaced when asked.
std::string tableText(int rows, int changedRow = -1, const std::string& changed = "") {
  std::string text = R"({"Upgrade_GunShooting": [)";
  for (int i = 0; i < rows; ++i) {
    // Row i gets i + 1 as its level and as its three statistics, so row 0 is Level_1 with 1, 1, 1
    // and the values rise by one per row. The default `changedRow` of -1 matches no index and
    // leaves the table valid.
    const std::string n = std::to_string(i + 1);
    text += (i ? "," : "");
    text += i == changedRow ? changed
                            : R"({"gun_Level": "Level_)" + n + R"(", "Firerate": )" + n + R"(, "Range": )" + n +
                                  R"(, "Damage": )" + n + "}";
  }
  return text + "]}";
}

GunStats parse(const std::string& text) {
  // The second argument is the name that the expected error messages begin with.
  return readGunStats(engine::ContentNode::parse(text, "tables/gun_stats.json"));
}

TEST(GunStatsFileTest, TheBundledTableHasFortyPositiveRisingRows) {
  const GunStats table = loadGunStats(TRACKFIRE_SOURCE_DIR "/data/tables/gun_stats.json", "gun_stats.json");
  ASSERT_EQ(table.rows.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    // Dereferencing is fine for 0 to 39 because the row count was asserted above; outside that
    // range `row` returns null.
    const GunStatsRow& row = *table.row(i);
    EXPECT_EQ(row.gunLevel, static_cast<GunLevel>(static_cast<int>(GunLevel::Level1) + i)) << "row " << i;
    if (i == 0) {
      EXPECT_GT(row.fireRate, 0.0f);
      EXPECT_GT(row.range, 0.0f);
      EXPECT_GT(row.damage, 0.0f);
      continue;
    }
    const GunStatsRow& before = *table.row(i - 1);
    // Equal neighbours are accepted. With a positive first row and no falling step, the later rows
    // are positive too.
    EXPECT_GE(row.fireRate, before.fireRate) << "row " << i;
    EXPECT_GE(row.range, before.range) << "row " << i;
    EXPECT_GE(row.damage, before.damage) << "row " << i;
  }
  EXPECT_GT(table.row(39)->damage, table.row(0)->damage) << "the table rises, it does not stay flat";
  EXPECT_EQ(table.row(40), nullptr);
  EXPECT_EQ(table.row(-1), nullptr);
}

TEST(GunStatsFileTest, ABadTableIsRefusedWithTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    std::string text, error;
  };
  // Places in the messages count from zero, so index 4 is the row that must say Level_5. At index
  // 9 a Range of 2 fails because the generated row before it has 9.
  const Case cases[] = {
      {tableText(39), "tables/gun_stats.json: Upgrade_GunShooting: expected 40 rows, found 39"},
      {tableText(40, 4, R"({"gun_Level": "Level_6", "Firerate": 5, "Range": 5, "Damage": 5})"),
       "tables/gun_stats.json: Upgrade_GunShooting[4].gun_Level: expected \"Level_5\""},
      {tableText(40, 0, R"({"gun_Level": "Level_1", "Firerate": 0, "Range": 1, "Damage": 1})"),
       "tables/gun_stats.json: Upgrade_GunShooting[0].Firerate: expected a positive number"},
      {tableText(40, 9, R"({"gun_Level": "Level_10", "Firerate": 10, "Range": 2, "Damage": 10})"),
       "tables/gun_stats.json: Upgrade_GunShooting[9].Range: expected at least the previous row's value"},
      {tableText(40, 2, R"({"gun_Level": "Level_3", "Firerate": 3, "Range": 3, "Damage": "x"})"),
       "tables/gun_stats.json: Upgrade_GunShooting[2].Damage: expected a number"},
      {tableText(40, 2, R"({"gun_Level": "Level_3", "Firerate": 3, "Range": 3})"),
       "tables/gun_stats.json: Upgrade_GunShooting[2].Damage: missing"},
      {R"({"rows": []})", "tables/gun_stats.json: Upgrade_GunShooting: missing"},
  };
  // The unspoiled table has to parse first, or the errors below could come from the generator
  // instead of the changed row.
  ASSERT_NO_THROW(parse(tableText(40)));
  for (const Case& c : cases) expectContentError(parse, c.text, c.error);
}

}  // namespace
