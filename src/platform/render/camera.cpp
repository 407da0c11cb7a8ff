#include "platform/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/world.h"

namespace engine {

namespace {

constexpr float kMinDepth = 1e-6f;  // keeps a point in the camera's plane off a division by 0

// Half the view's width and height at a distance in front of the camera.
Vec2 halfExtentsAt(const Camera& camera, float depth) {
  const float halfHeight =
      camera.orthographic ? camera.orthographicSize : depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

// The first tagged object usually holds it; the full search (which allocates) is
// only for scenes with several tagged objects.
Camera* Camera::main(const World& world) {
  auto live = [](const GameObject* object) -> Camera* {
    Camera* camera = object ? object->getComponent<Camera>() : nullptr;
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
  };
  if (Camera* first = live(world.findWithTag(kMainTag))) return first;
  for (GameObject* object : world.findAllWithTag(kMainTag))
    if (Camera* camera = live(object)) return camera;
  return nullptr;
}

float Camera::aspect() const {
  return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  const Vec2 ndc(2.0f * screen.x / static_cast<float>(std::max(pixelWidth, 1)) - 1.0f,
                 2.0f * screen.y / static_cast<float>(std::max(pixelHeight, 1)) - 1.0f);
  const Vec2 half = halfExtentsAt(*this, screen.z);
  const Vec3 local(ndc.x * half.x, ndc.y * half.y, screen.z);
  return gameObject().position() + gameObject().rotation() * local;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Vec3 local = glm::inverse(gameObject().rotation()) * (world - gameObject().position());
  float depth = local.z;
  if (std::abs(depth) < kMinDepth) depth = depth < 0.0f ? -kMinDepth : kMinDepth;
  const Vec2 half = halfExtentsAt(*this, depth);
  const Vec2 ndc(local.x / half.x, local.y / half.y);
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth),
          (ndc.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight), local.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  const Vec3 origin = screenToWorldPoint(Vec3(screen, nearClipPlane));
  const Vec3 direction = orthographic ? gameObject().forward() : glm::normalize(origin - gameObject().position());
  return {origin, direction};
}

// The camera's frame with z flipped: GL views look down -z, our cameras along +z.
Mat4 Camera::viewMatrix() const {
  const Mat4 pose = glm::translate(Mat4(1.0f), gameObject().position()) * glm::mat4_cast(gameObject().rotation());
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
  if (!orthographic) return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
  const Vec2 half = halfExtentsAt(*this, 0.0f);
  return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

}  // namespace engine
