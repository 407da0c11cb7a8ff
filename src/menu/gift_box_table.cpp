/*
 * Clamps a stored gift number to an existing row and repeats the pictures in a cycle.
 */
#include "menu/gift_box_table.h"

#include <algorithm>

int GiftBoxTable::rowFor(int currentGift) const {
  if (rows.empty()) return -1;
  return std::clamp(currentGift, 0, static_cast<int>(rows.size()) - 1);
}

const std::string& GiftBoxTable::pictureOf(int row) const {
  // Row 13 shows the picture of row 1; row must not be negative.
  return rows[static_cast<std::size_t>(row % kPictureCycle)].sprite;
}
