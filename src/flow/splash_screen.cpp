/*
 * Starts the logo tweens and the bar fill together; the end of the fill, not of the logo, loads
 * the main menu.
 */
#include "flow/splash_screen.h"

#include "hubs/scene_index.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"

void SplashScreen::start() {
  animateLogo();
  // The bar's own amount is where the fill starts, but the time is always 3.5 s.
  engine::Ref<engine::Image> bar = fillBar;
  // Without a bar the getter yields 0 and the setter does nothing, yet the timer still runs and
  // leads to the menu.
  engine::Tweens::of(world())
      .value(
          *this, [bar] { return bar ? bar->fillAmount() : 0.0f; },
          [bar](float amount) {
            if (bar) bar->setFillAmount(amount);
          },
          1.0f, kFillSeconds)
      .onComplete([this] { goToMainMenu(); });
}

void SplashScreen::goToMainMenu() { world().loadScene(kMainMenuScene); }

void SplashScreen::animateLogo() {
  if (!logo) return;
  engine::Ref<engine::GameObject> target = logo;
  // The swing back is chained on completion: 2 s plus 1 s ends about half a second before the
  // scene changes.
  engine::Tweens::of(world())
      .rotate(*logo, {0.0f, 0.0f, -15.0f}, 2.0f)
      .setEase(engine::Ease::InOutSine)
      .onComplete([target] {
        if (!target) return;
        engine::Tweens::of(target->world()).rotate(*target, {0.0f, 0.0f, 0.0f}, 1.0f).setEase(engine::Ease::OutBounce);
      });
}

void SplashScreen::visitRefs(engine::RefVisitor& visit) {
  visit(fillBar);
  visit(logo);
}
