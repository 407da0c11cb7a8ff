#pragma once
// What the track objects and the reward bar ask of the in-game screens. The screens
// sit layers above them, so the track reaches them through this interface and never
// includes the screen manager.

#include "platform/core/component.h"
#include "platform/core/ref.h"

enum class Balance { Cash, Diamonds };

class LevelScreens : public engine::Component {
 public:
  static inline engine::Ref<LevelScreens> Instance;  // the live screens, null outside gameplay

  virtual void ShowBalance(Balance balance, int value) = 0;  // the in-game counter of a balance
  virtual void MultiplyReward(int multiplyer) = 0;  // pays multiplyer × the layout's rewards, one save
  virtual void Next() = 0;                           // leaves the level-complete panel
  virtual void ShowNewGun() = 0;                     // the new-gun panel
};
