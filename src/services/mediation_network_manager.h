#pragma once
// Starts the ad network when its object is first enabled and logs the state
// of each mediation adapter once the network reports them. The ad manager
// does not wait for it.

#include "platform/core/component.h"

class MediationNetworkManager : public engine::Behaviour<MediationNetworkManager> {
 public:
  void onEnable() override;

 private:
  bool started_ = false;
};
