#pragma once
// The last lines of a journal kept in the page's local storage (browser only):
// a JSON array of at most `capacity` texts under one key, the oldest dropped
// first, so a long session never grows it.

#include <cstddef>
#include <deque>
#include <string>

namespace engine {

class StorageRing {
 public:
  StorageRing(std::string key, std::size_t capacity);  // continues what an earlier page left
  bool append(const std::string& line);                // false when the storage refused it

 private:
  std::string key_;
  std::size_t capacity_;
  std::deque<std::string> lines_;
};

}  // namespace engine
