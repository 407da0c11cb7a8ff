#pragma once
// A character's animator: named triggers start its animations. Every trigger
// set is recorded in order, so tests and the renderer can see what was asked.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace engine {

class Animator : public Behaviour<Animator> {
 public:
  void setTrigger(std::string_view name);                                 // records the trigger
  const std::vector<std::string>& triggers() const { return triggers_; }  // oldest first
  std::string_view lastTrigger() const;                                   // "" before the first trigger
  int triggerCount(std::string_view name) const;                          // times that trigger was set

 private:
  std::vector<std::string> triggers_;
};

}  // namespace engine
