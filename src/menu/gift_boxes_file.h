#pragma once
// Reading the gift-box table from data/tables/gift_boxes.json:
//   {"GB_infos": [{"Sprite_GB": "Gift Box 1", "Turns": 5}, ...]}
// At least one row; every picture a non-empty name; Turns positive and strictly
// increasing, since the purchase count that they are compared with never resets.

#include <filesystem>
#include <string>

#include "menu/so_gb_data.h"
#include "platform/content/content_node.h"

SO_GB_Data readGiftBoxes(const engine::ContentNode& root);  // throws ContentError on a bad value
SO_GB_Data loadGiftBoxes(const std::filesystem::path& file, const std::string& shownAs);
