#pragma once
// The log: lines in the system's own words, each at a level: debug for the game's
// trace texts (kept for the log file), info for what the program did, warning
// for what went wrong without harm, error for what a person should look at.
// Every line is kept in memory (the newest kLimit of them) so tests can read
// what was said; sinks forward each line to stderr or a file as it is written.
// Writing and the counting queries are safe from any thread (the analytics
// dependency check logs from a worker); read lines() only while no other thread writes.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };  // lowest first

const char* logPrefix(LogLevel level);  // "debug: ", "info: ", "warning: ", "error: "

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;
  static constexpr std::size_t kLimit = 2000;  // lines kept; a long run's memory stays flat

  void debug(std::string text);    // a trace line
  void info(std::string text);     // an information line
  void warning(std::string text);  // a warning line
  void error(std::string text);    // an error line

  const std::deque<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;  // some line equals text exactly
  int count(LogLevel level) const;             // lines of that level
  int countText(std::string_view text) const;  // lines equal to text
  void clear();

  void addSink(Sink sink);  // called for every later line

 private:
  void write(LogLevel level, std::string text);

  mutable std::mutex mutex_;
  std::deque<LogLine> lines_;
  std::vector<Sink> sinks_;
};

}  // namespace engine
