/*
 * Loads a merge cell's box level, draws it and stores it again. onCreate reads the level before
 * drawing it; from then on boxLevel is the working copy, and onDisable writes it back, so a change
 * made only in boxLevel still reaches the store. Drawing goes from setMyBox, which finds the
 * grid's picture, to showPicture, which sets the sprite, colour, label and gun picture together.
 */
#include "menu/cell_data.h"

#include <iterator>

#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "menu/grid_manager.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"

namespace {

// Neighbouring levels get clearly different colours, so a merge reads at a glance.
engine::Vec4 boxColor(int level) {
  static constexpr engine::Vec4 kColors[] = {
      {0.95f, 0.75f, 0.25f, 1.0f}, {0.35f, 0.8f, 0.4f, 1.0f},  {0.3f, 0.6f, 0.95f, 1.0f}, {0.8f, 0.4f, 0.9f, 1.0f},
      {0.95f, 0.45f, 0.3f, 1.0f},  {0.3f, 0.85f, 0.85f, 1.0f}, {0.95f, 0.5f, 0.7f, 1.0f}, {0.6f, 0.6f, 0.65f, 1.0f},
  };
  constexpr int kCount = static_cast<int>(std::size(kColors));
  // The eight colours repeat: level 9 gives (9 - 1) % 8 = 0, the colour of level 1. Levels below 1
  // take index 0, since their remainder could be negative.
  return kColors[level < 1 ? 0 : (level - 1) % kCount];
}

}  // namespace

int CellData::getMyValue() {
  boxLevel = PlayerPrefManager::getMyValue(myIndex);
  if (boxLevel < 0) {
    world().log().error("Cell " + std::to_string(myIndex) + " stored level " + std::to_string(boxLevel) +
                        " is below 0: the cell is empty");
    // Only the copy in memory is corrected; the store keeps the negative number until the next
    // write.
    boxLevel = 0;
  }
  return boxLevel;
}

void CellData::setMyValue(int myValue) {
  PlayerPrefManager::setMyValue(myIndex, myValue);
  PlayerPrefManager::save();
}

void CellData::setMyBox() {
  if (boxLevel <= 0) return showPicture("", 0);
  const GridManager* grid = GridManager::instance.get();
  const std::string* picture = grid ? grid->pictureOf(boxLevel) : nullptr;
  if (!picture) {
    world().log().error("Cell " + std::to_string(myIndex) + ": no picture for box level " + std::to_string(boxLevel));
    return;
  }
  showPicture(*picture, boxLevel);
}

engine::GameObject* CellData::box() const { return gameObject().child(0); }

void CellData::showPicture(const std::string& sprite, int level) {
  engine::GameObject* object = box();
  engine::SpriteRenderer* renderer = object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) {
    world().log().error("Cell " + std::to_string(myIndex) + " has no box picture to show");
    return;
  }
  renderer->sprite = sprite;
  renderer->setEnabled(!sprite.empty());  // an empty cell draws nothing
  renderer->color = boxColor(level);
  if (auto* label = object->getComponentInChildren<engine::WorldText>(true))
    label->text = sprite.empty() ? "" : std::to_string(level);
  // An empty cell uses gun 0, which matches no entry because the pictures count from gun 1, so
  // each one is switched off.
  const int gun = sprite.empty() ? 0 : gunOfLevel(level);
  for (std::size_t g = 0; g < gunPictures.size(); ++g)
    if (engine::GameObject* picture = gunPictures[g].get()) picture->setActive(static_cast<int>(g) + 1 == gun);
}

int CellData::gunOfLevel(int level) { return GunLadder::gunOfBox(level); }

void CellData::visitRefs(engine::RefVisitor& visit) { visit(gunPictures); }

void CellData::onCreate() {
  getMyValue();
  setMyBox();
}

void CellData::onDisable() {
  world().log().debug("Save Value");
  setMyValue(boxLevel);
}
