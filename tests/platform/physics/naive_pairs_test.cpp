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

// Every kind of collider at once, the way a level mixes them: balls on bodies,
// triggers or not, and boxes without a body, triggers or not, some of them moved
// by hand every step, balls sent back to the start now and then. After every step the pairs in contact must be exactly
// the pairs a check of every collider against every other finds touching: a trigger and a body in each, and never two
// colliders without a body.
struct PairRecorder : Behaviour<PairRecorder> {
  std::set<std::pair<const Collider*, const Collider*>>* inside = nullptr;
  const Collider* self = nullptr;
  static std::pair<const Collider*, const Collider*> key(const Collider* a, const Collider* b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
  }
  void onTriggerEnter(Collider& other) override { inside->insert(key(self, &other)); }
  void onTriggerExit(Collider& other) override { inside->erase(key(self, &other)); }
};

TEST_F(PhysicsTest, EveryMixOfBodiesAndTriggersPairsAsANaiveCheckFinds) {
  Random layout(11);
  std::set<std::pair<const Collider*, const Collider*>> inside;
  struct Member {
    GameObject* object;
    Collider* collider;
    bool body, trigger, sphere;
    Vec3 velocity{0.0f};  // of a box moved by hand
  };
  std::vector<Member> members;
  auto record = [&](GameObject& o, Collider& c) {
    auto& recorder = o.addComponent<PairRecorder>();
    recorder.inside = &inside;
    recorder.self = &c;
  };
  for (int i = 0; i < 60; ++i) {  // boxes along 60 units of track, a third of them moving
    GameObject& o = world.create("box");
    o.setPosition(Vec3(layout.range(-2.0f, 2.0f), 1, layout.range(0.0f, 60.0f)));
    auto& box = o.addComponent<BoxCollider>();
    box.size = Vec3(layout.range(0.3f, 2.0f), 2, layout.range(0.2f, 1.5f));
    box.isTrigger = i % 2 == 0;
    record(o, box);
    const Vec3 velocity = i % 3 == 0 ? Vec3(layout.range(-3.0f, 3.0f), 0, layout.range(-6.0f, 6.0f)) : Vec3(0.0f);
    members.push_back({&o, &box, false, box.isTrigger, false, velocity});
  }
  for (int i = 0; i < 40; ++i) {  // balls on kinematic bodies, half of them triggers
    GameObject& o = world.create("ball");
    o.setPosition(Vec3(layout.range(-3.0f, 3.0f), layout.range(0.5f, 1.5f), layout.range(-10.0f, 50.0f)));
    auto& ball = o.addComponent<SphereCollider>();
    ball.radius = layout.range(0.1f, 0.6f);
    ball.isTrigger = i % 2 == 0;
    auto& body = o.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.velocity = Vec3(layout.range(-2.0f, 2.0f), 0, layout.range(-10.0f, 30.0f));
    record(o, ball);
    members.push_back({&o, &ball, true, ball.isTrigger, true});
  }
  steps(1);

  int judged = 0, touching = 0;
  for (int step = 0; step < 100; ++step) {
    for (const Member& m : members)
      if (m.velocity != Vec3(0.0f)) m.object->setPosition(m.object->position() + m.velocity * Clock::kFixedStep);
    if (step % 3 == 0) {  // a ball goes back to the start of the track, as a pool recycles a bullet
      const Member& ball = members[60 + static_cast<std::size_t>(step) % 40];
      ball.object->setActive(false);  // it leaves its pairs without a word
      std::erase_if(inside,
                    [&](const auto& pair) { return pair.first == ball.collider || pair.second == ball.collider; });
      ball.object->setPosition(Vec3(layout.range(-3.0f, 3.0f), layout.range(0.5f, 1.5f), layout.range(-10.0f, 5.0f)));
      ball.object->setActive(true);
    }
    steps(1);
    for (std::size_t i = 0; i < members.size(); ++i)
      for (std::size_t j = i + 1; j < members.size(); ++j) {
        const Member &a = members[i], &b = members[j];
        const Shape sa = a.collider->worldShape(), sb = b.collider->worldShape();
        // how far apart they are, measured with the shapes grown and shrunk a little
        const auto grown = [](Shape s, float by) {
          if (s.kind == ShapeKind::Box)
            s.half += Vec3(by);
          else
            s.radius += by;
          return s;
        };
        const bool clearlyApart = !overlaps(grown(sa, kMargin), grown(sb, kMargin));
        const bool clearlyIn = overlaps(grown(sa, -kMargin), grown(sb, -kMargin));
        if (!clearlyApart && !clearlyIn) continue;
        ++judged;
        const bool pairs = (a.trigger || b.trigger) && (a.body || b.body);
        const bool expected = pairs && clearlyIn;
        touching += expected ? 1 : 0;
        EXPECT_EQ(inside.count(PairRecorder::key(a.collider, b.collider)) == 1, expected)
            << "step " << step << ": " << (a.body ? "body " : "") << (a.trigger ? "trigger " : "solid ")
            << (a.sphere ? "ball" : "box") << " with " << (b.body ? "body " : "") << (b.trigger ? "trigger " : "solid ")
            << (b.sphere ? "ball" : "box");
      }
  }
  EXPECT_GT(judged, 100 * 100 * 99 / 2 * 9 / 10);
  EXPECT_GT(touching, 500) << "enough pairs in contact to judge";
}

}  // namespace
}  // namespace engine::test
