/*
 * Copies data/ with its subfolders into the temporary directory at construction and resolves every
 * relative path against that copy, so edits leave the source tree as it was.
 */
#include "scenes/content_dir.h"

ContentDir::ContentDir() {
  std::filesystem::copy(std::filesystem::path(TRACKFIRE_SOURCE_DIR) / "data", dir_.path(),
                        std::filesystem::copy_options::recursive);
}

std::string ContentDir::file(const std::string& relative) const { return (dir_ / relative).string(); }

std::string ContentDir::read(const std::string& relative) const { return readBytes(dir_ / relative); }

void ContentDir::write(const std::string& relative, const std::string& text) const {
  writeBytes(dir_ / relative, text);
}
