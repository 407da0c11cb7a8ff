// What a player sees and hears of each action in a level, read from the frame
// as drawn: the text, flash and sound of a gate taken, the live read-outs and
// the progress bar of the HUD, the camera's late follow of a drag and its shake
// on a break or a blast.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hubs/sound_manager.h"
#include "platform/content/content_node.h"
#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
#include "rig/chase_camera.h"
#include "rig/shooting_mechanic.h"
#include "rig/take_feedback.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"
#include "track/add_guns_gate.h"
#include "track/bomb.h"
#include "track/gate_type.h"
#include "track/target_gate.h"
#include "track/tower.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A short road: a damage gate and a cash gate on the left and a red fire-rate gate
// on the right, which bullets leave as they are (multiplier 0), an add-gun gate one bullet short
// of full, a wall, a tower beside the road and TNT, then the finish at z 82. Each object kind comes from the real
// prefabs.
const char* const kFeelRoad = R"({
  "SpawnPosition": [0, 0, 2], "LastPoint": [0, 0, 90],
  "Current_Level_CashReward": 100, "Current_Level_DiamondReward": 2, "Current_Level_GiftReward": 0,
  "objects": [
    {"kind": "Gate", "position": [-1.95, 0, 12], "Gate_Type": "Damage", "Total_Count": 4, "Multiplier": 0},
    {"kind": "BonusGate", "position": [-1.95, 0, 26], "Bonus_Type": "Cash", "Total_Count": 50, "Multiplier": 0},
    {"kind": "Gate", "position": [1.95, 0, 30], "Gate_Type": "FireRate", "Total_Count": -2, "Multiplier": 0},
    {"kind": "AddGunGate", "position": [0, 0, 45], "Total_Count": 5},
    {"kind": "Wall", "position": [0, 0, 60], "Total_Count": 500},
    {"kind": "TNT", "position": [3, 0, 66], "Total_Count": 500, "detectionRadius": 1},
    {"kind": "Tower", "position": [-6, 0, 70], "Total_Count": 500},
    {"kind": "FinishPoint", "position": [0, 0, 82]}
  ]})";

class LevelFeelTest : public PhysicsGameplayTest {
 protected:
  LevelFeelTest() {
    content.levels = {readLevelLayout(engine::ContentNode::parse(kFeelRoad, "levels/feel.json"))};
    content.onlyLayout = 0;
    input.setScreenSize(kWidth, kHeight);
    playLevel(1);
    advance(0.6f);  // the statistics come from the table half a second in
  }

  const engine::DrawList& draw() {
    drawn.gather(world, kWidth, kHeight);
    return drawn;
  }
  engine::GameObject& rig() const { return *world.findWithTag("Player"); }
  int plays(engine::Ref<engine::SoundSource> SoundManager::*sound) const {
    return (ReferenceManager::instance->soundManager.get()->*sound)->playCount();
  }
  // A finger down and dragged `pixels` across in ten frames.
  void drag(float pixels) {
    const engine::Vec2 from(kWidth / 2.0f, 300.0f);
    const int finger = input.touchDown(from);
    frame();
    for (int f = 1; f <= 10; ++f) {
      input.setTouch(finger, from + engine::Vec2(pixels * static_cast<float>(f) / 10.0f, 0.0f));
      frame();
    }
    input.endTouch(finger);
  }
  // Runs until the rig's z reaches `z`.
  void runTo(float z) {
    for (int f = 0; f < 60 * 20 && rig().position().z < z; ++f) frame();
  }
  // The shown world label with this text, or null.
  const engine::LabelDraw* shownLabel(const std::string& text) {
    for (const engine::LabelDraw& label : draw().labels())
      if (label.fade > 0.0f && label.text->text == text) return &label;
    return nullptr;
  }
  // The widget drawn for the named object, or null.
  const engine::UiDraw* widget(const std::string& name) {
    const engine::GameObject* object = world.find(name);
    return object ? draw().ui().find(*object) : nullptr;
  }
  std::string statistic(const std::string& chip) {
    const engine::GameObject* object = world.find(chip);
    const engine::GameObject* value = object ? object->findChild("Value") : nullptr;
    const engine::UiDraw* shown = value ? draw().ui().find(*value) : nullptr;
    return shown && shown->text ? shown->text->text : "<not drawn>";
  }
  // The colour the rig's shirt is drawn in this frame.
  engine::Vec4 shirtColour() {
    const engine::GameObject* shirt = rig().findChild("Character")->findChild("UpperBody")->findChild("Body");
    const engine::Vec3 at = shirt->position();
    for (const engine::MeshDraw& mesh : draw().opaque())
      if (glm::distance(engine::Vec3(mesh.model[3]), at) < 1e-4f) return mesh.color;
    return engine::Vec4(-1.0f);
  }

  engine::FontAtlas font{engine::embeddedFont()};
  engine::DrawList drawn{font};
};

TEST_F(LevelFeelTest, AGreenGateTakenShowsItsGainOverTheRigLightsItGreenAndSoundsAndTheHudFollows) {
  const engine::Vec4 rest = shirtColour();
  EXPECT_EQ(statistic("DamageStat"), "1");
  ASSERT_TRUE(press("StartButton"));
  drag(-150.0f);  // hard left, into the damage gate
  runTo(12.5f);
  const engine::LabelDraw* text = shownLabel("+4 DAMAGE");
  ASSERT_NE(text, nullptr) << "the gain over the rig";
  EXPECT_EQ(text->text->color, statLook(GateType::Damage).color);
  EXPECT_LT(std::abs(text->model[3].x - rig().position().x), 0.01f) << "over the rig";
  EXPECT_GT(text->model[3].y, 2.0f) << "above its head";
  EXPECT_EQ(plays(&SoundManager::gateTake), 1);
  EXPECT_EQ(plays(&SoundManager::gateMiss), 0);
  EXPECT_EQ(statistic("DamageStat"), "5");

  const engine::Vec4 lit = shirtColour();
  EXPECT_GT(lit.g - rest.g, 0.1f) << "the shirt flashes green";
  EXPECT_LT(lit.b, rest.b - 0.05f);
  advance(TakeFeedback::kTextSeconds);
  EXPECT_EQ(shirtColour(), rest) << "and is given back its own colour exactly";
  EXPECT_EQ(shownLabel("+4 DAMAGE"), nullptr) << "the text is gone";
}

TEST_F(LevelFeelTest, ABonusGateTakenShowsItsPayout) {
  ASSERT_TRUE(press("StartButton"));
  drag(-150.0f);
  runTo(26.5f);
  const engine::LabelDraw* text = shownLabel("+50 CASH");
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->text->color.r, 0.9f);
  EXPECT_LT(text->text->color.b, 0.5f) << "in gold";
  EXPECT_EQ(plays(&SoundManager::gateTake), 2) << "the damage gate's and the cash gate's";
}

TEST_F(LevelFeelTest, ARedGateTakenShowsItsLossInRedLightsTheRigRedAndChangesNothing) {
  const engine::Vec4 rest = shirtColour();
  ASSERT_TRUE(press("StartButton"));
  drag(150.0f);  // right, past the damage gate and into the red one
  const float fireRate = ShootingMechanic::instance->shootFireRate;
  runTo(30.5f);
  const engine::LabelDraw* text = shownLabel("-2 FIRE RATE");
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->text->color.r, 0.9f);
  EXPECT_LT(text->text->color.g, 0.5f);
  EXPECT_EQ(plays(&SoundManager::gateMiss), 1);
  EXPECT_EQ(plays(&SoundManager::gateTake), 0);
  const engine::Vec4 lit = shirtColour();
  EXPECT_GT(lit.r - rest.r, 0.3f) << "the shirt flashes red";
  EXPECT_LT(lit.b, rest.b - 0.2f);
  EXPECT_FLOAT_EQ(ShootingMechanic::instance->shootFireRate, fireRate);
}

TEST_F(LevelFeelTest, TheHudShowsTheLiveStatisticsAndHowFarTheRigHasRun) {
  for (const char* caption : {"DAMAGE", "FIRE RATE", "RANGE"}) {
    bool drawnCaption = false;
    for (const engine::UiDraw& shown : draw().ui().widgets())
      drawnCaption |= shown.text && shown.text->text == caption && shown.textColor.a > 0.0f;
    EXPECT_TRUE(drawnCaption) << caption;
  }
  ShootingMechanic& mechanic = *ShootingMechanic::instance;
  mechanic.shootDamage = 12.0f;
  mechanic.shootFireRate = 2.46f;
  mechanic.shootRange = 10.0f + 4.0f / 11.0f;
  frame();
  EXPECT_EQ(statistic("DamageStat"), "12");
  EXPECT_EQ(statistic("FireRateStat"), "2.5");
  EXPECT_EQ(statistic("RangeStat"), "10.4");

  const engine::UiDraw* bar = widget("ProgressFill");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->image->fillAmount(), 0.0f) << "at the spawn point";
  ASSERT_TRUE(press("StartButton"));
  runTo(42.0f);  // half way from z 2 to the finish at z 82
  EXPECT_NEAR(widget("ProgressFill")->image->fillAmount(), 0.5f, 0.02f);
  runTo(81.0f);
  EXPECT_GT(widget("ProgressFill")->image->fillAmount(), 0.97f);
}

TEST_F(LevelFeelTest, AHardDragCarriesTheRigAcrossTheScreenAndTheCameraCatchesUp) {
  const engine::View before = draw().view();
  EXPECT_FLOAT_EQ(before.eye.x, rig().position().x) << "straight behind at rest";
  EXPECT_NEAR(glm::distance(before.eye, rig().position() + engine::kChaseOffset), 0.0f, 1e-4f);
  ASSERT_TRUE(press("StartButton"));
  drag(150.0f);
  const float across = rig().position().x - draw().view().eye.x;
  EXPECT_GT(across, 0.3f) << "the rig runs ahead of the view";
  EXPECT_LE(across, ChaseCamera::kMostLag + 1e-4f);
  const engine::Vec4 clip =
      draw().view().projection * draw().view().view * engine::Vec4(rig().position() + engine::Vec3(0, 1, 0), 1.0f);
  EXPECT_GT(clip.x / clip.w, 0.1f) << "right of the middle of the screen";
  EXPECT_LT(clip.x / clip.w, 0.6f) << "and well inside the frame";
  advance(1.5f);
  EXPECT_NEAR(draw().view().eye.x, ChaseCamera::kFollow * rig().position().x, 0.02f) << "the view has caught up";
  EXPECT_GT(rig().position().x - draw().view().eye.x, 0.2f) << "leaving the rig off the middle, on the side it went";
  EXPECT_NEAR(draw().view().eye.z, rig().position().z + engine::kChaseOffset.z, 1e-3f) << "it never lags the run";
}

// However it leaves, an add-gun gate flies to the rig ahead of it: never nearer the
// camera than the rig, never near the eye (the camera once flew through its glass).
class AddGunFlightTest : public LevelFeelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AddGunFlightTest, TheGateFliesToTheRigAheadOfItNeverPastTheCamera) {
  const bool touched = GetParam();
  ASSERT_TRUE(press("StartButton"));
  if (touched) ShootingMechanic::instance->shootPoints.clear();  // the guns fire nothing: the gate never fills
  AddGunsGate& gate = *world.findComponent<AddGunsGate>();
  int flightFrames = 0;
  for (int f = 0; f < 60 * 10 && gate.gameObject().activeSelf(); ++f) {
    frame();
    if (!gate.flying()) continue;
    ++flightFrames;
    const engine::View& view = draw().view();
    const engine::Vec3 at = gate.gameObject().position();
    const float rigDepth = glm::dot(rig().position() - view.eye, view.forward());
    ASSERT_GT(glm::dot(at - view.eye, view.forward()), rigDepth - 0.5f)
        << "between the camera and the rig, frame " << f;
    ASSERT_GT(glm::distance(at, view.eye), 5.0f) << "at the eye, frame " << f;
  }
  EXPECT_GT(flightFrames, 30) << "it flew";
  EXPECT_EQ(gate.totalCount < 6.0f, touched) << "sent off by the rig, or by its sixth bullet";
  EXPECT_FALSE(gate.gameObject().activeSelf()) << "and came down on the rig";
}

INSTANTIATE_TEST_SUITE_P(Launches, AddGunFlightTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& launch) {
                           return launch.param ? "TouchedByTheRig" : "FullOfBullets";
                         });

struct Break {
  const char* name;
  std::function<void(engine::World&)> now;
  engine::Ref<engine::SoundSource> SoundManager::*sound;
};

void PrintTo(const Break& c, std::ostream* out) { *out << c.name; }

class ShakeTest : public LevelFeelTest, public ::testing::WithParamInterface<Break> {};

TEST_P(ShakeTest, ShakesTheCameraBrieflyAndSounds) {
  const engine::Vec3 rest = draw().view().eye;
  GetParam().now(world);
  float widest = 0.0f;
  for (int f = 0; f < 10; ++f) {
    frame();
    widest = std::max(widest, glm::distance(draw().view().eye, rest));
  }
  EXPECT_GT(widest, 0.05f) << "a shake that shows";
  EXPECT_LT(widest, 0.4f) << "and keeps the rig in view";
  EXPECT_EQ(plays(GetParam().sound), 1);
  advance(0.6f);
  EXPECT_NEAR(glm::distance(draw().view().eye, rest), 0.0f, 1e-4f) << "and settles where it was";
}

std::string breakName(const ::testing::TestParamInfo<Break>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Breaks, ShakeTest,
    ::testing::Values(Break{"WallBreak", [](engine::World& w) { w.findComponent<TargetGate>()->interact(); },
                            &SoundManager::stoneSound},
                      Break{"TowerFall",
                            [](engine::World& w) {
                              Tower& tower = *w.findComponent<Tower>();
                              tower.totalCount = 0.0f;
                              tower.updateText();
                            },
                            &SoundManager::towerFall},
                      Break{"TntBlast", [](engine::World& w) { w.findComponent<Bomb>()->interact(); },
                            &SoundManager::tntSound}),
    breakName);

}  // namespace
