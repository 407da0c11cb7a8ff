#pragma once
// The bullet pool of a gameplay scene: poolSize inactive copies of the bullet
// template made on the first frame, newBulletCount more each time every bullet
// is in flight. A bullet is free while it is inactive; nothing is destroyed.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class BulletPooler : public engine::Behaviour<BulletPooler> {
 public:
  static inline engine::Ref<BulletPooler> instance;  // set when created

  int poolSize = 100;                                    // bullets made at start
  int newBulletCount = 10;                               // bullets added when the pool runs dry
  engine::Ref<engine::GameObject> bulletPrefab;          // the bullet template
  std::vector<engine::Ref<engine::GameObject>> bullets;  // in creation order
  int currentIndex = 0;                                  // where the next search starts

  engine::GameObject* getBullet();  // a free bullet (inactive), a new one (active), or null
  void useTrail();                  // trails on for every bullet that exists now
  void useFire();                   // fire effect on for every bullet that exists now

  void onCreate() override;
  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
