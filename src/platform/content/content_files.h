#pragma once
// The files of one content folder, read with bounds, so that hostile content
// costs one error line and never the machine:
//  - regular files only, opened without blocking: a directory, a named pipe,
//    a device or a socket is refused by name before a byte is read;
//  - a file's real path, links followed, lies inside the folder's real path;
//  - a file holds at most the bytes its caller allows (kFileBytes unless said),
//    and all the files read through one ContentFiles at most kTotalBytes (an
//    index may name one large layout many times).
// Each refusal throws ContentError: `file: what is wrong`.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/content/content_node.h"

namespace engine {

class ContentFiles {
 public:
  static constexpr std::uintmax_t kFileBytes = std::uintmax_t{4} << 20;    // a layout or a table
  static constexpr std::uintmax_t kTotalBytes = std::uintmax_t{16} << 20;  // the whole content

  explicit ContentFiles(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  // Reads and parses folder()/relative, named in errors as that path.
  ContentNode load(const std::filesystem::path& relative, std::uintmax_t mostBytes = kFileBytes);

 private:
  void checkInside(const std::filesystem::path& file, const std::string& shownAs) const;

  std::filesystem::path folder_;
  std::uintmax_t bytesRead_ = 0;
};

// One file's bytes, bounded as above but for the folder: the check of a file of its own.
std::string readContentFile(const std::filesystem::path& file, const std::string& shownAs, std::uintmax_t mostBytes);

}  // namespace engine
