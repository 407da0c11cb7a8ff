#pragma once
// The gameplay layouts of data/levels, read and checked before the first scene.
//
// data/levels/index.json lists the layout files in play order:
//   {"layouts": ["level01.json", "level02.json", ...]}
// Each layout file holds where the rig starts, the end of the track, the three
// rewards and the objects placed on the track, each by kind:
//   {"SpawnPosition": [0, 0, 0], "LastPoint": [0, 0, 120],
//    "Current_Level_CashReward": 100, "Current_Level_DiamondReward": 2,
//    "Current_Level_GiftReward": 1,
//    "objects": [{"kind": "FinishPoint", "position": [0, 0, 118]}]}
// Positions are relative to the layout's root. The fields an object needs
// besides `kind` and `position` are those of its kind (scenes/level_kinds.h).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/content_files.h"
#include "platform/content/content_node.h"
#include "platform/core/math.h"

// One object of a layout: its kind, where it stands and its design values.
struct PlacedObject {
  std::string kind;
  engine::Vec3 position{0.0f};
  engine::ContentNode values;  // the whole JSON object, kind and position included
};

struct LevelLayout {
  std::string file;  // as named in error lines
  engine::Vec3 spawnPosition{0.0f};
  engine::Vec3 lastPoint{0.0f};
  int currentLevelCashReward = 0;
  int currentLevelDiamondReward = 0;
  int currentLevelGiftReward = 0;
  std::vector<PlacedObject> objects;
};

// The level check holds the first five layouts to a gentle start and the rest to a rising curve.
inline constexpr std::size_t kMinimumLayouts = 5;
// Every layout is read and checked at start-up; an index beyond this is refused
// rather than read for a minute into gigabytes.
inline constexpr std::size_t kMostLayouts = 1000;
inline constexpr std::uintmax_t kIndexBytes = std::uintmax_t{64} << 10;  // the index file's bound

// The layout's format; throws engine::ContentError. Playability is checkPlayable's.
LevelLayout readLevelLayout(const engine::ContentNode& file);
// Reads levels/index.json of the content folder and every layout it lists, each
// checked for format and playability (scenes/layout_playability.h); throws engine::ContentError.
std::vector<LevelLayout> loadLevelLayouts(engine::ContentFiles& files);
