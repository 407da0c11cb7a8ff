/*
 * Registers the engine's own systems and then the front end's with the World, and keeps in added_
 * what it registered, so the destructor takes out exactly those.
 */
#include "app/frame_systems.h"

#include "app/engine.h"
#include "platform/audio/openal_output.h"
#include "platform/render/renderer.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/pause_screen.h"
#include "platform/ui/ui_clicks.h"

namespace engine {

FrameSystems::FrameSystems(Engine& engine, const FrontEnd& frontEnd) : world_(engine.world) {
  add(&engine.physics);
  add(&engine.frameSaves);
  add(&engine.tweens);
  add(&engine.ads);
  add(&engine.input);
  add(frontEnd.clicks);
  add(frontEnd.adOverlay);
  add(frontEnd.pause);
  add(frontEnd.renderer);
  add(frontEnd.audio);
}

FrameSystems::~FrameSystems() {
  for (auto system = added_.rbegin(); system != added_.rend(); ++system) world_.removeSystem(**system);
}

void FrameSystems::add(System* system) {
  // A null part is neither added nor remembered, so the destructor has no null to dereference.
  if (!system) return;
  world_.addSystem(*system);
  added_.push_back(system);
}

}  // namespace engine
