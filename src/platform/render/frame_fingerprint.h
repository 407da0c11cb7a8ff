#pragma once
// Tells a frame that would draw exactly what the screen already shows from one
// that differs, so a still screen is neither drawn nor presented again.
//
// Rules
//  - The fingerprint covers everything the renderer reads: the view, every mesh,
//    label, trail and burst of the draw list, every widget with its text, picture
//    and fill, the window's size and the veil of a scene's fade-in.
//  - A trail fades with game time even where its object stands still, so a frame
//    with trails is never the same as the last.
//  - changed() is asked once a frame; the frame it says to draw is the one it
//    compares the next frames with. After forget() the next frame is drawn
//    whatever it holds (the window lost its picture).

#include <cstdint>

#include "platform/render/draw_list.h"

namespace engine {

// What a frame draws besides its draw list.
struct FrameContext {
  int windowWidth = 0, windowHeight = 0;
  float veil = 0.0f;      // how dark the fade-in still is, 0 when gone
  double gameTime = 0.0;  // the clock trails age by
  unsigned layers = 0;    // the renderer's layers that are on, a bit each
};

class FrameFingerprint {
 public:
  bool changed(const DrawList& list, const FrameContext& frame);  // true: draw and present this frame
  void forget() { known_ = false; }

  static std::uint64_t of(const DrawList& list, const FrameContext& frame);

 private:
  std::uint64_t presented_ = 0;
  bool known_ = false;
};

}  // namespace engine
