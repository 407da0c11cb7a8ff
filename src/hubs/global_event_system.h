#pragma once
// The mission event hub of a gameplay scene: four argument-less events.
//
// Rules
//  - Subscribe and unsubscribe replace an event's list with a new one; a raise
//    calls the list as it stood when the raise began, so a callback that
//    subscribes or unsubscribes during a raise changes only later raises.
//  - A callback added twice runs twice; removing one that is absent does nothing.
//  - A callback is an owner behaviour plus one of its member functions, so the
//    same pair given again unsubscribes it. An owner that has been destroyed is skipped.
//
// Usage, in a behaviour's start step:
//   hub.onMissionStarted.subscribe<&SplineMove::onMovePlayer>(*this);

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

// An owner behaviour and one of its argument-less member functions.
class MissionCallback {
 public:
  template <auto Method, class Owner>
  static MissionCallback to(Owner& owner) {
    return MissionCallback(owner, [](engine::Component& c) { (static_cast<Owner&>(c).*Method)(); });
  }

  void operator()() const;  // runs it, unless the owner is gone
  bool operator==(const MissionCallback& other) const;

 private:
  using Thunk = void (*)(engine::Component&);
  MissionCallback(engine::Component& owner, Thunk thunk) : owner_(owner), thunk_(thunk) {}

  engine::Ref<engine::Component> owner_;
  Thunk thunk_;
};

// One multicast event: its list is shared, never changed in place.
class MissionEvent {
 public:
  void subscribe(const MissionCallback& callback);    // appends
  void unsubscribe(const MissionCallback& callback);  // removes the first equal one
  void raise() const;                                 // every callback once, in order
  std::size_t size() const { return list_ ? list_->size() : 0; }

  template <auto Method, class Owner>
  void subscribe(Owner& owner) {
    subscribe(MissionCallback::to<Method>(owner));
  }
  template <auto Method, class Owner>
  void unsubscribe(Owner& owner) {
    unsubscribe(MissionCallback::to<Method>(owner));
  }

 private:
  std::shared_ptr<const std::vector<MissionCallback>> list_;
};

class GlobalEventSystem : public engine::Behaviour<GlobalEventSystem> {
 public:
  MissionEvent onMissionStarted;
  MissionEvent onMissionComplete;
  MissionEvent onMissionFail;
  MissionEvent onInGameUi;

  void missionStarted();                                // the start control was pressed: a mission begins
  void missionComplete();                               // the rig reached a finish
  bool missionIsComplete() const { return complete_; }  // completion was raised since the start
  void missionFail() { onMissionFail.raise(); }
  void inGameUi() { onInGameUi.raise(); }

 private:
  bool complete_ = false;
};
