#pragma once
// Reading the gift-box table from data/tables/gift_boxes.json:
//   {"GB_infos": [{"Sprite_GB": "Gift Box 1", "Turns": 5}, ...]}
// At least one row; every picture a non-empty name; turns positive and strictly
// increasing, since the purchase count that they are compared with never resets.

#include <filesystem>
#include <string>

#include "menu/gift_box_table.h"
#include "platform/content/content_node.h"

GiftBoxTable readGiftBoxes(const engine::ContentNode& root);  // throws ContentError on a bad value
GiftBoxTable loadGiftBoxes(const std::filesystem::path& file, const std::string& shownAs);
