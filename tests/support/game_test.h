#pragma once
// The shared fixture of behaviour tests: a World with a seeded random generator
// and an in-memory store provided as services, the audio pause reset, and
// helpers to build a scene and let time pass. Extend it with the systems a
// test needs (tweens, physics, input) by providing them in the constructor.

#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/memory_store.h"

class GameTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameTest();
  ~GameTest() override;

  // Registers `build` as scene `index` and loads it now, as a scene load would.
  void loadScene(int index, const std::function<void(engine::World&)>& build);
  // Builds objects that come to life together, as in a scene load.
  void build(const std::function<void()>& make) { world.batch(make); }
  // Runs whole frames of kFrame for `seconds` of real time.
  void advance(float seconds) { world.advance(seconds, kFrame); }
  void frame() { world.step(kFrame); }  // one frame

  engine::Log log;
  engine::Random random{12345};
  engine::MemoryStore store;
  engine::World world{log, random};
};
