/*
 * Checks an image's size against its pixel data before handing it to the PNG encoder, and turns
 * its rows over in place.
 */
#include "platform/render/png_file.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

std::string writePng(const std::filesystem::path& file, const RgbaImage& image) {
  // Multiplied as size_t so a large image does not overflow int; negative sizes are caught below
  // before the product counts.
  const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected)
    return "the image is empty or its pixels do not match its size";
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
    return "cannot write " + file.string();
  return "";
}

void flipRows(RgbaImage& image) {
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  // With an odd height the middle row stays put.
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
}

}  // namespace engine
