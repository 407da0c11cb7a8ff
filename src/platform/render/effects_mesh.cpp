/*
 * Builds trail ribbons and burst sparks as coloured triangles in one shared vertex list. Trails
 * carry state between frames: addTrails finds the object's stored path, records the head into it,
 * then turns it into a ribbon. Bursts keep none and are worked out afresh from seed and progress.
 * Both add methods append, so the list has to be cleared before each new frame.
 */
#include "platform/render/effects_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinStep = 0.05f;  // world units a head moves before a new point is kept
const Vec4 kSparkHot{1.0f, 0.78f, 0.15f, 1.0f};
const Vec4 kSparkCool{0.95f, 0.3f, 0.08f, 1.0f};

std::uint32_t mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  return x ^ (x >> 16);
}

// Uses the low 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both ends
// possible.
float unit(std::uint32_t bits) { return static_cast<float>(bits & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

void quad(std::vector<ColorVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 ca, Vec4 cb) {
  for (const auto& [p, col] : {std::pair{a, ca}, {b, ca}, {c, cb}, {a, ca}, {c, cb}, {d, cb}})
    out.push_back({p, Vec2(0.0f), col});
}

}  // namespace

// The reference points into paths_, and a later call may grow that vector and move it, so finish
// with one path before asking for the next.
EffectsMesh::Path& EffectsMesh::pathOf(ObjectId id) {
  for (Path& path : paths_)
    if (path.id == id) return path;
  paths_.push_back({});
  paths_.back().id = id;
  return paths_.back();
}

void EffectsMesh::addTrails(const std::vector<TrailDraw>& trails, const View& view, double gameTime) {
  for (Path& path : paths_) path.seen = false;
  for (const TrailDraw& draw : trails) {
    Path& path = pathOf(draw.id);
    path.seen = true;
    record(path, draw.position, gameTime, draw.trail->time);
    ribbon(path, *draw.trail, draw.position, gameTime, view);
  }
  std::erase_if(paths_, [](const Path& path) { return !path.seen; });
}

void EffectsMesh::record(Path& path, Vec3 head, double time, float keep) {
  while (path.count > 0 && time - path.times[path.count - 1] > keep) --path.count;
  // A resting object adds no points, so its path ages away until the count is 0, and then the head
  // is stored afresh.
  if (path.count > 0 && glm::distance(path.points[0], head) < kMinStep) return;
  // Shifts from the old end so no point is overwritten before it is copied. With all 16 slots
  // full, i starts at 15 and the oldest point drops out.
  for (int i = std::min(path.count, kTrailPoints - 1); i > 0; --i) {
    path.points[i] = path.points[i - 1];
    path.times[i] = path.times[i - 1];
  }
  path.points[0] = head;
  path.times[0] = time;
  path.count = std::min(path.count + 1, kTrailPoints);
}

void EffectsMesh::ribbon(const Path& path, const Trail& trail, Vec3 head, double time, const View& view) {
  const float keep = std::max(trail.time, 1e-3f);
  Vec3 previous = head;
  float previousAge = 0.0f;
  for (int i = 0; i < path.count; ++i) {
    const Vec3 point = path.points[i];
    const float age = std::min(static_cast<float>(time - path.times[i]) / keep, 1.0f);
    const Vec3 along = point - previous;
    if (glm::length(along) > 1e-5f) {
      Vec3 side = glm::cross(along, view.eye - previous);
      // At right angles to both the path and the line of sight. Half a unit to each side makes the
      // ribbon exactly w0 or w1 wide.
      if (glm::length(side) > 1e-6f) side = glm::normalize(side) * 0.5f;
      const float w0 = trail.width * (1.0f - previousAge), w1 = trail.width * (1.0f - age);
      Vec4 c0 = trail.colour, c1 = trail.colour;
      c0.a *= 1.0f - previousAge;
      c1.a *= 1.0f - age;
      quad(vertices_, previous - side * w0, previous + side * w0, point + side * w1, point - side * w1, c0, c1);
    }
    previous = point;
    previousAge = age;
  }
}

void EffectsMesh::addBursts(const std::vector<BurstDraw>& bursts, const View& view) {
  for (const BurstDraw& burst : bursts) {
    const float reach = 1.5f * std::max(burst.scale, 0.3f);
    const float fade = 1.0f - burst.progress;
    for (int i = 0; i < kSparks; ++i) {
      const std::uint32_t bits = mix(burst.seed * 131u + static_cast<std::uint32_t>(i));
      const float yaw = unit(bits) * 6.2831853f, pitch = unit(mix(bits)) * 1.4f;
      const Vec3 direction(std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch));
      // The square root makes sparks start fast and slow down: at progress 0.25 they have covered
      // half their way.
      const float travel = reach * (0.5f + 0.5f * unit(mix(bits + 7u))) * std::sqrt(burst.progress);
      Vec4 color = glm::mix(kSparkHot, kSparkCool, burst.progress);
      color.a = fade;
      billboard(burst.position + direction * travel, 0.05f * reach * fade + 0.01f, color, view);
    }
  }
}

void EffectsMesh::billboard(Vec3 centre, float halfSize, Vec4 color, const View& view) {
  const Vec3 right = view.rotation * kRight * halfSize, up = view.rotation * kUp * halfSize;
  quad(vertices_, centre - right - up, centre + right - up, centre + right + up, centre - right + up, color, color);
}

}  // namespace engine
