#include "platform/analytics/analytics_journal.h"

#include <system_error>

namespace engine {

AnalyticsJournal::AnalyticsJournal(std::filesystem::path path, Log& log)
    : path_(std::move(path)), log_(log) {
  std::error_code ignored;  // a failure to make the folder shows as a failure to open
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
  file_.open(path_, std::ios::app);
}

void AnalyticsJournal::append(const nlohmann::ordered_json& event) {
  std::lock_guard lock(mutex_);
  if (file_.is_open()) {
    file_ << event.dump() << '\n';
    file_.flush();
  }
  if (file_.good() && file_.is_open()) return;
  if (!reported_) log_.error("Cannot write the analytics journal " + path_.string() + "; events are dropped.");
  reported_ = true;
}

bool AnalyticsJournal::writable() const {
  std::lock_guard lock(mutex_);
  return file_.is_open() && file_.good();
}

}  // namespace engine
