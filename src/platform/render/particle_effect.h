#pragma once
// A particle effect on a scene object: plays for `duration` seconds of game time.
//
// Rules
//  - It plays each time its object is enabled (unless playOnEnable is off).
//  - A looping effect plays until stopped; disabling the object stops it silently.
//  - With deactivateWhenDone the effect switches its own object off when it
//    finishes, which is how a pooled hit effect returns to its pool.

#include "platform/core/component.h"

namespace engine {

class ParticleEffect : public Behaviour<ParticleEffect> {
 public:
  float duration = 1.0f;            // seconds of one play
  bool loop = false;                // plays until stopped
  bool playOnEnable = true;         // starts whenever the object is enabled
  bool deactivateWhenDone = false;  // switches the object off at the end of a play

  void play();  // from the start
  void stop();  // ends the play now
  bool isPlaying() const { return playing_; }
  float elapsed() const { return elapsed_; }  // seconds into the current play
  int playCount() const { return plays_; }    // plays started so far
  int stopCount() const { return stops_; }    // stop() calls so far

  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0.0f;
  int plays_ = 0;
  int stops_ = 0;
};

}  // namespace engine
