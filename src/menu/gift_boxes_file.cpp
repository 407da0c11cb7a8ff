/*
 * Builds the gift-box table from JSON, checking each row as it is read. Each row's turns target is
 * handed to the next call of readRow, which is how the strict increase is enforced.
 */
#include "menu/gift_boxes_file.h"

namespace {

GiftBoxRow readRow(const engine::ContentNode& row, int previousTurns) {
  if (!row.json().is_object()) row.fail("expected an object");
  GiftBoxRow out;
  out.sprite = row.text("Sprite_GB");
  if (out.sprite.empty()) row.field("Sprite_GB").fail("expected a picture name");
  out.turns = row.integer("Turns");
  // Equal targets are refused too: after a row with 5 turns, 5 fails and 6 passes.
  if (out.turns <= previousTurns)
    row.field("Turns").fail("expected a whole number above " + std::to_string(previousTurns));
  return out;
}

}  // namespace

GiftBoxTable readGiftBoxes(const engine::ContentNode& root) {
  if (!root.json().is_object()) root.fail("expected an object");
  const engine::ContentNode rows = root.field("GB_infos");
  if (rows.size() == 0) rows.fail("expected at least one row");
  GiftBoxTable table;
  // Starting at 0 forces the first row's target to be at least 1.
  int previousTurns = 0;
  for (const engine::ContentNode& row : rows.items()) {
    table.rows.push_back(readRow(row, previousTurns));
    previousTurns = table.rows.back().turns;
  }
  return table;
}

GiftBoxTable loadGiftBoxes(const std::filesystem::path& file, const std::string& shownAs) {
  return readGiftBoxes(engine::ContentNode::load(file, shownAs));
}
