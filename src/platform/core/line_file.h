#pragma once
// A file that lines are appended to and that outlives a failed write (a full
// disk, a folder gone for a while): a line that cannot be written is held, with
// the newest kHeldLines of them, and every later append tries again, reopening
// the file first, so writing starts again by itself once it can. append() says
// when writing stops and when it works again, once each, for the caller to
// tell people. Not safe from several threads: its owners append under a lock.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

namespace engine {

class LineFile {
 public:
  static constexpr std::size_t kHeldLines = 1000;  // a long stall holds this much, not the whole run
  enum class Change { None, Stopped, Resumed };

  explicit LineFile(std::filesystem::path path);  // opens for appending, creating the file
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  Change append(std::string line);                       // the line with the ones held before it; a line break is added
  bool writing() const { return writing_; }              // the last write (or the opening) worked
  const std::string& reason() const { return reason_; }  // why the last write failed
  std::size_t dropped() const { return dropped_; }       // lines let go since writing last stopped
  const std::filesystem::path& path() const { return path_; }

 private:
  bool reopen();
  bool writeHeld();
  void fail(int error);

  std::filesystem::path path_;
  int fd_ = -1;
  std::deque<std::string> held_;  // not yet written, the oldest first
  std::size_t frontWritten_ = 0;  // bytes of the oldest already in the file
  bool writing_ = false;
  bool toldStopped_ = false;
  std::size_t dropped_ = 0;
  std::string reason_;
};

}  // namespace engine
