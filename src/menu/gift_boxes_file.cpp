#include "menu/gift_boxes_file.h"

namespace {

GB_info readRow(const engine::ContentNode& row, int previousTurns) {
  if (!row.json().is_object()) row.fail("expected an object");
  GB_info out;
  out.Sprite_GB = row.text("Sprite_GB");
  if (out.Sprite_GB.empty()) row.field("Sprite_GB").fail("expected a picture name");
  out.Turns = row.integer("Turns");
  if (out.Turns <= previousTurns)
    row.field("Turns").fail("expected a whole number above " + std::to_string(previousTurns));
  return out;
}

}  // namespace

SO_GB_Data readGiftBoxes(const engine::ContentNode& root) {
  if (!root.json().is_object()) root.fail("expected an object");
  const engine::ContentNode rows = root.field("GB_infos");
  if (rows.size() == 0) rows.fail("expected at least one row");
  SO_GB_Data table;
  int previousTurns = 0;
  for (const engine::ContentNode& row : rows.items()) {
    table.GB_infos.push_back(readRow(row, previousTurns));
    previousTurns = table.GB_infos.back().Turns;
  }
  return table;
}

SO_GB_Data loadGiftBoxes(const std::filesystem::path& file, const std::string& shownAs) {
  return readGiftBoxes(engine::ContentNode::load(file, shownAs));
}
