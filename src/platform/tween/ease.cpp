#include "platform/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of the back curves
// inOut() halves the curve and its overshoot with it, so this form starts from a larger one.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four lanes of floats: the power curves run four tweens at a time. Plain C++
// vector types, so every compiler and target takes them.
using Float4 = float __attribute__((vector_size(16)));
constexpr std::size_t kLanes = sizeof(Float4) / sizeof(float);

// The power curves, for one progress or four: in t^n, out 1 - (1 - t)^n, and in-out.
template <int n, class T>
T power(T t) {
  T result = t;
  for (int i = 1; i < n; ++i) result *= t;
  return result;
}
enum class PowerShape { In, Out, InOut };
template <int n, PowerShape shape, class T>
T powerCurve(T t) {
  if constexpr (shape == PowerShape::In) return power<n>(t);
  if constexpr (shape == PowerShape::Out) return 1.0f - power<n>(1.0f - t);
  if constexpr (shape == PowerShape::InOut)
    return t < 0.5f ? power<n>(2.0f * t) / 2.0f : 1.0f - power<n>(2.0f - 2.0f * t) / 2.0f;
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

float inSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float inExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float inCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float inBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float inBackInOut(float t) { return t * t * ((kBackInOut + 1.0f) * t - kBackInOut); }
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

// Linear and the quad to quint curves, in the order of Ease: one power and three shapes each.
template <Ease curve>
constexpr bool kPowerCurve = curve <= Ease::InOutQuint;
template <Ease curve, class T>
T powerFormula(T t) {
  constexpr int index = static_cast<int>(curve);
  if constexpr (index == 0)
    return t;
  else
    return powerCurve<(index - 1) / 3 + 2, static_cast<PowerShape>((index - 1) % 3)>(t);
}

template <Ease curve>
float formula(float t) {
  if constexpr (kPowerCurve<curve>) return powerFormula<curve>(t);
  switch (curve) {
    default:  // the power curves, above
      break;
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

// A power curve is exact at both ends by itself once its progress is clamped.
template <Ease curve>
Float4 eased4(Float4 t) {
  t = t > 0.0f ? t : 0.0f;
  t = t < 1.0f ? t : 1.0f;
  return powerFormula<curve>(t);
}

Float4 load4(const float* from) {
  Float4 v;
  std::memcpy(&v, from, sizeof v);
  return v;
}

void store4(float* to, Float4 v) { std::memcpy(to, &v, sizeof v); }

// Four at a time for the power curves, one at a time for the rest and the tail;
// both do the same float operations in the same order.
template <Ease curve>
std::size_t runAll(const TweenRun& run, float dt, std::uint32_t* reached) {
  float* const elapsed = run.elapsed;
  const float* const from = run.from;
  const float* const rate = run.rate;
  const float* const limit = run.limit;
  float* const eased = run.eased;
  const std::size_t count = run.count;
  std::size_t found = 0, i = 0;
  if constexpr (kPowerCurve<curve>) {
    for (; i + kLanes <= count; i += kLanes) {
      const Float4 e = load4(elapsed + i) + dt;
      store4(elapsed + i, e);
      store4(eased + i, eased4<curve>(load4(from + i) + e * load4(rate + i)));
      const auto over = e >= load4(limit + i);
      if (!(over[0] | over[1] | over[2] | over[3])) continue;
      for (std::size_t k = i; k < i + kLanes; ++k) {
        reached[found] = static_cast<std::uint32_t>(k);
        found += elapsed[k] >= limit[k];
      }
    }
  }
  for (; i < count; ++i) {
    const float e = elapsed[i] += dt;
    eased[i] = engine::eased<curve>(from[i] + e * rate[i]);
    reached[found] = static_cast<std::uint32_t>(i);
    found += e >= limit[i];
  }
  return found;
}

// InOutBounce has to stay the last Ease value: one added after it would miss the table and play as
// Linear.
constexpr std::size_t kCurves = static_cast<std::size_t>(Ease::InOutBounce) + 1;

template <std::size_t... curve>
constexpr std::array<RunEase, kCurves> runsOf(std::index_sequence<curve...>) {
  return {&runAll<static_cast<Ease>(curve)>...};
}
template <std::size_t... curve>
constexpr std::array<float (*)(float), kCurves> curvesOf(std::index_sequence<curve...>) {
  return {&eased<static_cast<Ease>(curve)>...};
}

constexpr std::array<RunEase, kCurves> kRuns = runsOf(std::make_index_sequence<kCurves>());
constexpr std::array<float (*)(float), kCurves> kCurveOf = curvesOf(std::make_index_sequence<kCurves>());

std::size_t indexOf(Ease curve) {
  const auto index = static_cast<std::size_t>(curve);
  return index < kCurves ? index : static_cast<std::size_t>(Ease::Linear);
}

}  // namespace

RunEase runEase(Ease curve) { return kRuns[indexOf(curve)]; }

float ease(Ease curve, float t) { return kCurveOf[indexOf(curve)](t); }

}  // namespace engine
