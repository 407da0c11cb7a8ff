#include "scenes/game_content.h"

GameContent loadGameContent(const std::filesystem::path& contentDir) {
  GameContent content;
  content.levels = loadLevelLayouts(contentDir);
  return content;
}
