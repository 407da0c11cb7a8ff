#pragma once
// A World with the tweening facility plugged in, driven frame by frame like the game.

#include "platform/tween/tweens.h"
#include "support/game_test.h"

namespace engine {

struct TweenFixture : GameTest {
  Tweens tweens;

  TweenFixture() {
    world.addSystem(tweens);
    world.provide<Tweens>(tweens);
  }
  ~TweenFixture() override { world.destroyAll(); }  // the objects go while their tweens still exist

  GameObject& object(const char* name, Vec3 at = Vec3(0.0f)) {
    GameObject& o = world.create(name);
    o.setPosition(at);
    return o;
  }
};

}  // namespace engine
