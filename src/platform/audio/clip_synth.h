#pragma once
// The game's sounds, synthesized from their clip names at start-up: no sound
// files. Each family of names has its own voice (a shot, a blast, a thud, a
// chime, a jingle, a pop, coins); any other name gets a short blip.
//
// Rules
//  - A clip lasts its seconds exactly (at least one sample) and the same name
//    always gives the same samples.
//  - Every clip fades in and out, so starting or cutting it never clicks.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kClipSampleRate = 22050;

std::vector<std::int16_t> synthesizeClip(std::string_view name, float seconds, int sampleRate = kClipSampleRate);

}  // namespace engine
