/*
 * Picks a table row for a gift number and a repeating picture for a row.
 */
#include "menu/so_gb_data.h"

#include <algorithm>

int SO_GB_Data::rowFor(int currentGift) const {
  if (GB_infos.empty()) return -1;
  // With 5 rows, 9 gives row 4 and -2 gives row 0.
  return std::clamp(currentGift, 0, static_cast<int>(GB_infos.size()) - 1);
}

const std::string& SO_GB_Data::pictureOf(int row) const {
  return GB_infos[static_cast<std::size_t>(row % kPictureCycle)].Sprite_GB;
}
