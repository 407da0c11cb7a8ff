/*
 * Runs the program headless on a temporary data folder and drives it with a scripted pointer, one
 * fixed frame at a time. Clicks and drags set the pointer and button, then step the world so that
 * its systems see each change. The longer helpers chain those steps with waits and stop at their
 * first failed assertion.
 */
#include "menu/journey_fixture.h"

#include <cstdlib>

#include "hubs/global_event_system.h"
#include "hubs/level.h"
#include "hubs/reference_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "scenes/scene_table.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSplashSeconds = 4.0f;    // the splash hands over after 3.5 s
constexpr float kHandOverSeconds = 3.0f;  // next loads the menu 2 s after the reward

// The fixed seed keeps runs repeatable.
engine::Options journeyOptions(const std::filesystem::path& dataDir, engine::AdsMode ads) {
  engine::Options options;
  options.headless = true;
  options.dataDir = dataDir;
  options.seed = 1;
  options.ads = ads;
  return options;
}

}  // namespace

JourneyTest::JourneyTest(engine::AdsMode ads) : content(loadGameContent(TRACKFIRE_SOURCE_DIR "/data")) {
  // The engine comes first: the scenes, the click listener and the frame systems are all built on
  // its world or input.
  engine_.emplace(journeyOptions(data.path(), ads));
  registerScenes(engine_->world, content);
  clicks_.emplace(engine_->world, engine_->input);
  systems_.emplace(*engine_, engine::FrontEnd{.clicks = &*clicks_});
}

JourneyTest::~JourneyTest() {
  // The systems were built on the engine, so they go before it.
  systems_.reset();
  engine_.reset();
  // These are statics that outlive the engine; left as a level set them, they would leak into the
  // next test.
  ReferenceManager::gameIndex = 1;
  Level::AddGunOnBullet = 0;
}

void JourneyTest::toMenu() {
  world().loadSceneNow(kSplashScene);
  advance(kSplashSeconds);
}

void JourneyTest::frame() { world().step(kFrame); }

void JourneyTest::advance(float seconds) { world().advance(seconds, kFrame); }

bool JourneyTest::click(const std::string& name) {
  engine::GameObject* control = world().find(name);
  if (!control) return false;
  engine::ScriptedInput& input = engine_->input;
  const engine::Vec2 window(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
  input.setPointer(engine::widgetCentre(*control, window));
  // A press over a covered or dead control leaves the count unchanged, which is how the caller
  // learns that nothing took it.
  const int before = clicks_->clicks();
  input.setMouseButton(true);
  frame();
  input.setMouseButton(false);
  frame();
  return clicks_->clicks() > before;
}

void JourneyTest::pointerAt(engine::Vec3 worldPoint) {
  const engine::Vec3 screen = engine::Camera::main(world())->worldToScreenPoint(worldPoint);
  engine_->input.setPointer({screen.x, screen.y});
}

void JourneyTest::drag(int fromCell, int toCell) {
  // Grab, move and release each get their own frame, so the grid sees the box held over the target
  // before it is let go.
  pointerAt(cell(fromCell).gameObject().position());
  engine_->input.setMouseButton(true);
  frame();
  pointerAt(cell(toCell).gameObject().position());
  frame();
  engine_->input.setMouseButton(false);
  frame();
}

void JourneyTest::chooseGun(int number) {
  ASSERT_TRUE(click("GunsButton"));
  // Leaves the panel time to slide in before its buttons are clicked.
  advance(0.5f);
  ASSERT_TRUE(click("GunButton " + std::to_string(number)));
  ASSERT_TRUE(click("CloseButton"));
  advance(0.5f);
}

void JourneyTest::completeLevel() {
  // Raises the finish event directly instead of driving the rig there.
  ReferenceManager::instance->globalEventSystem->missionComplete();
  advance(1.0f);
  ASSERT_TRUE(click("ByDiamondButton")) << "the reward is claimed with 10 diamonds";
  advance(kHandOverSeconds);
  ASSERT_EQ(world().activeScene(), kMainMenuScene);
}

CellData& JourneyTest::cell(int index) const {
  engine::GameObject* object = engine_->world.find("Cell " + std::to_string(index));
  CellData* found = object ? object->getComponent<CellData>() : nullptr;
  if (!found) std::abort();  // the menu lost a cell: every test of it would be meaningless
  return *found;
}
