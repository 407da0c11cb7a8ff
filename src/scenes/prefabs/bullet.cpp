#include "scenes/prefabs/bullet.h"

#include "guns/bullet.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/trail.h"

engine::GameObject& buildBulletPrefab(engine::World& world) {
  engine::GameObject& bullet = world.createTemplate("Bullet");
  bullet.setTag("Bullet");
  bullet.addComponent<Bullet>();
  engine::Rigidbody& body = bullet.addComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  bullet.addComponent<engine::SphereCollider>().radius = 0.08f;

  world.create("Trail", &bullet).addComponent<engine::Trail>().setEnabled(false);
  engine::GameObject& look = world.create("Body", &bullet);
  look.setLocalScale(engine::Vec3(0.12f));
  engine::MeshRenderer& renderer = look.addComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Sphere;
  renderer.material.color = {1.0f, 0.85f, 0.2f, 1.0f};
  engine::GameObject& fire = world.create("Fire", &bullet);
  fire.addComponent<engine::ParticleEffect>().loop = true;
  fire.setActive(false);
  return bullet;
}

Bullet_Pooler& buildBulletPool(engine::World& world) {
  engine::GameObject& pool = world.create("Bullet_Pooler");
  Bullet_Pooler& pooler = pool.addComponent<Bullet_Pooler>();
  pooler.bulletPrefab = buildBulletPrefab(world);
  return pooler;
}
