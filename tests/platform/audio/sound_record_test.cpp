#include "platform/audio/sound_record.h"

#include <sstream>

#include "support/game_test.h"

namespace engine {
namespace {

using SoundRecordTest = GameTest;

// Each start is one line with the game time and the clip, a restart while playing too.
TEST_F(SoundRecordTest, EveryStartIsOneLineWithItsTimeAndClip) {
  std::ostringstream out;
  SoundRecord record(world, out);
  world.addSystem(record);
  SoundSource* merge = nullptr;
  SoundSource* buy = nullptr;
  build([&] {
    merge = &world.create("Merge").addComponent<SoundSource>();
    buy = &world.create("Buy").addComponent<SoundSource>();
  });
  merge->clip = "merge";
  buy->clip = "cash";
  frame();
  merge->play();
  merge->play();
  frame();
  buy->play();
  advance(0.5f);
  EXPECT_EQ(out.str(), "0.033 merge\n0.033 merge\n0.050 cash\n");
  world.removeSystem(record);
}

}  // namespace
}  // namespace engine
