#pragma once
// Vector and rotation types of the engine layer, and the Euler-angle convention.
//
// Euler angles are in degrees and applied Z first, then X, then Y (roll, pitch,
// yaw), the usual convention of component engines: a rotation of (0, 90, 0)
// turns the forward axis +Z towards +X.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

Quat quatFromEuler(Vec3 degrees);  // Z, then X, then Y
Vec3 eulerFromQuat(Quat q);        // each angle in [0, 360)
Quat identityQuat();

}  // namespace engine
