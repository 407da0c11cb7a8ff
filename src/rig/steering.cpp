/*
 * Turns one frame of input into a bounded step along x. horizontalInput picks a single source,
 * touch before mouse before axis, and its drag flag tells moveSideways which time step to use.
 */
#include "rig/steering.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/input/input.h"

SteeringInput horizontalInput(const engine::Input& input, float inputSpeed) {
  if (input.touchCount() > 0) {
    const float percent = static_cast<float>(input.screenWidth()) * 0.01f;
    // On a screen 1080 wide, a touch that moved 54 gives 54 / 10.8 = 5. A width of zero yields 0
    // instead of a division by zero.
    return {percent > 0.0f ? input.touch(0).deltaPosition.x / percent : 0.0f, true};
  }
  if (input.mouseButton()) return {input.axis("Mouse X") * inputSpeed, true};
  return {input.axis("Horizontal"), false};
}

void moveSideways(engine::GameObject& object, SteeringInput input, float inputSpeed, float deltaTime,
                  SteeringBounds bounds) {
  const float seconds = input.drag ? kDragFrameSeconds : deltaTime;
  engine::Vec3 position = object.position();
  position.x = std::clamp(position.x + inputSpeed * input.h * seconds, bounds.minClampX, bounds.maxClampX);
  object.setPosition(position);
}

SteeringBounds boundsForGuns(int activeGuns) {
  switch (activeGuns) {
    case 2:
      return {-0.8f, 0.85f};
    case 3:
      return {-0.75f, 0.75f};
    case 4:
      return {-0.75f, 0.7f};
    case 5:
      return {-0.7f, 0.7f};
    case 6:
      return {-0.6f, 0.65f};
    case 7:
      return {-0.6f, 0.6f};
    default:
      // Covers 0 and 1 guns as well as 8 or more.
      return {-0.8f, 0.8f};
  }
}
