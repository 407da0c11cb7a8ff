#pragma once
// A sound source on a scene object: one clip, played on command.
//
// Rules
//  - play() restarts the clip from its beginning, also while it is playing.
//  - A clip that does not loop stops by itself once `length` seconds of real time
//    have passed; while the audio is paused (AudioListener) it does not advance.
//  - The counts make every play and stop observable to tests.

#include <string>

#include "platform/core/component.h"

namespace engine {

class SoundSource : public Behaviour<SoundSource> {
 public:
  std::string clip;     // name of the synthesized clip this source plays
  float length = 0.5f;  // seconds of the clip
  bool loop = false;    // plays until stopped

  void play();                                  // from the start
  void stop();                                  // silent until the next play
  bool isPlaying() const { return playing_; }   // started and not yet finished or stopped
  bool isAudible() const;                       // playing and the audio is not paused
  float position() const { return position_; }  // seconds into the clip
  int playCount() const { return plays_; }      // play() calls so far
  int stopCount() const { return stops_; }      // stop() calls so far

  void update() override;
  void onDisable() override;

 private:
  bool playing_ = false;
  float position_ = 0.0f;
  int plays_ = 0;
  int stops_ = 0;
};

}  // namespace engine
