/*
 * Builds the scene that the track tests share and moves bullets and the rig through it. The
 * constructor registers tweens and physics with the world first, then creates the registry with
 * its holders, the mechanic and the rig. The helpers act by letting time run: they place a moving
 * body, advance for as long as its path takes, read the result and clean up. Between uses the rig
 * is parked at z -100, away from the objects under test.
 */
#include "track/track_test.h"

#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_effect.h"
#include "rig/spline_move.h"

namespace {
constexpr float kBulletSpeed = 50.0f;  // units per second, as the guns fire them
constexpr float kRunSpeed = 10.0f;

// Giving a cue a source of its own keeps the play counts apart, although the clips share one name.
engine::Ref<engine::SoundSource> newSource(engine::GameObject& holder, const char* clip) {
  engine::GameObject& o = holder.world().create(clip, &holder);
  engine::SoundSource& s = o.addComponent<engine::SoundSource>();
  s.clip = clip;
  return &s;
}

engine::Ref<engine::GameObject> effectTemplate(engine::World& world, const char* name) {
  engine::GameObject& t = world.createTemplate(name);
  t.addComponent<engine::ParticleEffect>();
  return &t;
}
}  // namespace

TrackTest::TrackTest() {
  world.addSystem(tweens);
  world.provide<engine::Tweens>(tweens);
  physics = std::make_unique<engine::Physics>(world);
  world.addSystem(*physics);
  build([&] {
    engine::GameObject& root = world.create("Registry");
    registry = &root.addComponent<ReferenceManager>();
    hub = &root.addComponent<GlobalEventSystem>();
    sounds = &root.addComponent<SoundManager>();
    effects = &root.addComponent<ParticleManager>();
    counter = &root.addComponent<CallCounter>();
    registry->globalEventSystem = hub;
    registry->soundManager = sounds;
    registry->particleManager = effects;
    // The cues are pointers to members of SoundManager, so one loop can fill the fields, and
    // plays() can read them back the same way.
    for (SoundCue cue : {&SoundManager::tntSound, &SoundManager::woodSound, &SoundManager::stoneSound,
                         &SoundManager::tickSound, &SoundManager::gateHit, &SoundManager::cashPick})
      sounds->*cue = newSource(root, "cue");
    effects->giftParticle = effectTemplate(world, "GiftParticle");
    effects->cashParticle = effectTemplate(world, "CashParticle");
    registry->blastParticle = effectTemplate(world, "Blast");
    registry->addGunPosition = &world.create("AddGunPos");

    // The mechanic's statistics are set by each test, so it stays out of the frame.
    mechanic = &world.createTemplate("Mechanic").addComponent<ShootingMechanic>();
    ShootingMechanic::instance = mechanic;
    // One bullet takes one off a counter unless a test sets another damage.
    mechanic->shootDamage = 1.0f;

    player = &world.create("Rig");
    player->setTag("Player");
    player->addComponent<engine::BoxCollider>().size = {1, 2, 1};
    player->addComponent<engine::Rigidbody>().isKinematic = true;
    player->setPosition({0, 0, -100});
    registry->splineMove = &player->addComponent<SplineMove>();
  });
  hub->onMissionComplete.subscribe<&CallCounter::count>(*counter);
}

TrackTest::~TrackTest() {
  // The objects go while tweens and physics still exist; as members of this class, those two are
  // destroyed right after this body.
  world.destroyAll();
  // The instance is static and would otherwise carry over into the next test.
  ShootingMechanic::instance.reset();
}

engine::GameObject& TrackTest::triggerBox(const std::string& name, engine::Vec3 at, engine::Vec3 size) {
  engine::GameObject& o = world.create(name);
  o.setPosition(at);
  auto& box = o.addComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return o;
}

engine::WorldText& TrackTest::label(engine::GameObject& parent) {
  return world.create("Label", &parent).addComponent<engine::WorldText>();
}

bool TrackTest::shoot(const engine::GameObject& target) {
  engine::GameObject& bullet = world.create("Bullet");
  bullet.setTag("Bullet");
  bullet.setPosition(target.position() - engine::Vec3(0, 0, 2));
  bullet.addComponent<engine::SphereCollider>().radius = 0.1f;
  auto& body = bullet.addComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.velocity = {0, 0, kBulletSpeed};
  // 4 units at 50 per second take 0.08 s, which carries the bullet from 2 units before the target
  // to 2 units past it.
  advance(4.0f / kBulletSpeed);
  // Being used up shows as the bullet having been switched off, so this must be read before it is
  // destroyed.
  const bool consumed = !bullet.activeSelf();
  world.destroy(bullet);
  frame();
  return consumed;
}

void TrackTest::shoot(const engine::GameObject& target, int bullets) {
  for (int i = 0; i < bullets; ++i) shoot(target);
}

// Physics sweeps a moved collider along its path, so the rig is lifted out of
// the scene while it is carried to a new place.
void TrackTest::placePlayer(engine::Vec3 at) {
  player->setActive(false);
  player->setPosition(at);
  player->setActive(true);
}

void TrackTest::runPlayerThrough(const engine::GameObject& target) {
  placePlayer(target.position() - engine::Vec3(0, 0, 2));
  auto* body = player->getComponent<engine::Rigidbody>();
  body->velocity = {0, 0, kRunSpeed};
  advance(4.0f / kRunSpeed);
  // Without this the rig would keep running from its parking place during later frames.
  body->velocity = {0, 0, 0};
  placePlayer({0, 0, -100});
  frame();
}

bool TrackTest::knockedBackBy(const engine::GameObject& target) {
  // The rig is 1 unit deep and a default trigger box 0.5, so they touch within 0.75 units; at 0.6
  // they overlap from the start. The rig is placed at x 0, so the target has to reach the middle
  // of the path.
  const float at = target.position().z - 0.6f;
  placePlayer({0, 0, at});
  advance(0.6f);
  // The rig has no speed of its own here, so having moved back by over half a unit means it was
  // knocked back.
  const bool back = player->position().z < at - 0.5f;
  placePlayer({0, 0, -100});
  frame();
  return back;
}
