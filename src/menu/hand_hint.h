#pragma once
// The hand that teaches the menu: it slides from one box to another the way a
// finger would drag it, first to merge two boxes of one level, then to drop a
// box on the gun slot, each until the player has done it once (MergeTutorial,
// Tutorial in the store).
//
// Rules
//  - The merge comes first: while MergeTutorial is 0 and two grid boxes share
//    a level, the hand goes from the second of the lowest such pair to the first.
//  - Then, while Tutorial is 0 and the gun slot is empty, from the best grid box
//    the slot takes to the slot.
//  - The hand is hidden while a box is being dragged and when there is nothing
//    to teach; the stroke starts again from its box whenever the lesson changes.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class CellData;

class HandHint : public engine::Behaviour<HandHint> {
 public:
  static constexpr float kStrokeSeconds = 1.0f;  // from the box to where it goes
  static constexpr float kRestSeconds = 0.5f;    // at the end, before the next stroke
  static constexpr float kAbove = -0.05f;        // nearer the camera than the boxes

  engine::Ref<engine::GameObject> hand;  // the picture, with its fingertip at its origin

  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  struct Lesson {
    const CellData* from = nullptr;
    const CellData* to = nullptr;
  };
  Lesson lesson() const;
  void show(bool shown);

  Lesson shown_;
  float phase_ = 0.0f;  // seconds into the current stroke and rest
};
