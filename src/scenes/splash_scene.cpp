/*
 * Builds the services first and then the splash screen, whose component receives the bar to fill
 * and the logo object.
 */
#include "scenes/splash_scene.h"

#include "flow/splash_screen.h"
#include "scenes/prefabs/palette.h"
#include "scenes/prefabs/ui_builder.h"
#include "scenes/services_prefab.h"

void buildSplashScene(engine::World& world, const GameContent& content) {
  buildServices(world, content.tuning.ads);
  engine::GameObject& canvas = makeCanvas(world, "SplashCanvas");
  engine::GameObject& panel = makePanel(world, canvas, "Splash", palette::kSky);
  engine::Image& logo = makeImage(world, panel, "Logo", {{0.5f, 0.66f}, {0, 0}, {420, 420}},
                                  engine::Color{0.95f, 0.25f, 0.2f, 1.0f}, "logo");
  // Title and tagline are children of the logo, anchored to its bottom edge, so they move along
  // with it. Their negative offsets place them below it.
  makeLabel(world, logo.gameObject(), "Title", {{0.5f, 0.0f}, {0, -110}, {960, 200}}, "TRACKFIRE", 150.0f).color =
      palette::kCash;
  makeLabel(world, logo.gameObject(), "Tagline", {{0.5f, 0.0f}, {0, -220}, {900, 70}}, "RUN  -  SHOOT  -  UPGRADE",
            48.0f);
  engine::Image& back = makeImage(world, panel, "BarBack", {{0.5f, 0.2f}, {0, 0}, {800, 60}}, palette::kBar);
  // The fill is 20 narrower and 16 lower than its back, which leaves a rim of 10 at the sides and
  // 8 above and below.
  engine::Image& fill =
      makeImage(world, back.gameObject(), "BarFill", {{0.5f, 0.5f}, {0, 0}, {780, 44}}, palette::kCash);
  fill.fillMethod = engine::FillMethod::Horizontal;
  // The bar starts empty.
  fill.setFillAmount(0.0f);
  makeLabel(world, panel, "Loading", {{0.5f, 0.2f}, {0, 80}, {800, 60}}, "LOADING", 44.0f);

  SplashScreen& splash = panel.addComponent<SplashScreen>();
  splash.fillBar = &fill;
  splash.logo = &logo.gameObject();
}
