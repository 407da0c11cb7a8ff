/*
 * Builds the frame's view and projection matrices, from a camera or from the player's position,
 * and converts world sizes to pixels with them. Width and height are raised to at least 1, so a
 * zero-sized window cannot divide by zero in the aspect ratio.
 */
#include "platform/render/view.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace engine {

View viewFrom(Camera& camera, int width, int height) {
  camera.pixelWidth = std::max(width, 1);
  camera.pixelHeight = std::max(height, 1);
  return {camera.viewMatrix(), camera.projectionMatrix(), camera.gameObject().position(),
          camera.gameObject().rotation()};
}

View chaseView(Vec3 player, int width, int height) {
  const Vec3 eye = player + kChaseOffset;
  const Vec3 forward = glm::normalize(player + kChaseAim - eye);
  const Vec3 right = glm::normalize(glm::cross(kUp, forward));
  const Vec3 up = glm::cross(forward, right);
  const Quat rotation = glm::quat_cast(glm::mat3(right, up, forward));
  const float aspect = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
  const Mat4 projection = glm::perspective(glm::radians(kChaseFieldOfView), aspect, 0.3f, 1000.0f);
  // The same convention as Camera::viewMatrix: +x of the view is the screen's right.
  const Mat4 pose = glm::translate(Mat4(1.0f), eye) * glm::mat4_cast(rotation);
  // The pose looks along +z but GL looks along -z, so z is flipped after the inverse.
  return {glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose), projection, eye, rotation};
}

float pixelsPerUnit(const View& view, float depth, int viewportHeight) {
  // A perspective matrix has 0 here, an orthographic one 1. At 60 degrees and 1000 pixels high, a
  // unit spans about 866 pixels at depth 1 and 87 at depth 10.
  const bool perspective = view.projection[3][3] == 0.0f;
  const float pixels = view.projection[1][1] * 0.5f * static_cast<float>(viewportHeight);
  return perspective ? pixels / std::max(depth, 1e-3f) : pixels;
}

}  // namespace engine
