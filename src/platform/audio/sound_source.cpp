#include "platform/audio/sound_source.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/world.h"

#include <cmath>

namespace engine {

void SoundSource::play() {
  ++plays_;
  playing_ = true;
  position_ = 0.0f;
}

void SoundSource::stop() {
  ++stops_;
  playing_ = false;
}

bool SoundSource::isAudible() const { return playing_ && !AudioListener::paused(); }

// Sound runs in real time: slowing the game does not stretch a clip.
void SoundSource::update() {
  if (!playing_ || AudioListener::paused()) return;
  position_ += world().clock().unscaledDeltaTime;
  if (position_ < length) return;
  if (loop)
    position_ = length > 0.0f ? std::fmod(position_, length) : 0.0f;
  else
    playing_ = false;
}

void SoundSource::onDisable() { playing_ = false; }

}  // namespace engine
