#pragma once
// The behaviour at the root of every level layout: where the rig starts, where
// the track ends and what the layout pays before the reward multiplier.

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class Level : public engine::Behaviour<Level> {
 public:
  static inline int AddGunOnBullet = 0;  // absorbed bullets per added gun; 6 once a layout starts

  engine::Ref<engine::GameObject> spawnPosition;  // the rig is put at its world position
  engine::Ref<engine::GameObject> lastPoint;      // the end of the track the rig runs to
  int currentLevelCashReward = 0;
  int currentLevelDiamondReward = 0;
  int currentLevelGiftReward = 0;
  std::string signature;  // the layout's pieces in the order met, one letter each ("PCWZ...X")

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
