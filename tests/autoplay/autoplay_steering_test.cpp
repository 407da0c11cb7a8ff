/*
 * Places gates in a test world and checks the x that steeringTarget picks for a rig at a given z.
 * The fixture builds the gates and hands back the references that gatesOf and addGunGatesOf
 * collect from the whole world. Each table case therefore clears the world at its end, or its
 * gates would join the next case's list.
 */
#include "autoplay/autoplay_steering.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "support/game_test.h"
#include "track/add_guns_gate.h"
#include "track/gate.h"

namespace {

struct GateAt {
  float x;
  float z;
  float count;  // green from 0 up
};

struct Case {
  const char* what;
  std::vector<GateAt> gates;
  float rigZ;
  float expectedX;
};

class SteeringTargetTest : public GameTest {
 protected:
  SteeringTargetTest() {
    world.addSystem(tweens);
    world.provide<engine::Tweens>(tweens);
  }

  std::vector<engine::Ref<Gate>> place(const std::vector<GateAt>& gates) {
    build([&] {
      for (const GateAt& at : gates) {
        engine::GameObject& object = world.create("Gate");
        object.setPosition({at.x, 0.0f, at.z});
        Gate& gate = object.addComponent<Gate>();
        gate.totalCount = at.count;
        // The colour is set by hand to agree with the count: 0 gives a green gate, -3 a red one.
        gate.isGreenGate = at.count >= 0.0f;
      }
    });
    return gatesOf(world);
  }
  // An add-gun gate, launched from the start when it was filled already.
  std::vector<engine::Ref<AddGunsGate>> placeAddGunGate(float x, float z, bool filled) {
    build([&] {
      engine::GameObject& object = world.create("AddGunsGate");
      object.setPosition({x, 0.0f, z});
      object.addComponent<AddGunsGate>().totalCount = filled ? 6.0f : 0.0f;
    });
    frame();
    return addGunGatesOf(world);
  }

  engine::Tweens tweens;
};

TEST_F(SteeringTargetTest, HeadsForTheNearestGreenGateAhead) {
  // Gates at z 10 and 10.4 count as one row, so count 3 beats 2; at z 10 and 18 they are two rows,
  // and the nearer count of 1 beats 50. A rig at z 10.5 still holds the gate at 10, while at 12 it
  // has let go and heads for the centre, x 0.
  const Case cases[] = {
      {"no gate: the centre", {}, 0.0f, 0.0f},
      {"a green gate ahead", {{1.5f, 10.0f, 0.0f}}, 0.0f, 1.5f},
      {"a red gate is no goal", {{1.5f, 10.0f, -3.0f}}, 0.0f, 0.0f},
      {"the bigger count of a row", {{-1.5f, 10.0f, 2.0f}, {1.5f, 10.4f, 3.0f}}, 0.0f, 1.5f},
      {"a red gate beside a green one", {{-1.5f, 10.0f, 5.0f}, {1.5f, 10.0f, -9.0f}}, 0.0f, -1.5f},
      {"the nearer row before a bigger one", {{-1.5f, 10.0f, 1.0f}, {1.5f, 18.0f, 50.0f}}, 0.0f, -1.5f},
      {"still held while the rig goes through", {{1.5f, 10.0f, 1.0f}}, 10.5f, 1.5f},
      {"passed gates let go", {{1.5f, 10.0f, 1.0f}}, 12.0f, 0.0f},
      {"too far ahead to matter yet", {{1.5f, 40.0f, 1.0f}}, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<engine::Ref<Gate>> gates = place(c.gates);
    EXPECT_FLOAT_EQ(steeringTarget(gates, {}, {0.0f, 0.0f, c.rigZ}), c.expectedX);
    world.destroyAll();
  }
}

TEST_F(SteeringTargetTest, GatesThatAreGoneOrHiddenAreNoGoal) {
  std::vector<engine::Ref<Gate>> gates = place({{1.5f, 10.0f, 1.0f}, {-1.5f, 10.0f, 2.0f}});
  // This gate has the bigger count and would win the row with x -1.5; hidden, it leaves the goal
  // to its neighbour.
  gates[1]->gameObject().setActive(false);
  EXPECT_FLOAT_EQ(steeringTarget(gates, {}, {0, 0, 0}), 1.5f);
  world.destroy(gates[0]->gameObject());
  // The list is not collected again, so steeringTarget still gets the reference to the destroyed
  // gate and has to pass over it.
  frame();
  EXPECT_FLOAT_EQ(steeringTarget(gates, {}, {0, 0, 0}), 0.0f);
}

// The rig lines up on the magazine of an add-gun gate, so that every gun of its
// set shoots into it, until the gate flies to the table.
TEST_F(SteeringTargetTest, LinesUpOnTheNearestAddGunGateWaitingForBullets) {
  struct AddGunCase {
    const char* what;
    std::vector<GateAt> gates;
    float addGunZ;
    bool filled;
    float expectedX;
  };
  // The add-gun gate stands at x 0.5 in each case: at z 10 it comes before a green gate at 16 but
  // after one at 6.
  const AddGunCase cases[] = {
      {"an add-gun gate ahead", {}, 10.0f, false, 0.5f},
      {"before a green gate further on", {{1.5f, 16.0f, 1.0f}}, 10.0f, false, 0.5f},
      {"after a nearer green gate", {{1.5f, 6.0f, 1.0f}}, 10.0f, false, 1.5f},
      {"a filled gate flies off: no goal", {}, 10.0f, true, 0.0f},
      {"passed: no goal", {}, -2.0f, false, 0.0f},
  };
  for (const AddGunCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<engine::Ref<Gate>> gates = place(c.gates);
    const std::vector<engine::Ref<AddGunsGate>> addGunGates = placeAddGunGate(0.5f, c.addGunZ, c.filled);
    EXPECT_FLOAT_EQ(steeringTarget(gates, addGunGates, {0, 0, 0}), c.expectedX);
    world.destroyAll();
  }
}

}  // namespace
