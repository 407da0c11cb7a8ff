#pragma once
// Easing curves: how a tween's progress (0..1 of its time) maps onto its value.
// Every curve starts exactly at 0 and ends exactly at 1; back and elastic
// overshoot in between, bounce rebounds below 1.

#include <cstddef>
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;  // tweens that set no ease

float ease(Ease curve, float t);  // t is clamped to 0..1

// The curve over many progresses at once: eased[i] = ease(curve, t[i]).
using EaseSpan = void (*)(const float* t, float* eased, std::size_t count);
EaseSpan easeSpan(Ease curve);

}  // namespace engine
