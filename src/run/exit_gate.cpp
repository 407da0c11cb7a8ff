#include "run/exit_gate.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace {
constexpr int kMainMenuScene = 1;
}

void ExitGate::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) world().loadScene(kMainMenuScene);
}
