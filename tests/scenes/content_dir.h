#pragma once
// A throw-away copy of the bundled data/ folder that a test can change file by
// file, for runs with --content; removed when the test ends.

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

class ContentDir {
 public:
  ContentDir();

  const std::filesystem::path& path() const { return dir_.path(); }
  std::string file(const std::string& relative) const;                     // its path, as errors name it
  std::string read(const std::string& relative) const;                     // "levels/level07.json"
  void write(const std::string& relative, const std::string& text) const;  // replaces the file

 private:
  TempDir dir_;
};
