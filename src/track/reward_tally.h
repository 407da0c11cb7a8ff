#pragma once
// The level-complete panel's rewards, counted up where the player sees them:
// each shown number rolls from 0 to the level's base amount as the panel opens,
// and on to the amount paid (base times the multiplier) once a claim has paid.
// The reward bar's own labels keep the amounts the claim reads and pays; these
// numbers only show, so counting never changes what is paid.

#include <array>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Text;
}
class RewardedBar;

class RewardTally : public engine::Behaviour<RewardTally> {
 public:
  static constexpr float kSeconds = 0.8f;  // to roll from one amount to the next

  struct Row {
    engine::Ref<engine::Text> base;   // the bar's base amount
    engine::Ref<engine::Text> extra;  // the bar's "+N" for the zone of the multiplier
    engine::Ref<engine::Text> shown;  // the number that counts
  };
  engine::Ref<RewardedBar> bar;  // tells when the claim has paid
  std::array<Row, 3> rows;       // cash, diamonds, gifts

  void onEnable() override;  // every number starts again from 0
  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  struct Count {
    std::int64_t from = 0, to = 0, value = -1;
    float elapsed = 0.0f;
  };
  std::int64_t target(const Row& row) const;
  std::array<Count, 3> counts_;
};
