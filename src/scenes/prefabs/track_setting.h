#pragma once
// The look of the world around the track, new every ten levels: the road and its
// kerbs, the ground beside it, and the colours and mix of the props on it. Levels 1
// to 10 are the meadow, 11 to 20 the desert, then snow, autumn and dusk, and round
// again from level 51.

#include "platform/core/math.h"

enum class TreeShape { Round, Cactus, Pine };

struct SceneryLook {
  TreeShape tree;
  engine::Vec4 rock, bush, bushLight, trunk, crown, fence, flower;
  float fences;  // shares of the props: fences along the road,
  float rocks;   // then rocks up to this,
  float bushes;  // bushes up to this, trees for the rest
};

struct TrackSetting {
  const char* name;
  engine::Vec4 road, kerb;
  bool ground;         // lays its own ground beside the road (the meadow keeps the world's grass)
  engine::Vec4 earth;  // that ground's colour
  SceneryLook props;
};

inline constexpr int kLevelsPerSetting = 10;

const TrackSetting& trackSettingOf(int level);  // any level, below 1 too, has one
