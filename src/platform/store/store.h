#pragma once
// The key/value preference store: named 32-bit integers that outlive a run.
//
// Rules
//  - Reads and writes go to memory at once; getInt never writes, not even the default.
//  - save() writes every change made since the last save in one transaction:
//    after a crash the disk holds the state of the last completed save.
//  - The World provides the program's store as a service: world.service<engine::Store>().

#include <string_view>

namespace engine {

class Store {
 public:
  virtual ~Store() = default;

  virtual int getInt(std::string_view key, int defaultValue) const = 0;  // default when absent
  virtual void setInt(std::string_view key, int value) = 0;              // pending until save()
  virtual bool hasKey(std::string_view key) const = 0;                   // written or loaded
  virtual bool save() = 0;  // every pending change at once; false (and logged) when it failed
};

}  // namespace engine
