/*
 * Reads the design files through one ContentFiles rooted at the given folder and gathers them in a
 * GameContent, whose command-line fields onlyLayout and levelSeed stay at their defaults.
 */
#include "scenes/game_content.h"

#include "menu/gift_boxes_file.h"
#include "platform/content/content_files.h"
#include "rig/gun_stats_file.h"

GameContent loadGameContent(const std::filesystem::path& contentDir) {
  engine::ContentFiles files(contentDir);
  GameContent content;
  content.levels = loadLevelLayouts(files);
  content.bonusLevel = readLevelLayout(files.load("levels/bonus.json"));
  content.tuning = readTuning(files.load("tuning.json"));
  content.gunStats = readGunStats(files.load("tables/gun_stats.json"));
  content.giftBoxes = readGiftBoxes(files.load("tables/gift_boxes.json"));
  return content;
}
