#include "menu/cell_data.h"

#include "flow/player_pref_manager.h"
#include "menu/grid_manager.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

int CellData::GetMyValue() {
  MyValue = PlayerPrefManager::GetMyValue(MyIndex);
  if (MyValue < 0) {
    world().log().error("Cell " + std::to_string(MyIndex) + " stored level " + std::to_string(MyValue) +
                        " is below 0: the cell is empty");
    MyValue = 0;
  }
  return MyValue;
}

void CellData::SetMyValue(int myValue) {
  PlayerPrefManager::SetMyValue(MyIndex, myValue);
  PlayerPrefManager::Save();
}

void CellData::SetMyBox() {
  if (MyValue <= 0) return showPicture("");
  const GridManager* grid = GridManager::Instance.get();
  const std::string* picture = grid ? grid->pictureOf(MyValue) : nullptr;
  if (!picture) {
    world().log().error("Cell " + std::to_string(MyIndex) + ": no picture for box level " +
                        std::to_string(MyValue));
    return;
  }
  showPicture(*picture);
}

engine::GameObject* CellData::box() const { return gameObject().child(0); }

void CellData::showPicture(const std::string& sprite) {
  engine::GameObject* object = box();
  engine::SpriteRenderer* renderer = object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) {
    world().log().error("Cell " + std::to_string(MyIndex) + " has no box picture to show");
    return;
  }
  renderer->sprite = sprite;
  renderer->setEnabled(!sprite.empty());  // an empty cell draws nothing
}

void CellData::onCreate() {
  GetMyValue();
  SetMyBox();
}

void CellData::onDisable() {
  world().log().info("Save Value");
  SetMyValue(MyValue);
}
