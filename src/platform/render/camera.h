#pragma once
// A camera: where the world is seen from and how it maps onto the screen.
//
// Rules
//  - The camera looks along its object's forward axis (+z), up is its +y; its
//    object's scale is ignored.
//  - Screen points are in pixels from the bottom-left corner of the viewport, with
//    z the distance in world units in front of the camera along its forward axis.
//  - The main camera is the enabled Camera on the active object tagged "MainCamera".
//  - The view and projection matrices use the GL convention (the view looks down
//    -z, clip depth -1..1) for the renderer.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera final : public Behaviour<Camera> {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, in degrees (perspective)
  float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  int pixelWidth = 540;  // viewport size
  int pixelHeight = 960;

  static Camera* main(const World& world);  // the main camera, or null

  float aspect() const;                        // width / height of the viewport
  Vec3 screenToWorldPoint(Vec3 screen) const;  // (x, y) pixels at depth z to a world point
  Vec3 worldToScreenPoint(Vec3 world) const;   // a world point to (x, y) pixels and depth z
  Ray screenPointToRay(Vec2 screen) const;     // from the near plane through the pixel
  Mat4 viewMatrix() const;                     // world to view space
  Mat4 projectionMatrix() const;               // view space to clip space
};

}  // namespace engine
