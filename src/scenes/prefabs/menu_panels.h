#pragma once
// The screen-space part of the main menu, bound to its MainManuUi:
//   MainMenuCanvas
//     MainMenu                  the menu panel
//       CashBar, DiamondBar     the currencies (Cash_txt, Diamond_txt)
//       GunDetails              the three fill bars; GunsButton opens the gun panel
//       TutorialPanel           the first-run hint, hidden until CheckThePanel shows it
//       ShopProgress            GiftAndTruns_txt
//       BuyButton               AddBox; children Price, BoxPicture, AdIcon
//       GiftButton              AddBoxByGift; its first child, Label, shows the gift count
//       PlayButton              Play (loads the gameplay level)
//     GunPanel                  rests below the screen; GunButton 1 … 4, CloseButton

#include <vector>

#include "menu/main_manu_ui.h"
#include "menu/upgrade_gun.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

// Builds the canvas and fills in `menu`'s references; each gun button selects its gun.
engine::GameObject& buildMenuPanels(engine::World& world, MainManuUi& menu, const std::vector<UpgradeGun*>& guns);
