#pragma once
// A written record of what the game plays: one line "<seconds> <clip>" each time
// a sound source starts, so a run with no sound device (a virtual display) can
// still be checked for its sounds.
//
// Rules
//  - A start is a play() since the last frame: a clip restarted while it plays
//    counts again. Seconds are the World's game time, to the millisecond.
//  - SoundRecord is a System (its render step); the stream outlives it.

#include <ostream>
#include <unordered_map>
#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/core/world.h"

namespace engine {

class SoundRecord : public System {
 public:
  SoundRecord(const World& world, std::ostream& out) : world_(world), out_(out) {}

  void render() override;  // writes the sources started since the last frame

 private:
  void collect(const GameObject& object);

  const World& world_;
  std::ostream& out_;
  std::vector<const SoundSource*> sounds_;
  std::unordered_map<const SoundSource*, int> plays_;  // each live source's play count at the last frame
};

}  // namespace engine
