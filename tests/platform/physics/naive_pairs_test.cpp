// The step's pairs against a check with no broad phase and no closed forms: every
// bullet against every box, its path sampled densely. Each step, the pairs in
// contact (entered, not yet left) must be exactly the pairs overlapping at the
// step's end, and a pair passed right through within the step must have entered
// and left in that step.

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "physics_fixture.h"

namespace engine::test {
namespace {

using PairSet = std::set<std::pair<const Collider*, const Collider*>>;  // bullet, box

// Keeps the bullet's pairs in contact and the ones it both entered and left this step.
struct ContactRecorder : Behaviour<ContactRecorder> {
  PairSet* inside = nullptr;
  PairSet* enteredThisStep = nullptr;
  PairSet* passedThisStep = nullptr;
  const Collider* self = nullptr;
  void onTriggerEnter(Collider& other) override {
    inside->insert({self, &other});
    enteredThisStep->insert({self, &other});
  }
  void onTriggerExit(Collider& other) override {
    inside->erase({self, &other});
    if (enteredThisStep->count({self, &other})) passedThisStep->insert({self, &other});
  }
};

float distanceToBox(Vec3 point, const Shape& box) {
  Vec3 outside(0.0f);
  for (int k = 0; k < 3; ++k)
    outside[k] = std::max(std::abs(glm::dot(point - box.center, box.axes[k])) - box.half[k], 0.0f);
  return glm::length(outside);
}

constexpr float kRadius = 0.1f;
constexpr float kMargin = 0.01f;  // closer calls than this are not judged: the samples are too coarse

struct Judgement {
  bool touched = false, atEnd = false, clear = true;
};

// Samples the straight move from `from` to `to` against the box.
Judgement judge(Vec3 from, Vec3 to, const Shape& box) {
  constexpr int kSamples = 400;
  float nearest = distanceToBox(from, box);
  for (int k = 1; k <= kSamples; ++k)
    nearest = std::min(nearest, distanceToBox(glm::mix(from, to, static_cast<float>(k) / kSamples), box));
  const float atEnd = distanceToBox(to, box);
  return {nearest <= kRadius, atEnd <= kRadius,
          std::abs(nearest - kRadius) > kMargin && std::abs(atEnd - kRadius) > kMargin};
}

TEST_F(PhysicsTest, EveryStepReportsThePairsANaiveCheckFinds) {
  Random layout(7);
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 16; ++i) {
    GameObject& gate = world.create("gate");
    gate.setPosition(Vec3(layout.range(-2.0f, 2.0f), 1, 4.0f * static_cast<float>(i) + 2.0f));
    gate.setRotation(quatFromEuler(Vec3(0, layout.range(-40.0f, 40.0f), 0)));
    auto& box = gate.addComponent<BoxCollider>();
    box.size = Vec3(layout.range(0.3f, 2.0f), 2, layout.range(0.02f, 1.5f));
    box.isTrigger = true;
    boxes.push_back(&box);
  }
  PairSet inside, entered, passed;
  std::vector<GameObject*> bullets;
  for (int i = 0; i < 40; ++i) {
    GameObject& shot = world.create("bullet");
    shot.setPosition(Vec3(layout.range(-3.0f, 3.0f), layout.range(0.5f, 1.5f), layout.range(-20.0f, 0.0f)));
    auto& sphere = shot.addComponent<SphereCollider>();
    sphere.radius = kRadius;
    auto& body = shot.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.velocity = Vec3(layout.range(-4.0f, 4.0f), 0, layout.range(10.0f, 90.0f));
    auto& recorder = shot.addComponent<ContactRecorder>();
    recorder.inside = &inside, recorder.enteredThisStep = &entered, recorder.passedThisStep = &passed;
    recorder.self = &sphere;
    bullets.push_back(&shot);
  }
  steps(1);  // every collider joined where it stands

  int judged = 0;
  for (int step = 0; step < 80; ++step) {
    std::vector<Vec3> before;
    for (GameObject* shot : bullets) before.push_back(shot->position());
    const PairSet wasInside = inside;
    entered.clear(), passed.clear();
    steps(1);
    for (std::size_t b = 0; b < bullets.size(); ++b) {
      const Collider* self = bullets[b]->getComponent<SphereCollider>();
      for (const BoxCollider* box : boxes) {
        const Judgement naive = judge(before[b], bullets[b]->position(), box->worldShape());
        if (!naive.clear) continue;
        ++judged;
        const std::pair<const Collider*, const Collider*> pair{self, box};
        EXPECT_EQ(inside.count(pair) == 1, naive.atEnd) << "step " << step << " bullet " << b;
        if (wasInside.contains(pair)) continue;  // in contact since the last step: its leaving is judged above
        EXPECT_EQ(passed.count(pair) == 1, naive.touched && !naive.atEnd) << "step " << step << " bullet " << b;
      }
    }
  }
  EXPECT_GT(judged, 40 * 16 * 70);
}

}  // namespace
}  // namespace engine::test
