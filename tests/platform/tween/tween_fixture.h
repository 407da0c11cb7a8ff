#pragma once
// A World with the tweening facility plugged in, driven frame by frame like the game.

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/tween/tweens.h"

namespace engine {

struct TweenFixture : ::testing::Test {
  Log log;
  Random random{1};
  World world{log, random};
  Tweens tweens;

  TweenFixture() {
    world.addSystem(tweens);
    world.provide<Tweens>(tweens);
  }

  GameObject& object(const char* name, Vec3 at = Vec3(0.0f)) {
    GameObject& o = world.create(name);
    o.setPosition(at);
    return o;
  }
};

}  // namespace engine
