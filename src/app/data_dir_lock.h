#pragma once
// One program at a time on a data folder: an advisory lock (flock) on the file
// "trackfire.lock" beside the store, held for the life of this object. The
// kernel lets go of it when the process ends however it ends, so a killed run
// never blocks the next one. The file holds the holder's process id for people
// and tests to read; the lock itself, not the file, is what keeps a second copy out.
// A folder where the lock file cannot be made (read-only) is not locked: a copy
// there cannot save, so two of them cannot undo each other's progress.

#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "trackfire.lock";

  explicit DataDirLock(const std::filesystem::path& dataDir);  // tries once, never waits
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  bool refused() const { return !refusal_.empty(); }       // another program holds the lock
  const std::string& refusal() const { return refusal_; }  // one line naming that program and the folder

 private:
  int fd_ = -1;
  std::string refusal_;
};

}  // namespace engine
