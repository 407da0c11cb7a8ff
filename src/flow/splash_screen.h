#pragma once
// Scene 0: rocks the logo once and fills the progress bar over 3.5 s, then
// loads the main menu. It reads and writes no stored value.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

class SplashScreen : public engine::Behaviour<SplashScreen> {
 public:
  static constexpr float kFillSeconds = 3.5f;

  engine::Ref<engine::Image> fillBar;    // the progress bar, filled from its current amount to 1
  engine::Ref<engine::GameObject> logo;  // tilts to -15° and swings back with a bounce

  void goToMainMenu();  // loads scene 1

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void animateLogo();
};
