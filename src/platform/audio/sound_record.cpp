/*
 * Walks the scene tree at each render and writes one line for each play that the counts kept from
 * the previous render do not cover.
 */
#include "platform/audio/sound_record.h"

#include <cstdio>

namespace engine {

void SoundRecord::render() {
  sounds_.clear();
  for (const GameObject* root : world_.roots())
    if (!root->isTemplate()) collect(*root);
  std::unordered_map<const SoundSource*, int> now;
  for (const SoundSource* sound : sounds_) {
    const auto last = plays_.find(sound);
    // Sources are keyed by address, so a count below the remembered one is taken as a different
    // source and starts from 0. With 2 remembered and 5 now, three lines follow.
    const int before = last == plays_.end() || last->second > sound->playCount() ? 0 : last->second;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", world_.clock().time);
    for (int play = before; play < sound->playCount(); ++play) out_ << seconds << ' ' << sound->clip << '\n';
    now.emplace(sound, sound->playCount());
  }
  // Replacing the whole map drops sources no longer in the scene.
  plays_ = std::move(now);
  out_.flush();
}

void SoundRecord::collect(const GameObject& object) {
  if (const SoundSource* sound = object.getComponent<SoundSource>()) sounds_.push_back(sound);
  for (const GameObject* child : object.children()) collect(*child);
}

}  // namespace engine
