/*
 * Spawns the binary as leader of a new process group and follows it through pid_, reaped_ and
 * status_. Once waitpid has returned the pid, reaped_ stays true and no method signals or waits on
 * that number again, because the system may reuse it. The exit status is kept for later calls to
 * wait.
 */
#include "reliability/child_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX asks the program to declare it

ChildProgram::ChildProgram(const std::vector<std::string>& args, const std::vector<std::string>& launcher) {
  std::vector<std::string> all = launcher;
  all.push_back(TRACKFIRE_BINARY);
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of all, which must not change before the spawn.
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  // Searches PATH, so a launcher can be given by bare name. On failure, -1 turns the other methods
  // into no-ops.
  if (posix_spawnp(&pid_, argv[0], &files, &attributes, argv.data(), environ) != 0) pid_ = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
}

ChildProgram::~ChildProgram() { kill(); }

bool ChildProgram::running() {
  if (reaped_ || pid_ <= 0) return false;
  reaped_ = waitpid(pid_, &status_, WNOHANG) == pid_;
  return !reaped_;
}

void ChildProgram::kill() {
  if (reaped_ || pid_ <= 0) return;
  ::kill(-pid_, SIGKILL);
  wait();
}

void ChildProgram::signal(int number) {
  if (!reaped_ && pid_ > 0) ::kill(pid_, number);
}

int ChildProgram::wait() {
  if (!reaped_ && pid_ > 0) reaped_ = waitpid(pid_, &status_, 0) == pid_;
  return reaped_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}
