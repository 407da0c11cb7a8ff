#pragma once
// The journal both analytics services append their events to, one JSON object
// per line in the order sent:
//   {"service":"game","kind":"design","name":"LevelStart3","value":3}
//   {"service":"app","kind":"event","name":"LevelStart_","params":{"_Current_Level":"3"}}
// Natively the lines go to a file (<data-dir>/analytics.jsonl); in the browser
// to the console and a bounded ring in the page's local storage.
// Appending is safe from any thread. An output that cannot be written is
// reported once in the log and its newest events are held; each later event
// tries again, and the log says once more when writing works again.

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {

class AnalyticsJournal {
 public:
  AnalyticsJournal(std::filesystem::path path, Log& log);  // opens this platform's output

  void append(const nlohmann::ordered_json& event);  // one line, flushed at once
  bool writable() const;                             // the last line (or the opening) succeeded
  const std::filesystem::path& path() const { return path_; }

 private:
  using LineWriter = std::function<bool(const std::string& line)>;  // true when the output is writing

  std::filesystem::path path_;
  Log& log_;
  mutable std::mutex mutex_;
  LineWriter writeLine_;
  bool writable_ = false;
};

}  // namespace engine
