/*
 * Mirrors the stored array in memory: the constructor loads it, and append() rewrites the whole
 * array under the key.
 */
#include "platform/core/storage_ring.h"

#include <nlohmann/json.hpp>

#include "platform/core/local_storage.h"

namespace engine {

StorageRing::StorageRing(std::string key, std::size_t capacity) : key_(std::move(key)), capacity_(capacity) {
  const std::optional<std::string> stored = readLocalStorage(key_);
  if (!stored) return;
  // With exceptions off, bad JSON yields a discarded value, which fails the array test below.
  const nlohmann::json earlier = nlohmann::json::parse(*stored, nullptr, false);
  if (!earlier.is_array()) return;  // only a log: a broken one is started again
  for (const nlohmann::json& line : earlier)
    if (line.is_string()) lines_.push_back(line.get<std::string>());
  while (lines_.size() > capacity_) lines_.pop_front();
}

bool StorageRing::append(const std::string& line) {
  lines_.push_back(line);
  while (lines_.size() > capacity_) lines_.pop_front();
  // A refused line stays in lines_, so a later successful write can still store it.
  return writeLocalStorage(key_, nlohmann::json(lines_).dump());
}

}  // namespace engine
