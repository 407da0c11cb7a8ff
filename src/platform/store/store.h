#pragma once
// The key/value preference store: named 32-bit integers that outlive a run.
//
// Rules
//  - Reads and writes go to memory at once; getInt never writes, not even the default.
//  - save() writes every change made since the last save in one transaction:
//    after a crash the disk holds the state of the last completed save.
//  - The World provides the program's store as a service: world.service<engine::Store>().

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Store {
 public:
  virtual ~Store() = default;

  virtual int getInt(std::string_view key, int defaultValue) const = 0;  // default when absent
  virtual void setInt(std::string_view key, int value) = 0;              // pending until save()
  virtual bool hasKey(std::string_view key) const = 0;                   // written or loaded
  virtual bool save() = 0;  // every pending change at once; false (and logged) when it failed

  // What the file holds for a key that was read clamped to 32 bits (-9000000000
  // reads as -2147483648) and not set since: a repair reports the value as stored.
  virtual std::optional<std::int64_t> beyondRange(std::string_view) const { return std::nullopt; }
};

}  // namespace engine
