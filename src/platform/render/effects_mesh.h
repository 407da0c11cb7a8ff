#pragma once
// Trails and particle bursts as camera-facing triangles, rebuilt every frame.
//
// Rules
//  - A trail remembers where its object has been for the trail's `time`
//    seconds of game time and draws a ribbon from its head (full width) to its
//    tail (no width), fading out. A trail not drawn in a frame forgets its path.
//  - A burst throws a fixed set of sparks out from its point as it plays; the
//    same object always throws them the same way.
//  - Storage is kept between frames: a steady scene builds without allocating.

#include <array>
#include <vector>

#include "platform/render/color_vertex.h"
#include "platform/render/draw_list.h"

namespace engine {

class EffectsMesh {
 public:
  static constexpr int kTrailPoints = 16;
  static constexpr int kSparks = 10;

  void clear() { vertices_.clear(); }
  void addTrails(const std::vector<TrailDraw>& trails, const View& view, double gameTime);
  void addBursts(const std::vector<BurstDraw>& bursts, const View& view);
  const std::vector<ColorVertex>& vertices() const { return vertices_; }
  std::size_t remembered() const { return paths_.size(); }  // trails with a path

 private:
  struct Path {
    ObjectId id;
    std::array<Vec3, kTrailPoints> points;  // newest first
    std::array<double, kTrailPoints> times;
    int count = 0;
    bool seen = false;
  };

  Path& pathOf(ObjectId id);
  void record(Path& path, Vec3 head, double time, float keep);
  void ribbon(const Path& path, const Trail& trail, Vec3 head, double time, const View& view);
  void billboard(Vec3 centre, float halfSize, Vec4 color, const View& view);

  std::vector<Path> paths_;
  std::vector<ColorVertex> vertices_;
};

}  // namespace engine
