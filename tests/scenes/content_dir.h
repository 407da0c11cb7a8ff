#pragma once
// A throw-away content folder for tests: a copy of the bundled data/ that a
// test can overwrite file by file, removed when the test ends.

#include <filesystem>
#include <string>

class ContentDir {
 public:
  ContentDir();
  ~ContentDir();
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& relative, const std::string& text) const;  // e.g. "levels/level07.json"
  std::string read(const std::string& relative) const;

 private:
  std::filesystem::path path_;
};
