/*
 * Logs trigger names in a growing list that the queries read.
 */
#include "platform/render/animator.h"

#include <algorithm>

namespace engine {

void Animator::setTrigger(std::string_view name) { triggers_.emplace_back(name); }

std::string_view Animator::lastTrigger() const {
  // Use the view before the next setTrigger, which may move the strings.
  return triggers_.empty() ? std::string_view() : std::string_view(triggers_.back());
}

int Animator::triggerCount(std::string_view name) const {
  return static_cast<int>(std::count(triggers_.begin(), triggers_.end(), name));
}

}  // namespace engine
