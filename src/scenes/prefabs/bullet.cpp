#include "scenes/prefabs/bullet.h"

#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/trail.h"
#include "rig/bullet.h"

engine::GameObject& buildBulletPrefab(engine::World& world) {
  engine::GameObject& bullet = world.createTemplate("Bullet");
  bullet.setTag("Bullet");
  bullet.addComponent<Bullet>();
  engine::Rigidbody& body = bullet.addComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  bullet.addComponent<engine::SphereCollider>().radius = 0.08f;

  // Child 0: the piercing streak, switched on when the bullets pierce.
  engine::Trail& streak = world.create("Trail", &bullet).addComponent<engine::Trail>();
  streak.time = 0.22f;
  streak.width = 0.16f;
  streak.colour = {0.35f, 0.9f, 1.0f, 0.9f};
  streak.setEnabled(false);
  // Child 1: the tracer's hot core, long along its flight so it reads from behind.
  engine::GameObject& look = world.create("Body", &bullet);
  look.setLocalScale({0.09f, 0.09f, 0.55f});
  engine::MeshRenderer& renderer = look.addComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Cube;
  renderer.material.color = {1.0f, 0.92f, 0.45f, 1.0f};
  // Child 2: fire, a burning tail of sparks, switched on by a fire gate.
  engine::GameObject& fire = world.create("Fire", &bullet);
  fire.addComponent<engine::ParticleEffect>().loop = true;
  engine::Trail& flame = fire.addComponent<engine::Trail>();
  flame.time = 0.15f;
  flame.width = 0.3f;
  flame.colour = {1.0f, 0.35f, 0.05f, 0.85f};
  fire.setActive(false);
  // The tracer's glow behind every bullet, on its core: no object more per bullet.
  engine::Trail& glow = look.addComponent<engine::Trail>();
  glow.time = 0.07f;
  glow.width = 0.1f;
  glow.colour = {1.0f, 0.8f, 0.25f, 0.8f};
  return bullet;
}

BulletPooler& buildBulletPool(engine::World& world) {
  engine::GameObject& pool = world.create("Bullet_Pooler");
  BulletPooler& pooler = pool.addComponent<BulletPooler>();
  pooler.bulletPrefab = buildBulletPrefab(world);
  return pooler;
}
