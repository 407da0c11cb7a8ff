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

// A run of tweens that share a curve and a clock, as their lane keeps them.
struct TweenRun {
  float* elapsed;      // in the current loop; moves on by the frame's time
  const float* from;   // progress at elapsed 0: 0, or 1 on a yoyo's way back
  const float* rate;   // progress per second, negative on the way back
  const float* limit;  // elapsed times from which a loop may have ended
  float* eased;        // out: ease(curve, from + elapsed × rate)
  std::size_t count;
};

// Moves every elapsed time of the run on by dt and eases every progress; the
// tweens that reached their limit are listed in `reached` (offsets in the run,
// room for count) and counted in the result.
using RunEase = std::size_t (*)(const TweenRun& run, float dt, std::uint32_t* reached);
RunEase runEase(Ease curve);

}  // namespace engine
