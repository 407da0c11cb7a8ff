#pragma once
// What the track objects and the reward bar ask of the in-game screens. The screens
// sit layers above them, so the track reaches them through this interface and never
// includes the screen manager.

#include "platform/core/component.h"
#include "platform/core/ref.h"

enum class Balance { Cash, Diamonds };

class LevelScreens : public engine::Component {
 public:
  static inline engine::Ref<LevelScreens> instance;  // the live screens, null outside gameplay

  virtual void showBalance(Balance balance, int value) = 0;  // the in-game counter of a balance
  virtual void multiplyReward(int multiplier) = 0;           // pays multiplier × the layout's rewards, one save
  virtual void next() = 0;                                   // leaves the level-complete panel
  virtual void showNewGun() = 0;                             // the new-gun panel
};
