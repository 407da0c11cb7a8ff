#pragma once
// The value tweens whose getter and setter have the same types: each keeps them
// as given, so a frame calls the setter without any wrapper in between.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/tween_lane.h"

namespace engine {

template <class Value, class Get, class Set>
class ValueLane final : public TweenLane {
 public:
  std::uint32_t add(TweenTiming timing, Get get, Set set, Value end, bool duringPass) {
    (duringPass ? waiting_ : motions_).push_back({Value{}, end, std::move(set)});
    (duringPass ? waitingGetters_ : getters_).push_back(std::move(get));
    return addTiming(timing, duringPass);
  }

 private:
  struct Motion {
    Value from;
    Value change;  // to the end of the current loop; the end itself until it starts
    Set set;       // called every frame
  };

  void begin(std::size_t i) override {
    Motion& m = motions_[i];
    m.from = static_cast<Value>(getters_[i]());
    m.change -= m.from;
  }
  void addLoop(std::size_t i) override { motions_[i].from += motions_[i].change; }
  void apply() override {
    const std::size_t count = timings_.size();
    const TweenTiming* const timings = timings_.data();
    const float* const eased = eased_.data();
    Motion* const motions = motions_.data();
    for (std::size_t i = 0; i < count; ++i) {
      if (!isSet(timings[i].state)) continue;  // a setter may kill the tweens behind it
      Motion& m = motions[i];
      m.set(m.from + m.change * eased[i]);
    }
  }
  void moveMotion(std::size_t from, std::size_t to) override {
    moveInPlace(motions_, from, to);
    moveInPlace(getters_, from, to);
  }
  void keepMotions(std::size_t count) override {
    while (motions_.size() > count) motions_.pop_back();
    while (getters_.size() > count) getters_.pop_back();
  }
  void takePending(std::size_t index) override {
    motions_.push_back(std::move(waiting_[index]));
    getters_.push_back(std::move(waitingGetters_[index]));
  }
  void dropPending() override {
    waiting_.clear();
    waitingGetters_.clear();
  }
  // Lambdas cannot be assigned: an element moves by being built again in place.
  template <class T>
  static void moveInPlace(std::vector<T>& list, std::size_t from, std::size_t to) {
    std::destroy_at(&list[to]);
    std::construct_at(&list[to], std::move(list[from]));
  }

  std::vector<Motion> motions_, waiting_;      // waiting: made during a pass
  std::vector<Get> getters_, waitingGetters_;  // read once, kept apart
};

}  // namespace engine
