/*
 * Keeps a bounded history of log lines and hands each new one to the sinks. The four level methods
 * go through write(), which stores and forwards under the same mutex that the queries, clear() and
 * addSink() take.
 */
#include "platform/core/log.h"

#include <algorithm>

namespace engine {

const char* logPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug: ";
    case LogLevel::Info:
      return "info: ";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      break;
  }
  return "error: ";
}

void Log::debug(std::string text) { write(LogLevel::Debug, std::move(text)); }
void Log::info(std::string text) { write(LogLevel::Info, std::move(text)); }
void Log::warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
void Log::error(std::string text) { write(LogLevel::Error, std::move(text)); }

void Log::write(LogLevel level, std::string text) {
  std::lock_guard lock(mutex_);
  // Lines enter only here, one at a time, so testing for equality is enough: the 2001st line
  // pushes out the first.
  if (lines_.size() == kLimit) lines_.pop_front();
  lines_.push_back({level, std::move(text)});
  // Sinks run with the mutex held, so they get lines in stored order; a sink must not call back
  // into this log's locking methods, as the mutex is not recursive.
  for (const Sink& sink : sinks_) sink(lines_.back());
}

// Takes no lock itself, because countText() locks the mutex.
bool Log::contains(std::string_view text) const { return countText(text) > 0; }

int Log::count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [level](const LogLine& l) { return l.level == level; }));
}

int Log::countText(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [text](const LogLine& l) { return l.text == text; }));
}

void Log::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void Log::addSink(Sink sink) {
  std::lock_guard lock(mutex_);
  sinks_.push_back(std::move(sink));
}

}  // namespace engine
