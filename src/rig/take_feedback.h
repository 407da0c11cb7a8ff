#pragma once
// What the player sees and hears as the rig takes a gate: a text over the rig
// ("+4 DAMAGE") that pops, rises and fades; the rig and its guns lit for a moment
// in the colour of a gain or a loss; the gain's or the loss's sound.
//
// Rules
//  - One text at a time: a gate taken while the last text still shows replaces it.
//  - The flash tints every mesh of the body towards its colour and back within
//    kFlashSeconds, then leaves each exactly as it was; a flash during a flash
//    starts again from its peak without losing the colours it will return to.

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/color.h"
#include "platform/ui/world_text.h"

class TakeFeedback final : public engine::Behaviour<TakeFeedback> {
 public:
  static inline engine::Ref<TakeFeedback> instance;  // set when created
  static constexpr float kTextSeconds = 1.1f;
  static constexpr float kFlashSeconds = 0.35f;
  static constexpr float kFlashPeak = 0.7f;  // of the way to the flash colour
  static constexpr engine::Color kGainFlash{0.55f, 1.0f, 0.55f, 1.0f};
  static constexpr engine::Color kLossFlash{1.0f, 0.25f, 0.25f, 1.0f};

  engine::Ref<engine::WorldText> label;  // over the rig's head, switched off between texts
  engine::Ref<engine::GameObject> body;  // whose meshes flash: the character with its guns

  // The text in its colour; a gain lights the body green and plays the take sound,
  // a loss lights it red and plays the miss sound.
  void show(std::string_view text, engine::Color color, bool gain);

  void onCreate() override;
  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  struct Lit {
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Vec4 rest;  // its own colour, given back when the flash ends
  };
  void flash(engine::Color color);
  void riseText(float dt);
  void fadeFlash(float dt);

  std::vector<Lit> lit_;
  engine::Color flashColor_{1.0f};
  engine::Vec3 textHome_{0.0f};
  float textAge_ = kTextSeconds;
  float flashAge_ = kFlashSeconds;
};
