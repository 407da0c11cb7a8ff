#include "platform/core/line_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

LineFile::LineFile(std::filesystem::path path) : path_(std::move(path)) { writing_ = reopen(); }

LineFile::~LineFile() {
  if (fd_ >= 0) close(fd_);
}

LineFile::Change LineFile::append(std::string line) {
  held_.push_back(std::move(line) + '\n');
  if (held_.size() > kHeldLines) {
    // The oldest line may be half written: the next one goes instead, so the file never holds a broken line.
    held_.erase(frontWritten_ > 0 ? held_.begin() + 1 : held_.begin());
    ++dropped_;
  }
  const bool written = (writing_ || reopen()) && writeHeld();
  if (!written) {
    writing_ = false;
    if (toldStopped_) return Change::None;
    toldStopped_ = true;
    dropped_ = 0;
    return Change::Stopped;
  }
  writing_ = true;
  if (!toldStopped_) return Change::None;
  toldStopped_ = false;
  return Change::Resumed;
}

// A file that failed is opened again by name: the same file once there is room,
// or the one that now stands at its path.
bool LineFile::reopen() {
  if (fd_ >= 0) close(fd_);
  fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) fail(errno);
  return fd_ >= 0;
}

bool LineFile::writeHeld() {
  while (!held_.empty()) {
    const std::string& line = held_.front();
    const ssize_t wrote = write(fd_, line.data() + frontWritten_, line.size() - frontWritten_);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      fail(wrote < 0 ? errno : ENOSPC);
      return false;
    }
    frontWritten_ += static_cast<std::size_t>(wrote);
    if (frontWritten_ < line.size()) continue;
    held_.pop_front();
    frontWritten_ = 0;
  }
  return true;
}

void LineFile::fail(int error) { reason_ = std::strerror(error); }

}  // namespace engine
