#pragma once
// The gift-box table: the box shop's sequence of rows. Row k sells boxes of
// level k + 1 and holds the total number of cash purchases at which the shop
// moves on to the next row; the turns targets rise strictly from row to row.

#include <string>
#include <vector>

struct GiftBoxRow {
  std::string sprite;  // picture of the box on sale while this row is current
  int turns = 0;       // purchases counted over the whole game that end this row
};

struct GiftBoxTable {
  static constexpr int kPictureCycle = 12;  // box pictures repeat after this many rows

  std::vector<GiftBoxRow> rows;

  // The row the shop stands on for a stored CurrentGift: the value itself when the
  // table has that row, else the nearest row (first or last). Empty table: -1.
  int rowFor(int currentGift) const;
  const std::string& pictureOf(int row) const;  // sprite of row mod 12; row from rowFor
};
