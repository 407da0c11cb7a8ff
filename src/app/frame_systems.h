#pragma once
// Every System of the program joins the World here, in the one order that each
// frame hook (System in platform/core/world.h) runs them in, and leaves it again,
// last first, when the FrameSystems goes. Each runner (headless, window, browser)
// makes one for its run and hands it the parts of its front end; a front end
// without a part leaves it null.
//
// The order, hook by hook:
//  - frameStart: the store's frame saves open the frame first, so the saves of every
//    later system's frame start wait for its end too; then input takes this frame's
//    pointer and keys, then the clicks press the control a click ended on, then the
//    ad overlay's close control, then the pause card's tap;
//  - physicsStep: physics alone, added first of all;
//  - timers: tweens and delayed calls, then the ad network's timers, then the ad
//    overlay following the network, then the pause following its reasons;
//  - render, after the frame's destructions and loads: the renderer draws, then the
//    audio output brings its voices in line with the sound sources;
//  - frameEnd: the store's one write of the frame.
// The one System that joins elsewhere is the ad manager of a scene
// (services/mediation_manager): a scene object, it adds itself while it lives, for
// its sceneUnloading hook.

#include <vector>

namespace engine {

class AdOverlay;
class Engine;
class OpenAlOutput;
class PauseScreen;
class Renderer;
class System;
class UiClicks;
class World;

struct FrontEnd {
  UiClicks* clicks = nullptr;      // pointer clicks press controls
  AdOverlay* adOverlay = nullptr;  // draws the ads and takes their close clicks
  PauseScreen* pause = nullptr;    // pauses the game in the background and under ads
  Renderer* renderer = nullptr;    // draws the frame
  OpenAlOutput* audio = nullptr;   // plays the sound sources
};

class FrameSystems {
 public:
  FrameSystems(Engine& engine, const FrontEnd& frontEnd);
  ~FrameSystems();
  FrameSystems(const FrameSystems&) = delete;
  FrameSystems& operator=(const FrameSystems&) = delete;

 private:
  void add(System* system);

  World& world_;
  std::vector<System*> added_;
};

}  // namespace engine
