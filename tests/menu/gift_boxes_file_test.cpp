/*
 * Checks the gift-box table as read from the bundled JSON file and from short inline texts: order
 * of the rows, picture lookup, row lookup and the exact error messages. Inline texts go through
 * parse, which passes a fixed file name along with the text, so a failing case can compare its
 * whole message, file name included.
 */
#include "menu/gift_boxes_file.h"

#include <string>

#include <gtest/gtest.h>

#include "support/content_error.h"

namespace {

GiftBoxTable parse(const std::string& text) {
  return readGiftBoxes(engine::ContentNode::parse(text, "tables/gift_boxes.json"));
}

TEST(GiftBoxesFileTest, TheBundledTableRisesStrictlyAndItsPicturesRepeatAfterTwelveRows) {
  const GiftBoxTable table = loadGiftBoxes(TRACKFIRE_SOURCE_DIR "/data/tables/gift_boxes.json", "gift_boxes.json");
  // ASSERT ends the test here on a short table, before rows[0] and rows[1] are indexed below.
  ASSERT_GT(table.rows.size(), 12u) << "the shop needs rows past the picture cycle";
  for (std::size_t i = 1; i < table.rows.size(); ++i)
    EXPECT_GT(table.rows[i].turns, table.rows[i - 1].turns) << "row " << i;
  // Pictures wrap after twelve rows, so 12 gives row 0 and 13 gives row 1.
  EXPECT_EQ(table.pictureOf(12), table.rows[0].sprite);
  EXPECT_EQ(table.pictureOf(13), table.rows[1].sprite);
}

TEST(GiftBoxesFileTest, AStoredTierOutsideTheTableStandsOnTheNearestRow) {
  const GiftBoxTable table = parse(R"({"GB_infos": [{"Sprite_GB": "a", "Turns": 1}, {"Sprite_GB": "b", "Turns": 3}]})");
  struct Case {
    int currentGift, row;
  };
  // With two rows the result stays within 0 and 1. The last value is the smallest int, written as
  // a subtraction because 2147483648 does not fit an int.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{2147483647, 1}, Case{-1, 0}, Case{-2147483647 - 1, 0}})
    EXPECT_EQ(table.rowFor(c.currentGift), c.row) << c.currentGift;
  EXPECT_EQ(GiftBoxTable{}.rowFor(0), -1) << "no rows, no row";
}

TEST(GiftBoxesFileTest, ABadTableIsRefusedWithTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    std::string text, error;
  };
  // Turns must rise from row to row and the first is held against 0, so 5 after 5 asks for a
  // number above 5.
  const Case cases[] = {
      {R"({"GB_infos": []})", "tables/gift_boxes.json: GB_infos: expected at least one row"},
      {R"({"rows": []})", "tables/gift_boxes.json: GB_infos: missing"},
      {R"({"GB_infos": [{"Sprite_GB": "a", "Turns": 5}, {"Sprite_GB": "b", "Turns": 5}]})",
       "tables/gift_boxes.json: GB_infos[1].Turns: expected a whole number above 5"},
      {R"({"GB_infos": [{"Sprite_GB": "a", "Turns": 0}]})",
       "tables/gift_boxes.json: GB_infos[0].Turns: expected a whole number above 0"},
      {R"({"GB_infos": [{"Sprite_GB": "a", "Turns": 2.5}]})",
       "tables/gift_boxes.json: GB_infos[0].Turns: expected a whole number"},
      {R"({"GB_infos": [{"Sprite_GB": "", "Turns": 2}]})",
       "tables/gift_boxes.json: GB_infos[0].Sprite_GB: expected a picture name"},
      {R"({"GB_infos": [{"Turns": 2}]})", "tables/gift_boxes.json: GB_infos[0].Sprite_GB: missing"},
      {R"({"GB_infos": [7]})", "tables/gift_boxes.json: GB_infos[0]: expected an object"},
  };
  for (const Case& c : cases) expectContentError(parse, c.text, c.error);
}

}  // namespace
