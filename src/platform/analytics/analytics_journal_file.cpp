// The native journal's output: lines appended to the file, flushed one by one.

#include <fstream>
#include <memory>
#include <system_error>

#include "platform/analytics/analytics_journal.h"

namespace engine {

AnalyticsJournal::AnalyticsJournal(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {
  std::error_code ignored;  // a failure to make the folder shows as a failure to open
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
  auto file = std::make_shared<std::ofstream>(path_, std::ios::app);
  writable_ = file->is_open();
  writeLine_ = [file](const std::string& line) {
    *file << line << '\n';
    file->flush();
    return file->good();
  };
}

}  // namespace engine
