#pragma once
// The new-gun panel's picture of the gun just unlocked: of its pictures, one per
// gun in gun order, the panel shows the stored last new gun's when it opens
// (the nearest one for a stored number outside them).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class NewGunPicture : public engine::Behaviour<NewGunPicture> {
 public:
  std::vector<engine::Ref<engine::GameObject>> pictures;  // gun 1 first

  void onEnable() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
