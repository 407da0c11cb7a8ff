/*
 * Counts the inotify modify events of files in one folder whose names start with progress.db. The
 * constructor sets the watch, waitForWrites polls it in slices of 5 ms, and readEvents adds to a
 * running count, so a later wait goes on from the earlier one.
 */
#include "reliability/save_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string_view>

SaveWatch::SaveWatch(const std::filesystem::path& dataDir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ >= 0) inotify_add_watch(fd_, dataDir.c_str(), IN_MODIFY);
}

SaveWatch::~SaveWatch() {
  if (fd_ >= 0) close(fd_);
}

bool SaveWatch::waitForWrites(int writes, ChildProgram& program) {
  constexpr int kPollMilliseconds = 5;
  while (seen_ < writes) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, kPollMilliseconds) > 0) {
      readEvents();
    } else if (!program.running()) {
      // Events can arrive between the poll's timeout and the program's end; this last read counts
      // them.
      readEvents();
      return seen_ >= writes;
    }
  }
  return true;
}

void SaveWatch::readEvents() {
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got <= 0) return;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && std::string_view(event->name).starts_with("progress.db")) ++seen_;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}
