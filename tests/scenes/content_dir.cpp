#include "scenes/content_dir.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

ContentDir::ContentDir() {
  static std::atomic<int> serial{0};
  path_ = fs::temp_directory_path() /
          ("trackfire-content-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
  fs::remove_all(path_);
  fs::copy(fs::path(TRACKFIRE_SOURCE_DIR) / "data", path_, fs::copy_options::recursive);
}

ContentDir::~ContentDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ContentDir::write(const std::string& relative, const std::string& text) const {
  std::ofstream(path_ / relative, std::ios::binary | std::ios::trunc) << text;
}

std::string ContentDir::read(const std::string& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
