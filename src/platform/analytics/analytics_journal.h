#pragma once
// The file both native analytics services append their events to, one JSON
// object per line in the order sent (<data-dir>/analytics.jsonl):
//   {"service":"game","kind":"design","name":"LevelStart3","value":3}
//   {"service":"app","kind":"event","name":"LevelStart_","params":{"_Current_Level":"3"}}
// Appending is safe from any thread. A file that cannot be written is
// reported once in the log; events are then dropped and the game goes on.

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {

class AnalyticsJournal {
 public:
  AnalyticsJournal(std::filesystem::path path, Log& log);

  void append(const nlohmann::ordered_json& event);  // one line, flushed at once
  bool writable() const;                     // the file is open for appending
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  Log& log_;
  mutable std::mutex mutex_;
  std::ofstream file_;
  bool reported_ = false;
};

}  // namespace engine
