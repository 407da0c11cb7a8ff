#pragma once
// Screenshots: RGBA pixels read back from the framebuffer, written as a PNG.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width × height × 4, the top row first
};

// Writes the image; the empty string when done, else the reason.
std::string writePng(const std::filesystem::path& file, const RgbaImage& image);

// turns rows read bottom first (as GL reads them) into top first, in place.
void flipRows(RgbaImage& image);

}  // namespace engine
