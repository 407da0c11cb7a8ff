#pragma once
// The statistic a stat gate raises, with the name and colour the player reads it
// by: on the texts of a gate taken and on the level's read-outs.

#include <cstdint>

#include "platform/ui/color.h"

enum class GateType : std::int32_t { Damage = 0, Range = 1, FireRate = 2 };

struct StatLook {
  const char* name;  // in capitals: "FIRE RATE"
  engine::Color color;
};

// Damage, range and fire rate; any other value reads as damage.
constexpr StatLook statLook(GateType type) {
  switch (type) {
    case GateType::Range:
      return {"RANGE", {0.45f, 0.9f, 1.0f, 1.0f}};
    case GateType::FireRate:
      return {"FIRE RATE", {1.0f, 0.88f, 0.3f, 1.0f}};
    case GateType::Damage:
      break;
  }
  return {"DAMAGE", {1.0f, 0.5f, 0.3f, 1.0f}};
}
