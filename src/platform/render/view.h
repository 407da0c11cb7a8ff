#pragma once
// Where the renderer looks from this frame: a scene camera, or, in a scene
// without one, a chase view behind and above the player.

#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace engine {

struct View {
  Mat4 view{1.0f};                        // world to view space (GL convention)
  Mat4 projection{1.0f};                  // view to clip space
  Vec3 eye{0.0f};                         // the viewer's world position
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the viewer's world rotation; labels turn to it
  Vec3 forward() const { return rotation * kForward; }
};

inline constexpr Vec3 kChaseOffset{0.0f, 6.0f, -7.0f};  // from the player to the eye
inline constexpr Vec3 kChaseAim{0.0f, 0.0f, 7.0f};      // from the player to the point looked at
inline constexpr float kChaseFieldOfView = 60.0f;

View viewFrom(Camera& camera, int width, int height);  // sizes the camera's viewport too
View chaseView(Vec3 player, int width, int height);    // behind and above the player
// Screen pixels one world unit spans at a depth in front of the viewer (the same at any depth when orthographic).
float pixelsPerUnit(const View& view, float depth, int viewportHeight);

}  // namespace engine
