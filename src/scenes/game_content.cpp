/*
 * Fills one GameContent from the content folder, handing each JSON file to its own loader, with
 * all paths built below contentDir.
 */
#include "scenes/game_content.h"

#include "menu/gift_boxes_file.h"
#include "rig/gun_stats_file.h"

GameContent loadGameContent(const std::filesystem::path& contentDir) {
  // onlyLayout stays empty here, since it comes from the command line and not from the folder; a
  // caller sets it afterwards.
  GameContent content;
  content.levels = loadLevelLayouts(contentDir);
  const std::filesystem::path bonus = contentDir / "levels" / "bonus.json";
  content.bonusLevel = readLevelLayout(engine::ContentNode::load(bonus, bonus.string()));
  const std::filesystem::path tuning = contentDir / "tuning.json";
  content.tuning = loadTuning(tuning, tuning.string());
  const std::filesystem::path gunStats = contentDir / "tables" / "gun_stats.json";
  content.gunStats = loadGunStats(gunStats, gunStats.string());
  const std::filesystem::path giftBoxes = contentDir / "tables" / "gift_boxes.json";
  content.giftBoxes = loadGiftBoxes(giftBoxes, giftBoxes.string());
  return content;
}
