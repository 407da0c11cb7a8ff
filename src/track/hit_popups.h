#pragma once
// The answers a gameplay scene gives to a hit on a counted target: a small damage
// number that floats up from where the bullet struck and fades, and a short shake
// of the target's body. Fixed pools made at start: a steady frame of hits
// allocates nothing.
//
// Rules
//  - At most kNumbers numbers are up at once; one more replaces the oldest.
//  - A shaken body returns to where it rested when its shake ends; a body hit
//    again while shaking restarts its shake about the same rest.
//  - A body destroyed or switched off while shaking is let go.

#include <array>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/world_text.h"

class HitPopups : public engine::Behaviour<HitPopups> {
 public:
  static inline engine::Ref<HitPopups> instance;  // set when created
  static constexpr int kNumbers = 12;
  static constexpr int kShakes = 8;
  static constexpr float kNumberSeconds = 0.6f;
  static constexpr float kShakeSeconds = 0.18f;

  void showNumber(engine::Vec3 at, float amount);  // "-N" rising from `at`
  void shake(engine::GameObject& body);

  void onCreate() override;
  void start() override;  // makes the number labels, switched off
  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  struct Number {
    engine::Ref<engine::WorldText> label;
    engine::Vec3 from{0.0f};
    float age = kNumberSeconds;
  };
  struct Shake {
    engine::Ref<engine::GameObject> body;
    engine::Vec3 rest{0.0f};
    float age = kShakeSeconds;
  };

  void rise(Number& number, float dt);
  void tremble(Shake& shake, float dt);

  std::array<Number, kNumbers> numbers_;
  std::array<Shake, kShakes> shakes_;
  int nextNumber_ = 0;
};
