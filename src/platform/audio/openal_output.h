#pragma once
// Sound output through OpenAL: plays what the World's SoundSources are told to
// play, with clips synthesized on first use (see clip_synth.h).
//
// Rules
//  - open() finds the default output device. Without one the game stays silent:
//    one log line, never a failure.
//  - After each frame (it is a System; its render step) every live SoundSource
//    is matched to a voice: a new play() restarts the clip, a stop or an end
//    silences it; the audio pause (AudioListener) mutes everything.
//  - At most kVoices sources sound at once; later ones stay silent.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlOutput : public System {
 public:
  static constexpr std::size_t kVoices = 32;

  OpenAlOutput(const World& world, Log& log) : world_(world), log_(log) {}
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  bool open();             // false, after one log line, when there is no output device
  void render() override;  // brings the voices in line with the sources

 private:
  struct Voice {
    ObjectId owner;
    unsigned source = 0;
    int plays = 0;
    int stops = 0;
    bool seen = false;
  };

  void collect(const GameObject& object);
  void follow(const SoundSource& sound);
  Voice* voiceOf(const SoundSource& sound);
  unsigned bufferOf(const SoundSource& sound);

  const World& world_;
  Log& log_;
  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  std::vector<Voice> voices_;
  std::vector<unsigned> freeSources_;
  std::vector<const SoundSource*> sounds_;
  std::map<std::string, unsigned, std::less<>> buffers_;
};

}  // namespace engine
