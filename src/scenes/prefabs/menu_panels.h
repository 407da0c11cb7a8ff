#pragma once
// The screen-space part of the main menu, bound to its MainMenuUi:
//   MainMenuCanvas
//     MainMenu                  the menu panel
//       CashBar, DiamondBar     the currencies (cashText, diamondText)
//       GunDetails              the three fill bars
//       GunsButton              opens the gun panel
//       TutorialPanel           the first-run hint, hidden until checkThePanel shows it
//       ShopProgress            giftAndTurnsText
//       BuyButton               addBox, and where a dragged box is sold; children BoxPicture, Caption, Price
//       AdBoxButton             addBoxForAd: a free box for a rewarded ad
//       GiftButton              addBoxByGift; its first child, Label, shows the gift count
//       DiamondBoxButton        addBoxForDiamonds; DiamondTierUpButton addTierUpForDiamonds
//       Notice                  noticeText, hidden until a message shows
//       PlayButton              play (loads the gameplay level)
//     gunPanel                  rests below the screen; GunButton 1 … 4, CloseButton

#include <vector>

#include "menu/main_menu_ui.h"
#include "menu/upgrade_gun.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

// Builds the canvas and fills in `menu`'s references; each gun button selects its gun.
engine::GameObject& buildMenuPanels(engine::World& world, MainMenuUi& menu, const std::vector<UpgradeGun*>& guns);
