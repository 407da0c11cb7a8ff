/*
 * Checks that an Animator keeps the triggers it is given as a plain history, repeats included, and
 * looks them up by exact text.
 */
#include "platform/render/animator.h"

#include "support/game_test.h"

namespace engine {
namespace {

using AnimatorTest = GameTest;

TEST_F(AnimatorTest, TriggersAreRecordedInOrderAndCountedByExactName) {
  Animator* animator = nullptr;
  build([&] { animator = &world.create("character").addComponent<Animator>(); });
  EXPECT_EQ(animator->lastTrigger(), "");
  // The third name starts with a lowercase L; folding it into "Idle" would make that count 2.
  for (const char* t : {"Idle", "Running", "ldle", "Running"}) animator->setTrigger(t);
  EXPECT_EQ(animator->triggers(), (std::vector<std::string>{"Idle", "Running", "ldle", "Running"}));
  EXPECT_EQ(animator->lastTrigger(), "Running");
  EXPECT_EQ(animator->triggerCount("Running"), 2);
  EXPECT_EQ(animator->triggerCount("Idle"), 1) << "\"ldle\" is a trigger of its own";
}

}  // namespace
}  // namespace engine
