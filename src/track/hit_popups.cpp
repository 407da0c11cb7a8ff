/*
 * Plays the hit feedback from two fixed pools, advanced by update each frame. showNumber takes the
 * next label in a ring and restarts its age, and rise then moves, fades and finally hides it.
 * shake claims a free slot and records the body's rest position, around which tremble swings it
 * until the slot is released. An age at or past its limit marks an entry as idle, which is also
 * how both pools begin.
 */
#include "track/hit_popups.h"

#include <cmath>
#include <cstdio>

#include "platform/core/world.h"

namespace {
constexpr float kRise = 1.6f;         // units a number climbs
constexpr float kNumberSize = 0.7f;   // its line height at the start
constexpr float kShakeReach = 0.12f;  // units a body moves either way
constexpr float kShakeRate = 70.0f;   // radians of the shake per second
const engine::Vec4 kNumberColor{1.0f, 0.95f, 0.35f, 1.0f};
}  // namespace

void HitPopups::onCreate() { instance = this; }

void HitPopups::start() {
  for (Number& number : numbers_) {
    engine::GameObject& object = world().create("HitNumber", &gameObject());
    engine::WorldText& label = object.addComponent<engine::WorldText>();
    label.size = kNumberSize;
    label.givesWay = true;  // a count it passes over stays readable
    label.color = kNumberColor;
    // Room for the 16-byte buffer of showNumber, so later texts fit without growing the string.
    label.text.reserve(16);
    object.setActive(false);
    number.label = &label;
  }
}

void HitPopups::showNumber(engine::Vec3 at, float amount) {
  Number& number = numbers_[nextNumber_];
  nextNumber_ = (nextNumber_ + 1) % kNumbers;
  engine::WorldText* label = number.label.get();
  if (!label) return;
  char text[16];
  // The sign is dropped first, so 3 and -3 both read "-3"; snprintf cuts a longer text to the
  // buffer.
  std::snprintf(text, sizeof text, "-%.0f", std::fabs(amount));
  label->text.assign(text);
  number.from = at;
  number.age = 0.0f;
  label->gameObject().setPosition(at);
  label->gameObject().setActive(true);
}

void HitPopups::shake(engine::GameObject& body) {
  Shake* free = nullptr;
  for (Shake& shake : shakes_) {
    // The rest position is kept on a repeat hit: reading it again in mid-swing would store a
    // displaced spot and the body would drift.
    if (shake.body.get() == &body) {
      shake.age = 0.0f;
      return;
    }
    if (!free && (!shake.body || shake.age >= kShakeSeconds)) free = &shake;
  }
  // With all eight slots busy the new shake is skipped.
  if (!free) return;
  free->body = &body;
  free->rest = body.localPosition();
  free->age = 0.0f;
}

void HitPopups::update() {
  const float dt = world().clock().deltaTime;
  for (Number& number : numbers_) rise(number, dt);
  for (Shake& shake : shakes_) tremble(shake, dt);
}

// Most numbers and shakes are idle most frames: their age is looked at before their handle.
void HitPopups::rise(Number& number, float dt) {
  if (number.age >= kNumberSeconds) return;
  engine::WorldText* label = number.label.get();
  if (!label) return;
  number.age += dt;
  const float t = std::min(number.age / kNumberSeconds, 1.0f);
  // The climb slows towards the top: at half time it has risen 1.6 * 0.75 = 1.2 units, with alpha
  // still at 0.75.
  label->gameObject().setPosition(number.from + engine::Vec3(0.0f, kRise * (1.0f - (1.0f - t) * (1.0f - t)), 0.0f));
  label->color.a = 1.0f - t * t;
  label->outline.a = label->color.a;
  // The number pops in from 70% to full size, reached at t = 0.15 as 0.7 + 0.3 = 1.
  label->size = kNumberSize * (t < 0.15f ? 0.7f + 2.0f * t : 1.0f);
  if (t >= 1.0f) label->gameObject().setActive(false);
}

void HitPopups::tremble(Shake& shake, float dt) {
  if (shake.age >= kShakeSeconds) return;
  engine::GameObject* body = shake.body.get();
  if (!body) return;
  shake.age += dt;
  // The swing shrinks with the time left, to at most 0.06 units at 0.09 s. At the end it is 0, so
  // the body lands exactly on its rest before the slot lets go.
  const float left = std::max(0.0f, 1.0f - shake.age / kShakeSeconds);
  const float offset = kShakeReach * left * std::sin(shake.age * kShakeRate);
  body->setLocalPosition(shake.rest + engine::Vec3(offset, 0.0f, 0.0f));
  if (left <= 0.0f) shake.body = nullptr;
}

void HitPopups::visitRefs(engine::RefVisitor& visit) {
  for (Number& number : numbers_) visit(number.label);
  for (Shake& shake : shakes_) visit(shake.body);
}
