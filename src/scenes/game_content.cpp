#include "scenes/game_content.h"

GameContent loadGameContent(const std::filesystem::path& contentDir) {
  GameContent content;
  content.levels = loadLevelLayouts(contentDir);
  const std::filesystem::path tuning = contentDir / "tuning.json";
  content.tuning = loadTuning(tuning, tuning.string());
  return content;
}
