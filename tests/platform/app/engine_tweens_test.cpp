/*
 * Checks that a World made by Engine, rather than by a test fixture, already has a tween system
 * that is stepped as time advances.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/app/engine.h"
#include "platform/tween/tweens.h"

namespace engine {
namespace {

TEST(EngineTweens, TheProgramsWorldRunsTweensAndDelayedCalls) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("trackfire-engine-tweens-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner scope destroys the engine before its data directory is removed.
    Options options;
    options.dataDir = dir;
    options.seed = 1;
    Engine engine(options);
    World& world = engine.world;
    GameObject& o = world.create("o");
    int calls = 0;
    Tweens::of(world).moveZ(o, 2.0f, 0.5f);
    Tweens::of(world).delayedCall(o, 0.5f, [&] { ++calls; });
    world.advance(0.5f);
    EXPECT_EQ(o.position().z, 2.0f);
    EXPECT_EQ(calls, 1);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
