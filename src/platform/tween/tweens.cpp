/*
 * Tween state is split in two: a slot holds identity, owner, loops, delay and completion, while a
 * lane holds timing and motion, and the slot's lane and position join them. Making a tween takes a
 * slot, adds a record to a lane and returns a handle of serial, index and generation, which is
 * looked up again on every use. Each timers step first drops tweens of destroyed objects, then
 * advances the lanes one by one and finishes what each reports, and lastly settles them all. Every
 * ending goes through release, which makes old handles stale and frees the slot for reuse.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

std::uint32_t lastSerial = 0;

// Index in the high half, generation in the low half: index 2, generation 3 gives
// 0x0000000200000003. A reused index with a new generation therefore gets a different key.
std::uint64_t keyOf(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

}  // namespace

// ---- the handle -------------------------------------------------------------

Tweens* Tween::tweens() const { return Tweens::find(tweens_); }

TweenSlot* Tween::slot() const {
  Tweens* owner = tweens();
  return owner ? owner->live(index_, generation_) : nullptr;
}

bool Tween::isActive() const {
  const TweenSlot* s = slot();
  return s && isAlive(s->owner) && (s->target.world == 0 || isAlive(s->target));
}

void Tween::kill() {
  if (slot()) tweens()->release(index_);
}

float Tween::elapsed() const {
  const TweenSlot* s = slot();
  // With 2 loops done of 0.5 s each and 0.2 s into the third, this gives 1.2.
  return s ? static_cast<float>(s->loopsDone) * s->duration + s->lane->elapsed(s->position) : 0.0f;
}

Tween& Tween::setEase(Ease curve) {
  if (TweenSlot* s = slot()) s->lane->setEase(s->position, curve);
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  TweenSlot* s = slot();
  if (!s) return *this;
  const TweenState state = s->lane->timing(s->position).state;
  // Once the tween is past waiting, a new delay is ignored.
  if (state == TweenState::New || state == TweenState::Waiting) s->delay = std::max(0.0f, seconds);
  return *this;
}

// A delay below zero is time already run: the tween starts at its first pass
// with that much behind it, its loops counted on.
Tween& Tween::setElapsed(float seconds) {
  TweenSlot* s = slot();
  // This shares the delay field with setDelay, so while the tween is still New the later of the
  // two calls wins.
  if (s && s->lane->timing(s->position).state == TweenState::New) s->delay = -std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::setId(std::string_view id) {
  if (TweenSlot* s = slot()) s->id = id;
  return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
  if (TweenSlot* s = slot()) {
    // Any negative count means endless, and 0 becomes 1, so a tween plays at least one loop.
    s->loops = count < 0 ? kEndless : std::max(count, 1);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::setRealTime(bool realTime) {
  // Both clock setters write the same field: setRealTime(false) after setRunsWhilePaused() puts
  // the tween back on game time.
  if (TweenSlot* s = slot()) s->lane->setClock(s->position, realTime ? kRealClock : kGameClock);
  return *this;
}

Tween& Tween::setRunsWhilePaused() {
  if (TweenSlot* s = slot()) s->lane->setClock(s->position, kPauseProofClock);
  return *this;
}

Tween& Tween::setOwner(TweenOwner owner) {
  if (TweenSlot* s = slot()) s->owner = owner.id;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  if (TweenSlot* s = slot()) s->complete = std::move(fn);
  return *this;
}

// ---- making tweens ----------------------------------------------------------

Tweens::Tweens() : serial_(++lastSerial) { lanes_.push_back({nullptr, std::make_unique<PropertyLane>()}); }

Tweens::~Tweens() {
  if (World* world = World::current()) world->removeSystem(*this);
}

Tweens& Tweens::of(const World& world) { return world.service<Tweens>(); }

// The serial keeps a handle made by an earlier Tweens from reaching a slot with the same index and
// generation in the current one.
Tweens* Tweens::find(std::uint32_t serial) {
  World* world = World::current();
  Tweens* tweens = world ? world->findService<Tweens>() : nullptr;
  return tweens && tweens->serial_ == serial ? tweens : nullptr;
}

Tween Tweens::moveZ(GameObject& target, float z, float duration) {
  return makeProperty(TweenKind::PositionZ, target, Vec3(0.0f, 0.0f, z), duration);
}

Tween Tweens::move(GameObject& target, Vec3 end, float duration) {
  return makeProperty(TweenKind::Position, target, end, duration);
}

Tween Tweens::moveLocal(GameObject& target, Vec3 end, float duration) {
  return makeProperty(TweenKind::LocalPosition, target, end, duration);
}

Tween Tweens::rotate(GameObject& target, Vec3 eulerDegrees, float duration) {
  return makeProperty(TweenKind::Rotation, target, eulerDegrees, duration);
}

Tween Tweens::scale(GameObject& target, float uniform, float duration) {
  return makeProperty(TweenKind::Scale, target, Vec3(uniform), duration);
}

Tween Tweens::jump(GameObject& target, Vec3 end, float height, int jumps, float duration) {
  return makeProperty(TweenKind::Jump, target, end, duration, height, std::max(jumps, 0));
}

Tween Tweens::delayedCall(TweenOwner owner, float seconds, std::function<void()> fn) {
  const std::uint32_t slot = takeSlot(owner.id, ObjectId{});
  slots_[slot].complete = std::move(fn);
  slots_[slot].delay = std::max(0.0f, seconds);
  TweenTiming timing = startTiming(slot, 0.0f);
  timing.clock = kRealClock;
  // The cast holds because the constructor puts a PropertyLane first and lanes are only ever
  // appended.
  PropertyLane& calls = static_cast<PropertyLane&>(*lanes_.front().lane);
  return handle(slot, calls, calls.add(timing, PropertyMotion{}, inPass_));
}

Tween Tweens::makeProperty(TweenKind kind, GameObject& target, Vec3 end, float duration, float jumpHeight, int jumps) {
  const std::uint32_t slot = takeSlot(target.id(), target.id());
  PropertyMotion motion;
  motion.kind = kind;
  motion.target = &target;
  motion.end = end;
  motion.jumpHeight = jumpHeight;
  motion.jumps = jumps;
  PropertyLane& properties = static_cast<PropertyLane&>(*lanes_.front().lane);
  return handle(slot, properties, properties.add(startTiming(slot, duration), motion, inPass_));
}

std::uint32_t Tweens::takeSlot(ObjectId owner, ObjectId target) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    // Keeps room for every slot to be free at once, so the push in release never allocates. With 5
    // slots and less capacity than that, it reserves 10.
    if (free_.capacity() < slots_.size()) free_.reserve(slots_.size() * 2);
  }
  // Taken only after the slot list has grown, since growing may move the slots. The generation is
  // left as release set it; duration, lane and position are filled in by startTiming and handle.
  TweenSlot& s = slots_[index];
  s.live = true;
  s.owner = owner;
  s.target = target;
  s.loopType = LoopType::Restart;
  s.loops = 1;
  s.loopsDone = 0;
  s.delay = 0.0f;
  s.id.clear();
  s.complete = nullptr;
  ++live_;
  return index;
}

TweenTiming Tweens::startTiming(std::uint32_t slot, float duration) {
  slots_[slot].duration = std::max(0.0f, duration);
  TweenTiming timing;
  timing.slot = slot;
  return timing;
}

Tween Tweens::handle(std::uint32_t slot, TweenLane& lane, std::uint32_t position) {
  TweenSlot& s = slots_[slot];
  s.lane = &lane;
  s.position = position;
  return Tween(serial_, slot, s.generation);
}

// ---- ending tweens ----------------------------------------------------------

TweenSlot* Tweens::live(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= slots_.size()) return nullptr;
  TweenSlot& s = slots_[slot];
  return s.live && s.generation == generation ? &s : nullptr;
}

void Tweens::kill(std::string_view id) {
  // Slots start with an empty identifier, so without this check an empty one would end every
  // unnamed tween.
  if (id.empty()) return;
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && slots_[i].id == id) release(i);
}

int Tweens::activeCount() const { return live_; }

void Tweens::release(std::uint32_t slot) {
  TweenSlot& s = slots_[slot];
  if (!s.live) return;  // a setter that killed its own tween
  s.live = false;
  // From here on, live() rejects handles and finished entries that carry the old generation, even
  // after the slot is reused.
  ++s.generation;
  s.lane->kill(s.position);
  s.lane = nullptr;
  s.complete = nullptr;
  --live_;
  free_.push_back(slot);
}

void Tweens::finish(const FinishedTween& tween) {
  TweenSlot* s = live(tween.slot, tween.generation);
  if (!s) return;  // killed after it reached its end
  // Moved out first because release clears it. The call comes last: it may make tweens that reuse
  // this slot or move the slot list, so s must not be touched afterwards.
  std::function<void()> complete = std::move(s->complete);
  release(tween.slot);
  if (complete) complete();
}

void Tweens::objectDestroyed(ObjectId id) {
  // With nothing live there is no tween to drop, so the list stays empty during a scene load
  // without tweens.
  if (live_ > 0) died_.push_back(keyOf(id));
}

// The tweens of objects gone since the last pass die without calling back.
void Tweens::dropTheDead() {
  if (died_.empty()) return;
  // Sorted once so that each slot's owner and target can be found by binary search.
  std::sort(died_.begin(), died_.end());
  auto gone = [&](ObjectId id) { return std::binary_search(died_.begin(), died_.end(), keyOf(id)); };
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    const TweenSlot& s = slots_[i];
    if (s.live && (gone(s.owner) || (s.target.world != 0 && gone(s.target)))) release(i);
  }
  died_.clear();
}

// ---- the frame --------------------------------------------------------------

void Tweens::timers(const Clock& clock) {
  dropTheDead();
  // A pause stops the real clock, but the third entry below keeps the unscaled time.
  const float real = clock.paused ? 0.0f : clock.unscaledDeltaTime;
  const float dt[kClocks] = {clock.deltaTime, real, clock.unscaledDeltaTime};  // game, real, pause-proof
  inPass_ = true;
  // Walked by index with the size read anew, as adding a lane may move the list and would break
  // iterators.
  for (std::size_t i = 0; i < lanes_.size(); ++i) {  // a completion may add a lane
    finished_.clear();
    lanes_[i].lane->advance(slots_, dt, finished_);
    for (const FinishedTween& tween : finished_) finish(tween);
  }
  inPass_ = false;
  // Runs after every lane's completions, with inPass_ already off, so tweens made during the pass
  // have all been added by then.
  for (LaneEntry& entry : lanes_) entry.lane->settle(slots_);
}

}  // namespace engine
