#pragma once
// The whole program under test: an Engine seeded with 1 over a fresh data
// folder, which goes with its content when the test ends.

#include <gtest/gtest.h>

#include "app/engine.h"
#include "app/frame_systems.h"
#include "support/temp_dir.h"

namespace engine {

struct EngineFixture : ::testing::Test {
  TempDir dir;
  Options options = [this] {
    Options o;
    o.dataDir = dir.path();
    o.seed = 1;
    return o;
  }();
  Engine engine{options};
};

// The same program with its Systems in the frame, for tests that step its World themselves.
struct SteppedEngineFixture : EngineFixture {
  FrameSystems systems{engine, {}};
};

}  // namespace engine
