#pragma once
// The store kept in memory only: the tests' store, and the cache in front of
// the file-backed one. It remembers which keys changed since the last save; a
// key set to the value it already holds has not changed.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/store.h"

namespace engine {

class MemoryStore final : public Store {
 public:
  int getInt(std::string_view key, int defaultValue) const override;
  void setInt(std::string_view key, int value) override;
  bool hasKey(std::string_view key) const override;
  bool save() override;  // marks everything saved

  void load(std::string key, std::int64_t stored);  // a value read from disk: not pending; clamped to 32 bits
  std::optional<std::int64_t> beyondRange(std::string_view key) const override;
  std::vector<std::pair<std::string, int>> pendingChanges() const;  // in key order
  void markSaved() { pending_.clear(); }
  int saveCount() const { return saves_; }  // save() calls so far
  std::size_t size() const { return values_.size(); }
  const std::map<std::string, int, std::less<>>& values() const { return values_; }  // in key order

 private:
  std::map<std::string, int, std::less<>> values_;
  std::map<std::string, int, std::less<>> pending_;
  std::map<std::string, std::int64_t, std::less<>> beyondRange_;  // keys loaded clamped, as stored
  int saves_ = 0;
};

}  // namespace engine
