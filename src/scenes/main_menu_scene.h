#pragma once
// Scene 1: the main menu. An orthographic camera looks at the merge grid and
// the selected gun; the canvas holds the currencies, the "Gun Details" bars, the
// box shop, the gift button, the gun panel, the settings and the play control,
// which loads the gameplay level.

#include "menu/gift_box_table.h"
#include "platform/core/world.h"

void buildMainMenuScene(engine::World& world, const GiftBoxTable& giftBoxes, const std::string& moreGames = "");
