#pragma once
// The bullet pool of a gameplay scene: PoolSize inactive copies of the bullet
// template made on the first frame, NewBulletCount more each time every bullet
// is in flight. A bullet is free while it is inactive; nothing is destroyed.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class Bullet_Pooler : public engine::Behaviour<Bullet_Pooler> {
 public:
  static inline engine::Ref<Bullet_Pooler> instance;  // set when created

  int PoolSize = 100;       // bullets made at start
  int NewBulletCount = 10;  // bullets added when the pool runs dry
  engine::Ref<engine::GameObject> bulletPrefab;         // the bullet template
  std::vector<engine::Ref<engine::GameObject>> bullets; // in creation order
  int currentIndex = 0;     // where the next search starts

  engine::GameObject* GetBullet();  // a free bullet (inactive), a new one (active), or null
  void UseTrail();                  // trails on for every bullet that exists now
  void UseFire();                   // fire effect on for every bullet that exists now

  void onCreate() override;
  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
