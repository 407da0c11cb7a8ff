/*
 * Shows a text that rises and fades, tints the meshes under body and plays a sound chosen by gain.
 * The calls show and flash set the starting state and put an age back to zero; update then
 * advances text and flash independently until each age reaches its limit. While a flash runs, lit_
 * keeps the colours to return to.
 */
#include "rig/take_feedback.h"

#include <algorithm>

#include "hubs/reference_manager.h"
#include "hubs/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/core/world.h"

namespace {
constexpr float kRise = 0.9f;         // units the text climbs
constexpr float kPopSeconds = 0.15f;  // it grows past its size and settles back
constexpr float kPopScale = 1.35f;
constexpr float kFadeFrom = 0.6f;  // of its time: from here it fades out

void playSound(engine::Ref<engine::SoundSource> SoundManager::*sound) {
  ReferenceManager* registry = ReferenceManager::instance.get();
  SoundManager* sounds = registry ? registry->soundManager.get() : nullptr;
  if (engine::SoundSource* source = sounds ? (sounds->*sound).get() : nullptr) source->play();
}
}  // namespace

void TakeFeedback::onCreate() {
  instance = this;
  if (const engine::WorldText* text = label.get()) textHome_ = text->gameObject().localPosition();
}

void TakeFeedback::show(std::string_view text, engine::Color color, bool gain) {
  if (engine::WorldText* shown = label.get()) {
    shown->text.assign(text);
    shown->color = color;
    // An earlier text may have left the label raised, so each one starts again from the home
    // position.
    shown->gameObject().setLocalPosition(textHome_);
    shown->gameObject().setActive(true);
    textAge_ = 0.0f;
  }
  flash(gain ? kGainFlash : kLossFlash);
  playSound(gain ? &SoundManager::gateTake : &SoundManager::gateMiss);
}

void TakeFeedback::flash(engine::Color color) {
  flashColor_ = color;
  const bool lit = flashAge_ < kFlashSeconds;
  flashAge_ = 0.0f;
  // Reading the materials during a flash would store tinted colours as the rest colours.
  if (lit || !body) return;  // the colours to return to are those kept at the first flash
  std::vector<engine::MeshRenderer*> meshes;
  body->getComponentsInChildren(meshes, true);
  lit_.clear();
  for (engine::MeshRenderer* mesh : meshes) lit_.push_back({mesh, mesh->material.color});
}

void TakeFeedback::update() {
  const float dt = world().clock().deltaTime;
  riseText(dt);
  fadeFlash(dt);
}

void TakeFeedback::riseText(float dt) {
  if (textAge_ >= kTextSeconds) return;
  engine::WorldText* text = label.get();
  if (!text) return;
  textAge_ += dt;
  const float t = std::min(textAge_ / kTextSeconds, 1.0f);
  // Fast at first, then slowing: at t = 0.5 the text has made 0.75 of its climb, 0.675 units.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  text->gameObject().setLocalPosition(textHome_ + engine::Vec3(0.0f, kRise * eased, 0.0f));
  // Shrinks linearly from 1.35 at age 0 through 1.175 at 0.075 s to 1 at 0.15 s.
  const float pop = textAge_ < kPopSeconds ? kPopScale - (kPopScale - 1.0f) * textAge_ / kPopSeconds : 1.0f;
  text->gameObject().setLocalScale(engine::Vec3(pop));
  // Up to t = 0.6 the ratio is 1 or more and clamps to opaque; at t = 0.8 it is 0.5.
  const float alpha = std::clamp((1.0f - t) / (1.0f - kFadeFrom), 0.0f, 1.0f);
  text->color.a = alpha;
  text->outline.a = alpha;
  if (t >= 1.0f) text->gameObject().setActive(false);
}

void TakeFeedback::fadeFlash(float dt) {
  if (flashAge_ >= kFlashSeconds) return;
  flashAge_ += dt;
  // Clamped at zero, so the frame that passes the end writes exactly the rest colour before the
  // list is cleared.
  const float strength = kFlashPeak * std::max(0.0f, 1.0f - flashAge_ / kFlashSeconds);
  for (const Lit& lit : lit_)
    if (engine::MeshRenderer* mesh = lit.mesh.get())
      mesh->material.color =
          engine::Vec4(glm::mix(engine::Vec3(lit.rest), engine::Vec3(flashColor_), strength), lit.rest.a);
  if (flashAge_ >= kFlashSeconds) lit_.clear();
}

void TakeFeedback::visitRefs(engine::RefVisitor& visit) {
  visit(label);
  visit(body);
  for (Lit& lit : lit_) visit(lit.mesh);
}
