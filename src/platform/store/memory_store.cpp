#include "platform/store/memory_store.h"

#include <algorithm>
#include <climits>

namespace engine {

int MemoryStore::getInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

// A key set to the value it holds already changes nothing: when it is pending, the
// pending value is that one too, so the next save has nothing more to write for it.
void MemoryStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  const auto clamped = beyondRange_.find(key);
  if (clamped != beyondRange_.end())
    beyondRange_.erase(clamped);  // the file differs: write it whatever the value
  else if (it != values_.end() && it->second == value)
    return;
  if (it == values_.end()) it = values_.emplace(std::string(key), value).first;
  it->second = value;
  pending_.insert_or_assign(it->first, value);
}

bool MemoryStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool MemoryStore::save() {
  ++saves_;
  markSaved();
  return true;
}

void MemoryStore::load(std::string key, std::int64_t stored) {
  const int value = static_cast<int>(std::clamp<std::int64_t>(stored, INT_MIN, INT_MAX));
  if (value != stored) beyondRange_.insert_or_assign(key, stored);
  values_.insert_or_assign(std::move(key), value);
}

std::optional<std::int64_t> MemoryStore::beyondRange(std::string_view key) const {
  const auto it = beyondRange_.find(key);
  return it == beyondRange_.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

std::vector<std::pair<std::string, int>> MemoryStore::pendingChanges() const {
  return {pending_.begin(), pending_.end()};
}

}  // namespace engine
