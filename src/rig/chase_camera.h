#pragma once
// The level's camera, behind and above the rig on a child of it: it keeps the
// rig's run exactly but follows its steering late, so a hard drag carries the
// rig across the screen before the view catches up; a break or a blast shakes it.
//
// Rules
//  - At rest it looks from the chase offset at the chase aim (platform/render/view.h).
//  - Its x eases towards kFollow of the rig's over about kLagSeconds, and never
//    falls more than kMostLag behind: the rig crosses the screen as it steers,
//    stays well inside the frame, and the road's far edge stays out of it.
//  - A shake decays to nothing over its seconds; a weaker shake asked for during
//    a stronger one does not cut it short.
//  - The shake is a fixed wobble, not a random one: it draws nothing from the
//    shared generator, so a seeded run plays the same.

#include "platform/core/component.h"
#include "platform/core/ref.h"

struct CameraShake {
  float strength = 0.0f;  // world units at its start
  float seconds = 0.0f;
};

class ChaseCamera final : public engine::Behaviour<ChaseCamera> {
 public:
  static inline engine::Ref<ChaseCamera> instance;  // set when created
  static constexpr float kLagSeconds = 0.3f;        // time constant of the sideways follow
  static constexpr float kFollow = 0.6f;            // of the rig's x, where the view comes to rest
  static constexpr float kMostLag = 0.9f;           // world units between the view's x and the rig's
  static constexpr CameraShake kWallBreak{0.12f, 0.25f};
  static constexpr CameraShake kTowerFall{0.3f, 0.5f};
  static constexpr CameraShake kBlast{0.25f, 0.4f};

  void shake(CameraShake shake);

  void onCreate() override;
  void start() override;  // straight behind the rig
  void update() override;

 private:
  void place();

  float x_ = 0.0f;  // the view's world x
  CameraShake shake_;
  float shakeAge_ = 0.0f;
};

// Shakes the level's camera, when there is one.
void shakeCamera(CameraShake shake);
