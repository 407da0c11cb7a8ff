#include "platform/core/math.h"

#include <cmath>

namespace engine {

namespace {

float wrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 359.9995f) a = 0.0f;
  return a;
}

}  // namespace

Quat identityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// A turn about an axis at zero is the identity and is left out: a turn about one
// axis, the usual case (a limb's swing, a pickup's spin), costs one sine and cosine.
Quat quatFromEuler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  Quat q = identityQuat();
  bool turned = false;
  auto turn = [&](float angle, Vec3 axis) {
    if (angle == 0.0f) return;
    q = turned ? q * glm::angleAxis(angle, axis) : glm::angleAxis(angle, axis);
    turned = true;
  };
  turn(r.y, kUp);
  turn(r.x, kRight);
  turn(r.z, kForward);
  return q;
}

Vec3 eulerFromQuat(Quat q) {
  // Rotation matrix of R = Ry * Rx * Rz; m[col][row] in glm.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

}  // namespace engine
