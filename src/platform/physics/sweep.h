#pragma once
// Sweeps of two shapes over one physics step: whether they touch at some moment
// of the step, when they first do, and whether they still do at its end.
//
// Rules
//  - Each shape moves in a straight line from its centre at the start of the step
//    to its centre now, keeping its present orientation and size.
//  - A sphere (or a point: a sphere of no radius) against a box or another sphere
//    gets its exact first touch, in closed form. Other pairs are sampled closer than the two shapes
//    are thick, so a pass through the whole of a thin volume always lands one
//    inside it; against a box, only the part of the step in which the other shape
//    can reach the box is sampled.

#include "platform/physics/shape.h"

namespace engine {

struct Motion {
  Vec3 from;         // its centre at the start of the step
  const Shape& now;  // at its end
  bool fresh;        // joined during the step: its start pose has not been tested yet
};

struct SweepHit {
  bool touched = false;
  float time = 0.0f;   // first touch, 0 (start of the step) to 1 (its end)
  bool atEnd = false;  // still touching at the end
};

SweepHit sweep(const Motion& a, const Motion& b);

}  // namespace engine
