#pragma once
// The tower at the end of some tracks: its counter is the design value times
// the newest gun's number. Shot down, its top goes and its base falls apart;
// the rig reaching it completes the level.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class WorldText;
}

class Tower : public engine::Behaviour<Tower> {
 public:
  engine::Ref<engine::WorldText> totalCountText;  // shows the counter
  float totalCount = 10.0f;                       // base counter, multiplied at start

  void updateText();  // collapses at 0 or less, then writes the counter

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void collapse();
};
