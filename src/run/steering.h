#pragma once
// The steering step shared by both steering behaviours: one frame of horizontal
// input turned into a move of the object's world x, held inside its bounds.

namespace engine {
class GameObject;
class Input;
}

struct SteeringBounds {
  float minClampX = -0.8f;
  float maxClampX = 0.8f;
};

// The horizontal input of this frame: the first touch's movement in percent of
// the screen width, else the "Horizontal" axis, replaced by "Mouse X" × inputSpeed
// while the primary mouse button is held.
float horizontalInput(const engine::Input& input, float inputSpeed);

// x += inputSpeed × h × frame time, then x is clamped to the bounds.
void moveSideways(engine::GameObject& object, float h, float inputSpeed, float deltaTime,
                  SteeringBounds bounds);

// The bounds for a number of active guns (narrower with more guns).
SteeringBounds boundsForGuns(int activeGuns);
