#include "platform/content/content_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

// What a file that is not a regular one is, as a person would say it; "" for a regular file.
std::string kindOf(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string tooLarge(const std::string& shownAs, std::uintmax_t mostBytes) {
  return shownAs + ": holds more than " + std::to_string(mostBytes) + " bytes, the most a content file of its kind may";
}

// Closes the descriptor however the read ends.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string readContentFile(const std::filesystem::path& file, const std::string& shownAs, std::uintmax_t mostBytes) {
  const OpenFile in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.fd() < 0) throw ContentError(shownAs + ": cannot be read");
  struct stat status = {};
  if (fstat(in.fd(), &status) != 0) throw ContentError(shownAs + ": cannot be read");
  if (const std::string kind = kindOf(status.st_mode); !kind.empty())
    throw ContentError(shownAs + ": is " + kind + ", not a file");
  if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) throw ContentError(tooLarge(shownAs, mostBytes));
  // The file may grow while it is read: never more than one byte past the bound.
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) bytes.resize(std::min<std::uintmax_t>(bytes.size() * 2 + 4096, mostBytes + 1));
    const ssize_t read = ::read(in.fd(), bytes.data() + got, bytes.size() - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) throw ContentError(shownAs + ": cannot be read");
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
    if (got > mostBytes) throw ContentError(tooLarge(shownAs, mostBytes));
  }
  bytes.resize(got);
  return bytes;
}

ContentFiles::ContentFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

ContentNode ContentFiles::load(const std::filesystem::path& relative, std::uintmax_t mostBytes) {
  const std::filesystem::path file = folder_ / relative;
  const std::string shownAs = file.string();
  checkInside(file, shownAs);
  const std::string bytes = readContentFile(file, shownAs, mostBytes);
  bytesRead_ += bytes.size();
  if (bytesRead_ > kTotalBytes)
    throw ContentError(shownAs + ": takes the content past " + std::to_string(kTotalBytes) +
                       " bytes in all, the most it may hold");
  return ContentNode::parse(bytes, shownAs);
}

// Links are followed to the end on both sides; a file that does not exist is left
// to the read, which says it cannot be read.
void ContentFiles::checkInside(const std::filesystem::path& file, const std::string& shownAs) const {
  std::error_code missing;
  const std::filesystem::path real = std::filesystem::canonical(file, missing);
  if (missing) return;
  const std::filesystem::path root = std::filesystem::canonical(folder_, missing);
  if (missing) return;
  if (std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first != root.end())
    throw ContentError(shownAs + ": leads to " + real.string() + ", outside the content folder " + root.string());
}

}  // namespace engine
