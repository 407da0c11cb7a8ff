/*
 * Checks and builds a strip that moves the rig along the track. The check covers the ranges and
 * names that the build then reads without testing again. The build makes a trigger volume with a
 * painted strip, adds a child object as the destination marker, and hands the marker and speed to
 * ChangePlayerSpeed.
 */
#include "scenes/prefabs/speed_zone_kind.h"

#include "scenes/prefabs/track_shapes.h"
#include "track/change_player_speed.h"

namespace {

constexpr float kWidth = 6.0f;       // across the whole track
constexpr float kArrowEvery = 2.5f;  // z between the chevrons painted on the road
const engine::Vec4 kStrip{0.3f, 0.6f, 1.0f, 0.5f};
const engine::Vec4 kFaster{0.3f, 1.0f, 0.5f, 1.0f};
const engine::Vec4 kSlower{1.0f, 0.35f, 0.3f, 1.0f};

// Chevrons along the zone pointing the way it pushes the rig: green ahead, red back.
void arrows(engine::World& world, engine::GameObject& zone, float length, bool forward) {
  const float direction = forward ? 1.0f : -1.0f;
  // Starts half a gap inside the zone. A length of 12 gives z -4.75, -2.25, 0.25, 2.75 and 5.25; a
  // length of 1.25 or less gets no chevron.
  for (float z = -length / 2.0f + kArrowEvery / 2.0f; z < length / 2.0f; z += kArrowEvery)
    for (const float side : {-1.0f, 1.0f}) {
      engine::GameObject& stroke = makeShape(world, zone, "Arrow", engine::Mesh::Cube, {side * 0.45f, 0.03f, z},
                                             {1.2f, 0.02f, 0.35f}, forward ? kFaster : kSlower);
      // The two sides turn opposite ways to form the point, and direction flips both to reverse
      // it.
      stroke.setLocalEulerAngles({0.0f, side * direction * 35.0f, 0.0f});
    }
}

void check(const engine::ContentNode& object) {
  readNumberAtLeast(object, "length", 0.1f);
  readChoice(object, "movementType", {"Forward", "Backward"});
  // Has no lower bound, since a negative value is a valid place behind the zone.
  object.number("endPoint");
  readNumberAtLeast(object, "time", 0.1f);
}

void build(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  const engine::ContentNode& values = placed.values;
  const float length = values.number("length");
  engine::GameObject& zone = placeOnLayout(world, layout, "SpeedZone", placed.position);
  makeTriggerVolume(zone, {kWidth, 3.0f, length});
  makeShape(world, zone, "Strip", engine::Mesh::Cube, {0.0f, 0.01f, 0.0f}, {kWidth, 0.02f, length}, kStrip);
  engine::GameObject& end = world.create("endPoint", &zone);
  // Local to the zone: a zone at z 60 with endPoint 20 puts the marker at z 80 on the layout.
  end.setLocalPosition({0.0f, 0.0f, values.number("endPoint")});
  ChangePlayerSpeed& change = zone.addComponent<ChangePlayerSpeed>();
  // The index is cast straight to the enum, so the order of names here must match the order of
  // MovementType.
  change.movementType = static_cast<MovementType>(readChoice(values, "movementType", {"Forward", "Backward"}));
  arrows(world, zone, length, change.movementType == MovementType::Forward);
  change.endPoint = end;
  change.time = values.number("time");
}

}  // namespace

LevelKind speedZoneKind() { return {check, build}; }
