#pragma once
// The finish of a track: the rig entering it completes the mission.

#include "platform/core/component.h"

class FinishPoint : public engine::Behaviour<FinishPoint> {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};
