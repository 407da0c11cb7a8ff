#pragma once
// The tweens of scene-object properties (position, rotation, scale, jumps) and
// the delayed calls, which move nothing.

#include <cstdint>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/tween/tween_lane.h"

namespace engine {

enum class TweenKind : std::uint8_t {
  PositionZ,
  Position,
  LocalPosition,
  Rotation,
  Scale,
  Jump,
  Call,
};

struct PropertyMotion {
  TweenKind kind = TweenKind::Call;
  GameObject* target = nullptr;  // null for a call; the tweens die before it goes
  Vec3 end{0.0f};                // as asked: position, Euler angles or scale
  float jumpHeight = 0.0f;
  int jumps = 0;
  Vec3 from{0.0f}, to{0.0f};
  Quat fromRotation = identityQuat(), toRotation = identityQuat();
};

class PropertyLane final : public TweenLane {
 public:
  std::uint32_t add(TweenTiming timing, PropertyMotion motion, bool duringPass);

 private:
  void begin(std::size_t i) override;
  void addLoop(std::size_t i) override;
  void apply() override;
  void moveMotion(std::size_t from, std::size_t to) override { motions_[to] = motions_[from]; }
  void keepMotions(std::size_t count) override { motions_.resize(count); }
  void takePending(std::size_t index) override { motions_.push_back(waiting_[index]); }
  void dropPending() override { waiting_.clear(); }

  std::vector<PropertyMotion> motions_, waiting_;  // waiting: made during a pass
};

}  // namespace engine
