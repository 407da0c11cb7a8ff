/*
 * Switches on one gun picture and switches off the others each time the panel is enabled.
 */
#include "flow/new_gun_picture.h"

#include <algorithm>

#include "hubs/player_pref_manager.h"

void NewGunPicture::onEnable() {
  // With no pictures the clamp's upper bound would fall below its lower one.
  if (pictures.empty()) return;
  const int last = static_cast<int>(pictures.size());
  const int shown = std::clamp(PlayerPrefManager::getLastNewGun(), 1, last);
  for (int g = 1; g <= last; ++g)
    if (engine::GameObject* picture = pictures[static_cast<std::size_t>(g - 1)].get()) picture->setActive(g == shown);
}

void NewGunPicture::visitRefs(engine::RefVisitor& visit) { visit(pictures); }
