/*
 * Turns the level files into LevelLayout values. loadLevelLayouts reads the index, then each file
 * it names in that order, and readPlacedObject checks every object with its kind's own check while
 * loading, before anything is built.
 */
#include "scenes/level_layout.h"

#include "scenes/level_kinds.h"

namespace {

PlacedObject readPlacedObject(const engine::ContentNode& object) {
  const engine::ContentNode kindField = object.field("kind");
  const std::string kind = kindField.text();
  const LevelKind* found = findLevelKind(kind);
  // Relies on fail not returning, since found is dereferenced below.
  if (!found) kindField.fail("unknown kind \"" + kind + "\" (known: " + levelKindNames() + ")");
  // Keeps the object's whole node, from which the kind's build function later reads its own
  // values.
  PlacedObject placed{kind, object.vec3("position"), object};
  found->check(object);
  return placed;
}

}  // namespace

LevelLayout readLevelLayout(const engine::ContentNode& file) {
  LevelLayout layout;
  layout.file = file.file();
  layout.SpwanPosition = file.vec3("SpwanPosition");
  layout.LastPoint = file.vec3("LastPoint");
  layout.Current_Level_CashReward = file.integer("Current_Level_CashReward");
  layout.Current_Level_DiamondReward = file.integer("Current_Level_DiamondReward");
  layout.Current_Level_GiftReward = file.integer("Current_Level_GiftReward");
  for (const engine::ContentNode& object : file.field("objects").items())
    layout.objects.push_back(readPlacedObject(object));
  return layout;
}

std::vector<LevelLayout> loadLevelLayouts(const std::filesystem::path& contentDir) {
  const std::filesystem::path folder = contentDir / "levels";
  const engine::ContentNode index =
      engine::ContentNode::load(folder / "index.json", (folder / "index.json").string());
  const engine::ContentNode names = index.field("layouts");
  // Checked before any layout file is opened.
  if (names.size() < kMinimumLayouts)
    names.fail("expected at least " + std::to_string(kMinimumLayouts) + " layouts, found " +
               std::to_string(names.size()));
  std::vector<LevelLayout> layouts;
  for (const engine::ContentNode& name : names.items()) {
    // The names in the index are relative to the levels folder.
    const std::filesystem::path path = folder / name.text();
    layouts.push_back(readLevelLayout(engine::ContentNode::load(path, path.string())));
  }
  return layouts;
}
