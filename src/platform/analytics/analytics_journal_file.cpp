// The native journal's output: lines appended to the file, each written at once;
// a line that cannot be written is held and tried again with the next.

#include <memory>
#include <system_error>

#include "platform/analytics/analytics_journal.h"
#include "platform/core/line_file.h"

namespace engine {

AnalyticsJournal::AnalyticsJournal(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {
  std::error_code ignored;  // a failure to make the folder shows as a failure to write
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
  auto file = std::make_shared<LineFile>(path_);
  writable_ = file->writing();
  writeLine_ = [this, file](const std::string& line) {
    switch (file->append(line)) {
      case LineFile::Change::Stopped:
        log_.error("Cannot write the analytics journal " + path_.string() + " (" + file->reason() + "); its newest " +
                   std::to_string(LineFile::kHeldLines) + " events are held until it can be.");
        break;
      case LineFile::Change::Resumed:
        log_.info("The analytics journal " + path_.string() + " is written again" +
                  (file->dropped() ? "; " + std::to_string(file->dropped()) + " events were dropped meanwhile." : "."));
        break;
      case LineFile::Change::None:
        break;
    }
    return file->writing();
  };
}

}  // namespace engine
