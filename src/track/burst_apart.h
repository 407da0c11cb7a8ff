#pragma once
// The pieces of a broken target flying apart: each time its object is switched
// on, every child starts again from where it was built and flies outwards and
// up from the middle, tumbling, and falls under gravity.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class BurstApart : public engine::Behaviour<BurstApart> {
 public:
  float speed = 6.0f;  // units per second of the fastest piece at the start

  void onEnable() override;
  void update() override;

 private:
  struct Piece {
    engine::Vec3 rest{0.0f};
    engine::Vec3 velocity{0.0f};
    engine::Vec3 spin{0.0f};  // degrees per second about each axis
  };
  std::vector<Piece> pieces_;  // by child index, made at the first break
  float age_ = 0.0f;
};
