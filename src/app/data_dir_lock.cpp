#include "app/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

// The holder's process id, or "" when the file holds none yet.
std::string holderOf(int fd) {
  char text[32] = {};
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  std::string id(text, got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

// Puts this process's id in the file, for people to read; the lock holds without it.
bool writeHolder(int fd) {
  const std::string id = std::to_string(getpid()) + "\n";
  return ftruncate(fd, 0) == 0 && pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
}

}  // namespace

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kFileName;
  fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) fd_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder's existing lock
  if (fd_ < 0) return;
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    writeHolder(fd_);
    return;
  }
  if (errno == EWOULDBLOCK) {
    const std::string holder = holderOf(fd_);
    refusal_ = "another trackfire" + (holder.empty() ? std::string() : " (process " + holder + ")") +
               " is using the data folder " + dataDir.string() + "; close it first or give another --data-dir";
  }
  close(fd_);
  fd_ = -1;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
