#include "platform/tween/tweens.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-6;  // float frame times summed up may fall short by this

std::uint32_t lastSerial = 0;

TweenRecord property(TweenKind kind, GameObject& target, Vec3 end, float duration) {
  TweenRecord r;
  r.kind = kind;
  r.owner = target.id();
  r.target = target.id();
  r.end = end;
  r.duration = duration;
  return r;
}

}  // namespace

// ---- the handle -------------------------------------------------------------

TweenRecord* Tween::record() const {
  Tweens* tweens = Tweens::find(tweens_);
  return tweens ? tweens->live(index_, generation_) : nullptr;
}

bool Tween::isActive() const {
  const TweenRecord* r = record();
  return r && isAlive(r->owner) && (r->target.world == 0 || isAlive(r->target));
}

void Tween::kill() {
  if (record()) Tweens::find(tweens_)->release(index_);
}

Tween& Tween::setEase(Ease curve) {
  if (TweenRecord* r = record()) r->ease = curve;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (TweenRecord* r = record(); r && !r->started) r->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::setId(std::string_view id) {
  if (TweenRecord* r = record()) r->id = id;
  return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
  if (TweenRecord* r = record()) {
    r->loops = count < 0 ? kEndless : std::max(count, 1);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::setRealTime(bool realTime) {
  if (TweenRecord* r = record()) r->realTime = realTime;
  return *this;
}

Tween& Tween::setOwner(TweenOwner owner) {
  if (TweenRecord* r = record()) r->owner = owner.id;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  if (TweenRecord* r = record()) r->complete = std::move(fn);
  return *this;
}

// ---- making tweens ----------------------------------------------------------

Tweens::Tweens() : serial_(++lastSerial) {}

Tweens& Tweens::of(const World& world) { return world.service<Tweens>(); }

Tweens* Tweens::find(std::uint32_t serial) {
  World* world = World::current();
  Tweens* tweens = world ? world->findService<Tweens>() : nullptr;
  return tweens && tweens->serial_ == serial ? tweens : nullptr;
}

Tween Tweens::moveZ(GameObject& target, float z, float duration) {
  return make(property(TweenKind::PositionZ, target, Vec3(0.0f, 0.0f, z), duration));
}

Tween Tweens::move(GameObject& target, Vec3 end, float duration) {
  return make(property(TweenKind::Position, target, end, duration));
}

Tween Tweens::moveLocal(GameObject& target, Vec3 end, float duration) {
  return make(property(TweenKind::LocalPosition, target, end, duration));
}

Tween Tweens::rotate(GameObject& target, Vec3 eulerDegrees, float duration) {
  return make(property(TweenKind::Rotation, target, eulerDegrees, duration));
}

Tween Tweens::scale(GameObject& target, float uniform, float duration) {
  return make(property(TweenKind::Scale, target, Vec3(uniform), duration));
}

Tween Tweens::jump(GameObject& target, Vec3 end, float height, int jumps, float duration) {
  TweenRecord r = property(TweenKind::Jump, target, end, duration);
  r.jumpHeight = height;
  r.jumps = std::max(jumps, 0);
  return make(std::move(r));
}

Tween Tweens::value(TweenOwner owner, std::function<float()> get, std::function<void(float)> set,
                    float end, float duration) {
  return value(
      owner, [get = std::move(get)] { return Vec2(get(), 0.0f); },
      [set = std::move(set)](Vec2 v) { set(v.x); }, Vec2(end, 0.0f), duration);
}

Tween Tweens::value(TweenOwner owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                    Vec2 end, float duration) {
  TweenRecord r;
  r.kind = TweenKind::Value;
  r.owner = owner.id;
  r.end = Vec3(end, 0.0f);
  r.duration = duration;
  r.get = std::move(get);
  r.set = std::move(set);
  return make(std::move(r));
}

Tween Tweens::delayedCall(TweenOwner owner, float seconds, std::function<void()> fn) {
  TweenRecord r;
  r.kind = TweenKind::Call;
  r.owner = owner.id;
  r.realTime = true;
  r.delay = std::max(0.0f, seconds);
  r.complete = std::move(fn);
  return make(std::move(r));
}

Tween Tweens::make(TweenRecord settings) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
    if (free_.capacity() < records_.size()) free_.reserve(records_.size() * 2);
  }
  TweenRecord& r = records_[index];
  settings.generation = r.generation;
  settings.live = true;
  settings.firstPass = pass_ + 1;
  settings.duration = std::max(0.0f, settings.duration);
  r = std::move(settings);
  return Tween(serial_, index, r.generation);
}

// ---- ending tweens ----------------------------------------------------------

TweenRecord* Tweens::live(std::uint32_t index, std::uint32_t generation) {
  if (index >= records_.size()) return nullptr;
  TweenRecord& r = records_[index];
  return r.live && r.generation == generation ? &r : nullptr;
}

void Tweens::kill(std::string_view id) {
  if (id.empty()) return;
  for (std::uint32_t i = 0; i < records_.size(); ++i)
    if (records_[i].live && records_[i].id == id) release(i);
}

int Tweens::activeCount() const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                        [](const TweenRecord& r) { return r.live; }));
}

void Tweens::release(std::uint32_t index) {
  TweenRecord& r = records_[index];
  if (!r.live) return;  // a getter or setter that killed its own tween
  r.live = false;
  ++r.generation;
  r.get = nullptr;
  r.set = nullptr;
  r.complete = nullptr;
  free_.push_back(index);
}

void Tweens::finish(std::uint32_t index, GameObject* target) {
  TweenRecord& r = records_[index];
  applyTween(r, target, 1.0f);
  std::function<void()> complete = std::move(r.complete);
  release(index);
  if (complete) complete();
}

// ---- the frame --------------------------------------------------------------

void Tweens::timers(const Clock& clock) {
  ++pass_;
  World& world = *World::current();
  // By index, with the size re-read: tweens made by callbacks land in new or
  // freed records and wait for the next pass through firstPass.
  for (std::uint32_t i = 0; i < records_.size(); ++i) {
    const TweenRecord& r = records_[i];
    if (r.live && r.firstPass <= pass_) advance(i, clock, world);
  }
}

void Tweens::advance(std::uint32_t index, const Clock& clock, World& world) {
  TweenRecord& r = records_[index];
  GameObject* target = r.target.world != 0 ? world.get(r.target) : nullptr;
  if (!world.alive(r.owner) || (r.target.world != 0 && !target)) {
    release(index);  // its owner or target is gone: it dies without calling back
    return;
  }
  double dt = r.realTime ? clock.unscaledDeltaTime : clock.deltaTime;
  if (!r.started) {
    r.delay -= dt;
    if (r.delay > kTimeEpsilon) return;
    dt = std::max(0.0, -r.delay);
    r.delay = 0.0;
    r.started = true;
    beginTween(r, target);
  }
  r.elapsed += dt;
  while (r.elapsed + kTimeEpsilon >= r.duration) {
    ++r.loopsDone;
    if (r.loops != kEndless && r.loopsDone >= r.loops) {
      --r.loopsDone;  // the last loop ends at its own end
      finish(index, target);
      return;
    }
    r.elapsed = std::max(0.0, r.elapsed - r.duration);
    nextLoop(r);
    if (r.duration <= 0.0f) break;  // an endless tween of no length: one loop a frame
  }
  applyTween(r, target, r.duration > 0.0f ? static_cast<float>(r.elapsed / r.duration) : 1.0f);
}

}  // namespace engine
