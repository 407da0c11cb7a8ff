/*
 * Turns the levels folder into a list of checked layouts. The index gives the file names in play
 * order; each file is parsed, its objects are matched to their kinds, and the result is tested for
 * playability. The first error throws, so a caller gets the whole list or nothing.
 */
#include "scenes/prefabs/level_layout.h"

#include <algorithm>

#include "scenes/prefabs/layout_playability.h"
#include "scenes/prefabs/level_kinds.h"

namespace {

PlacedObject readPlacedObject(const engine::ContentNode& object) {
  const engine::ContentNode kindField = object.field("kind");
  const std::string kind = kindField.text();
  const LevelKind* found = findLevelKind(kind);
  // fail() throws, which is why found can be used below without another test.
  if (!found) kindField.fail("unknown kind " + nlohmann::json(kind).dump() + " (known: " + levelKindNames() + ")");
  PlacedObject placed{kind, object.vec3("position"), object};
  // The kind checks its own fields here, because its build later trusts them.
  found->check(object);
  return placed;
}

}  // namespace

LevelLayout readLevelLayout(const engine::ContentNode& file) {
  LevelLayout layout;
  layout.file = file.file();
  layout.spawnPosition = file.vec3("SpawnPosition");
  layout.lastPoint = file.vec3("LastPoint");
  layout.currentLevelCashReward = file.integer("Current_Level_CashReward");
  layout.currentLevelDiamondReward = file.integer("Current_Level_DiamondReward");
  layout.currentLevelGiftReward = file.integer("Current_Level_GiftReward");
  // An empty objects list passes here; checkPlayable is what refuses it.
  for (const engine::ContentNode& object : file.field("objects").items())
    layout.objects.push_back(readPlacedObject(object));
  return layout;
}

namespace {

// A plain file name in the levels folder: nothing that reaches outside it
// (absolute, "..", a separator) and no control character to break an error line.
std::string layoutFileName(const engine::ContentNode& entry) {
  std::string name = entry.text();
  // Two dots are refused anywhere in the name, so "a..b.json" fails too.
  const bool plain = !name.empty() && name != "." && name.find("..") == std::string::npos &&
                     std::none_of(name.begin(), name.end(), [](char c) {
                       // Where char is signed, the bytes of a non-ASCII letter are negative and
                       // would count as below 0x20; the cast keeps such names valid.
                       const auto byte = static_cast<unsigned char>(c);
                       return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
                     });
  if (!plain) entry.fail("expected the name of a file in the levels folder (no path, \"..\" or control character)");
  return name;
}

}  // namespace

std::vector<LevelLayout> loadLevelLayouts(engine::ContentFiles& files) {
  const std::filesystem::path folder = "levels";
  const engine::ContentNode index = files.load(folder / "index.json", kIndexBytes);
  const engine::ContentNode names = index.field("layouts");
  // Both bounds are tested before a layout file is opened.
  if (names.size() < kMinimumLayouts)
    names.fail("expected at least " + std::to_string(kMinimumLayouts) + " layouts, found " +
               std::to_string(names.size()));
  if (names.size() > kMostLayouts)
    names.fail("expected at most " + std::to_string(kMostLayouts) + " layouts, found " + std::to_string(names.size()));
  std::vector<LevelLayout> layouts;
  for (const engine::ContentNode& name : names.items()) {
    const engine::ContentNode file = files.load(folder / layoutFileName(name));
    layouts.push_back(readLevelLayout(file));
    // Runs after the format check because it works on the parsed layout; the node goes along so
    // that an error can name the field.
    checkPlayable(file, layouts.back());
  }
  return layouts;
}
