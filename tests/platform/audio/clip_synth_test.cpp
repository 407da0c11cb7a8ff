// Synthesized clips: the length asked for, audible, repeatable, free of clicks
// at both ends, and a voice of its own for each kind of sound.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/clip_synth.h"

namespace {

using namespace engine;

// Each sample is widened to int before abs, so -32768 gives 32768 instead of overflowing 16 bits.
// An empty clip gives 0.
int peak(const std::vector<std::int16_t>& samples) {
  int loudest = 0;
  for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return loudest;
}

TEST(ClipSynth, EveryGameClipIsAudibleAsLongAsAskedAndStartsAndEndsQuietly) {
  const std::pair<const char*, float> clips[] = {
      {"bullet", 0.12f},  {"tnt", 0.8f},       {"win", 1.5f},        {"wood", 0.2f},     {"stone", 0.4f},
      {"tik", 0.08f},     {"running", 0.6f},   {"level_up", 1.0f},   {"gate_hit", 0.1f}, {"cash_pick", 0.2f},
      {"cash_add", 0.8f}, {"power_up", 0.35f}, {"power_down", 0.3f}, {"crash", 0.9f},    {"never heard of", 0.3f},
      {"tick", 0.25f},    {"gift", 0.25f},     {"sell", 0.25f},      {"drop", 0.3f},     {"merge", 0.3f},
  };
  for (const auto& [name, seconds] : clips) {
    SCOPED_TRACE(name);
    const std::vector<std::int16_t> samples = synthesizeClip(name, seconds);
    // The length is cut down to a whole sample, not rounded. The same float product is used here,
    // so a clip size computed another way can miss by one.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(seconds * kClipSampleRate));
    EXPECT_GT(peak(samples), 3000) << "audible";
    EXPECT_LT(std::abs(samples.front()), 200);
    EXPECT_LT(std::abs(samples.back()), 200);
    // A second call must match sample for sample, so any noise in a clip has to come out the same
    // on each call.
    EXPECT_EQ(samples, synthesizeClip(name, seconds)) << "the same every time";
  }
}

TEST(ClipSynth, KindsOfSoundDifferAndOddLengthsStillGiveASample) {
  // Both sides of each pair ask for 0.3 s, so a difference comes from the samples and not from the
  // length.
  EXPECT_NE(synthesizeClip("tnt", 0.3f), synthesizeClip("cash_pick", 0.3f));
  EXPECT_NE(synthesizeClip("bullet", 0.3f), synthesizeClip("wood", 0.3f));
  EXPECT_NE(synthesizeClip("power_up", 0.3f), synthesizeClip("gate_hit", 0.3f)) << "a gate taken is not a gate hit";
  EXPECT_NE(synthesizeClip("power_up", 0.3f), synthesizeClip("power_down", 0.3f));
  EXPECT_NE(synthesizeClip("crash", 0.3f), synthesizeClip("tnt", 0.3f));
  EXPECT_NE(synthesizeClip("gift", 0.3f), synthesizeClip("cash", 0.3f)) << "a gift placed is not a box bought";
  EXPECT_NE(synthesizeClip("sell", 0.3f), synthesizeClip("cash", 0.3f)) << "nor a box sold";
  // Zero, negative and tiny lengths still give one sample, which keeps front() and back() valid
  // for callers.
  for (float seconds : {0.0f, -1.0f, 1e-6f}) EXPECT_EQ(synthesizeClip("tik", seconds).size(), 1u) << seconds;
}

}  // namespace
