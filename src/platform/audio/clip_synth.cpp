/*
 * Builds a clip's 16-bit samples from its name and length alone. The name picks a voice by the
 * words found in it, and each sample is that voice's wave at its time, shaped by a short fade at
 * both ends, scaled and clamped. The noise generator is the one state carried from sample to
 * sample, so samples must be made in order.
 */
#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kFadeSeconds = 0.004f;
constexpr float kLoudness = 0.6f;

enum class Voice { Rise, Fall, Crash, Shot, Blast, Thud, Click, Chime, Jingle, Steps, Pop, Coins, Blip };

bool has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// The first match wins, so the order of the tests matters: "coin_drop" is a Thud, because "drop"
// is tested before "coin". Parts match anywhere in the name and case counts.
Voice voiceOf(std::string_view name) {
  if (has(name, "power_up")) return Voice::Rise;
  if (has(name, "power_down")) return Voice::Fall;
  if (has(name, "crash")) return Voice::Crash;
  if (has(name, "bullet") || has(name, "shot")) return Voice::Shot;
  if (has(name, "tnt") || has(name, "bomb")) return Voice::Blast;
  if (has(name, "wood") || has(name, "stone") || has(name, "drop")) return Voice::Thud;
  if (has(name, "tik") || has(name, "tick")) return Voice::Click;
  if (has(name, "cash") || has(name, "gate")) return Voice::Chime;
  if (has(name, "win") || has(name, "level")) return Voice::Jingle;
  if (has(name, "run")) return Voice::Steps;
  if (has(name, "gift") || has(name, "pop")) return Voice::Pop;
  if (has(name, "sell") || has(name, "coin")) return Voice::Coins;
  return Voice::Blip;
}

// A repeatable noise source: the same clip sounds the same every run.
struct Noise {
  std::uint32_t state = 0x9E3779B9u;
  float next() {
    // The unsigned arithmetic wraps at 32 bits by design.
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly. Dividing by 2^23 gives 0 to just under 2, so the
    // result runs from -1 to just under 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

// Needs length above zero and t from 0 up to length. Powers of left set how fast a voice dies:
// halfway through, a square leaves 1/4 and the Click's sixth power 1/64.
float sample(Voice voice, float t, float length, Noise& noise) {
  const float left = 1.0f - t / length;  // 1 at the start, 0 at the end
  switch (voice) {
    case Voice::Rise: {  // a bright sweep up an octave, with a fifth above it
      const float pitch = 520.0f * std::exp2(t / length);
      return (std::sin(kTwoPi * pitch * t) + 0.4f * std::sin(kTwoPi * 1.5f * pitch * t)) * 0.7f * left;
    }
    case Voice::Fall:  // a buzz that sags down an octave
      // copysign keeps just the sine's sign, which makes a square wave.
      return std::copysign(1.0f, std::sin(kTwoPi * 300.0f * std::exp2(-t / length) * t)) * 0.35f * left * left;
    case Voice::Crash:  // rubble: noise over a low rumble, dying slowly
      return (0.7f * noise.next() + 0.5f * std::sin(kTwoPi * 48.0f * t)) * std::pow(left, 2.0f);
    case Voice::Shot:
      return (0.5f * noise.next() + 0.5f * std::sin(kTwoPi * (900.0f - 600.0f * t / length) * t)) * left * left;
    case Voice::Blast:
      return noise.next() * std::pow(left, 3.0f) * (0.6f + 0.4f * std::sin(kTwoPi * 55.0f * t));
    case Voice::Thud:
      return (std::sin(kTwoPi * 140.0f * t) + 0.3f * noise.next()) * std::pow(left, 4.0f);
    case Voice::Click:
      return std::sin(kTwoPi * 2000.0f * t) * std::pow(left, 6.0f);
    case Voice::Chime:
      return (std::sin(kTwoPi * 1320.0f * t) + 0.5f * std::sin(kTwoPi * 1980.0f * t)) * 0.66f * left;
    case Voice::Jingle: {
      static constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C E G C, up the scale
      // Each note gets a quarter of the clip: at 1.2 s of 2 s, 2.4 is cut to note 2. The min keeps
      // rounding at the very end from reaching past the table.
      const int note = std::min(3, static_cast<int>(4.0f * t / length));
      return std::sin(kTwoPi * kNotes[note] * t) * (0.4f + 0.6f * left);
    }
    case Voice::Steps: {
      const float beat = std::fmod(t * 6.0f, 1.0f);  // six soft steps a second
      // Each step dies within its own beat, down to 1/256 at the middle. The clip's end plays no
      // part, so later steps are as loud as the first.
      return (std::sin(kTwoPi * 90.0f * t) + 0.2f * noise.next()) * std::pow(1.0f - beat, 8.0f) * 0.5f;
    }
    case Voice::Pop:  // a bubble: the pitch sweeps up an octave
      return std::sin(kTwoPi * (400.0f + 400.0f * t / length) * t) * left;
    case Voice::Coins: {  // two bright notes, the second higher
      const float pitch = t < 0.4f * length ? 1568.0f : 2093.0f;
      return std::sin(kTwoPi * pitch * t) * std::pow(left, 2.0f);
    }
    // Leaves the switch for the plain tone below.
    case Voice::Blip:
      break;
  }
  return std::sin(kTwoPi * 660.0f * t) * left;
}

}  // namespace

std::vector<std::int16_t> synthesizeClip(std::string_view name, float seconds, int sampleRate) {
  const int rate = std::max(sampleRate, 1);
  // The product is cut to whole samples: 0.5 s at 22050 gives 11025. Zero or negative seconds give
  // one sample.
  const std::size_t count =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::max(seconds, 0.0f) * static_cast<float>(rate)));
  // Taken from the sample count, not from seconds, so it is never zero and the voices end with the
  // last sample.
  const float length = static_cast<float>(count) / static_cast<float>(rate);
  const float fade = std::max(kFadeSeconds * static_cast<float>(rate), 1.0f);
  const Voice voice = voiceOf(name);
  // Made anew for each clip; a shared generator would make a clip depend on those built before it.
  Noise noise;
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // Zero at the first and last sample, and 1 once about 88 samples from either end at 22050. A
    // one-sample clip is therefore silent.
    const float edge = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - 1 - i) / fade});
    // The clamp keeps the conversion below within 16 bits, whatever a voice returns.
    const float value = std::clamp(sample(voice, t, length, noise) * edge * kLoudness, -1.0f, 1.0f);
    samples[i] = static_cast<std::int16_t>(value * 32767.0f);
  }
  return samples;
}

}  // namespace engine
