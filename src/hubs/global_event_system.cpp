/*
 * Implements copy-on-write callback lists and the mission state kept beside them. Subscribing or
 * unsubscribing publishes a fresh list, so a raise in progress goes on walking its own snapshot.
 */
#include "hubs/global_event_system.h"

#include <algorithm>

void MissionCallback::operator()() const {
  if (engine::Component* owner = owner_.get()) thunk_(*owner);
}

bool MissionCallback::operator==(const MissionCallback& other) const {
  return owner_.raw() == other.owner_.raw() && thunk_ == other.thunk_;
}

void MissionEvent::subscribe(const MissionCallback& callback) {
  auto next =
      list_ ? std::make_shared<std::vector<MissionCallback>>(*list_) : std::make_shared<std::vector<MissionCallback>>();
  next->push_back(callback);
  list_ = std::move(next);
}

void MissionEvent::unsubscribe(const MissionCallback& callback) {
  if (!list_) return;
  auto found = std::find(list_->begin(), list_->end(), callback);
  if (found == list_->end()) return;
  auto next = std::make_shared<std::vector<MissionCallback>>(*list_);
  // The position found in the old list is carried over as an offset, since its iterator does not
  // belong to the copy.
  next->erase(next->begin() + (found - list_->begin()));
  list_ = std::move(next);
}

void GlobalEventSystem::missionStarted() {
  // Set before the raise, so callbacks asking missionIsComplete already see the new state.
  complete_ = false;
  onMissionStarted.raise();
}

void GlobalEventSystem::missionComplete() {
  complete_ = true;
  onMissionComplete.raise();
}

// The snapshot keeps the list alive even if a callback replaces list_.
void MissionEvent::raise() const {
  const auto snapshot = list_;
  if (!snapshot) return;
  for (const MissionCallback& callback : *snapshot) callback();
}
