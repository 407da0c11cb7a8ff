#pragma once
// The built trackfire program running beside the test, its output thrown away,
// so that the test can kill it at any moment or wait for it to end. It runs in a
// process group of its own, so a kill reaches its launcher's children too.

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProgram {
 public:
  // Starts the program with these arguments; `launcher` goes before it (setpriv ...).
  explicit ChildProgram(const std::vector<std::string>& args, const std::vector<std::string>& launcher = {});
  ~ChildProgram();  // kills it when still running
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool started() const { return pid_ > 0; }
  bool running();           // false once it ended, reaping it then
  void kill();              // SIGKILL to the whole group, then reaps it
  void signal(int number);  // sends it, and lets it run on
  pid_t pid() const { return pid_; }
  int wait();  // its exit status; -1 when a signal ended it

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};
