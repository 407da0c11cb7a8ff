/*
 * Computes easing curves and hands each out as a function over a span of progresses. Most out and
 * in-out forms are mirrored from an in curve; formula() picks the curve at compile time, eased()
 * fixes the ends, and kSpans holds one easeAll() loop per Ease value. ease() runs that same loop
 * over a single value.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of the back curves
// inOut() halves the curve and its overshoot with it, so this form starts from a larger one.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

float power(float t, int n) {
  float result = 1.0f;
  for (int i = 0; i < n; ++i) result *= t;
  return result;
}

// Four parabolas that meet at height 1, each floor being the low point of its arc. For t = 0.5 the
// second applies, with centre 0.545: 7.5625 * 0.00207 + 0.75 = 0.766.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [&](float centre, float floor) { return n * (t - centre) * (t - centre) + floor; };
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) return arc(1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
  return arc(2.625f / d, 0.984375f);
}

// A sine that grows from 2^-10 to full size. The quarter-period shift s makes the sine -1 at t =
// 1, so the curve ends at 1; at t = 0 it gives about -0.0005, which eased() replaces with 0.
float inElastic(float t) {
  const float s = kElasticPeriod / 4.0f;
  const float u = t - 1.0f;
  return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / kElasticPeriod);
}

// Builds the out and in-out forms from an in curve.
float out(float (*in)(float), float t) { return 1.0f - in(1.0f - t); }
// Plays the in curve at half height, then its mirror image: inQuad gives 0.5 * 0.5 / 2 = 0.125 at
// t = 0.25 and 1 - 0.125 = 0.875 at t = 0.75.
float inOut(float (*in)(float), float t) { return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f; }

float inQuad(float t) { return power(t, 2); }
float inCubic(float t) { return power(t, 3); }
float inQuart(float t) { return power(t, 4); }
float inQuint(float t) { return power(t, 5); }
float inSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float inExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float inCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float inBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float inBackInOut(float t) { return t * t * ((kBackInOut + 1.0f) * t - kBackInOut); }
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

template <Ease curve>
float formula(float t) {
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return inQuad(t);
    case Ease::OutQuad:
      return out(inQuad, t);
    case Ease::InOutQuad:
      return inOut(inQuad, t);
    case Ease::InCubic:
      return inCubic(t);
    case Ease::OutCubic:
      return out(inCubic, t);
    case Ease::InOutCubic:
      return inOut(inCubic, t);
    case Ease::InQuart:
      return inQuart(t);
    case Ease::OutQuart:
      return out(inQuart, t);
    case Ease::InOutQuart:
      return inOut(inQuart, t);
    case Ease::InQuint:
      return inQuint(t);
    case Ease::OutQuint:
      return out(inQuint, t);
    case Ease::InOutQuint:
      return inOut(inQuint, t);
    case Ease::InSine:
      return inSine(t);
    case Ease::OutSine:
      return out(inSine, t);
    case Ease::InOutSine:
      return inOut(inSine, t);
    case Ease::InExpo:
      return inExpo(t);
    case Ease::OutExpo:
      return out(inExpo, t);
    case Ease::InOutExpo:
      return inOut(inExpo, t);
    case Ease::InCirc:
      return inCirc(t);
    case Ease::OutCirc:
      return out(inCirc, t);
    case Ease::InOutCirc:
      return inOut(inCirc, t);
    case Ease::InBack:
      return inBack(t);
    case Ease::OutBack:
      return out(inBack, t);
    case Ease::InOutBack:
      return inOut(inBackInOut, t);
    case Ease::InElastic:
      return inElastic(t);
    case Ease::OutElastic:
      return out(inElastic, t);
    case Ease::InOutElastic:
      return inOut(inElastic, t);
    case Ease::InBounce:
      return inBounce(t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return inOut(inBounce, t);
  }
  return t;
}

// The ends are exact whatever the formula, so a finished tween lands on its value;
// selects rather than branches, so a span of a simple curve runs as one vector loop.
template <Ease curve>
float eased(float t) {
  // The formula runs even when an end is selected below, so it needs the clamp: above 1, inCirc()
  // would take the root of a negative number.
  const float v = formula<curve>(std::clamp(t, 0.0f, 1.0f));
  // Written as !(t > 0) so that a NaN progress gives 0 too.
  return !(t > 0.0f) ? 0.0f : (t >= 1.0f ? 1.0f : v);
}

template <Ease curve>
void easeAll(const float* t, float* eased, std::size_t count) {
  // The qualifier is needed because the parameter eased hides the function.
  for (std::size_t i = 0; i < count; ++i) eased[i] = engine::eased<curve>(t[i]);
}

// InOutBounce has to stay the last Ease value: one added after it would miss the table and play as
// Linear.
constexpr std::size_t kCurves = static_cast<std::size_t>(Ease::InOutBounce) + 1;

template <std::size_t... curve>
constexpr std::array<EaseSpan, kCurves> spansOf(std::index_sequence<curve...>) {
  return {&easeAll<static_cast<Ease>(curve)>...};
}

constexpr std::array<EaseSpan, kCurves> kSpans = spansOf(std::make_index_sequence<kCurves>());

}  // namespace

EaseSpan easeSpan(Ease curve) {
  const auto index = static_cast<std::size_t>(curve);
  return index < kCurves ? kSpans[index] : kSpans[static_cast<std::size_t>(Ease::Linear)];
}

float ease(Ease curve, float t) {
  float value = 0.0f;
  easeSpan(curve)(&t, &value, 1);
  return value;
}

}  // namespace engine
