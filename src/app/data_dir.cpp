/*
 * Reports filesystem failures as text through error codes, not exceptions.
 */
#include "app/data_dir.h"

#include <system_error>

namespace engine {

std::string createDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  // Returns false for an existing folder too, so the result is ignored.
  std::filesystem::create_directories(dir, ec);
  if (!ec && std::filesystem::is_directory(dir, ec)) return "";
  return ec ? ec.message() : "it exists and is not a folder";
}

}  // namespace engine
