#pragma once
// The writes to the progress store's files (progress.db and the log SQLite keeps
// beside it) in a data folder, seen as they happen: a test waits for the n-th
// and kills the program then, in the middle of its saves.

#include <filesystem>

#include "reliability/child_program.h"

class SaveWatch {
 public:
  explicit SaveWatch(const std::filesystem::path& dataDir);  // watch before the program starts
  ~SaveWatch();
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  // Waits until `writes` writes have been seen in all; false when the program ended first.
  bool waitForWrites(int writes, ChildProgram& program);
  int writesSeen() const { return seen_; }

 private:
  void readEvents();

  int fd_ = -1;
  int seen_ = 0;
};
