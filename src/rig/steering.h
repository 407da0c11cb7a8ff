#pragma once
// The steering step shared by both steering behaviours: one frame of horizontal
// input turned into a move of the object's world x, held inside its bounds.

namespace engine {
class GameObject;
class Input;
}  // namespace engine

// Pointer and touch movements are distances moved this frame, not rates: they
// are scaled by the frame time of 60 fps, so the same drag moves the rig the same
// distance at any frame rate. The keyboard axis is a rate and keeps the real one.
inline constexpr float kDragFrameSeconds = 1.0f / 60.0f;

struct SteeringInput {
  float h = 0.0f;
  bool drag = false;  // from a touch or the mouse: a distance this frame
};

struct SteeringBounds {
  float minClampX = -0.8f;
  float maxClampX = 0.8f;
};

// The horizontal input of this frame: the first touch's movement in percent of
// the screen width, else the "Horizontal" axis, replaced by "Mouse X" × inputSpeed
// while the primary mouse button is held.
SteeringInput horizontalInput(const engine::Input& input, float inputSpeed);

// x += inputSpeed × h × frame time (kDragFrameSeconds for a drag, else deltaTime),
// then x is clamped to the bounds.
void moveSideways(engine::GameObject& object, SteeringInput input, float inputSpeed, float deltaTime,
                  SteeringBounds bounds);

// The bounds for a number of active guns (narrower with more guns).
SteeringBounds boundsForGuns(int activeGuns);
