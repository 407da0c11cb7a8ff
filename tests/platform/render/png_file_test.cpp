// Screenshots come out the right way up and refuse images that make no sense.

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "platform/render/png_file.h"
#include "support/temp_dir.h"

namespace {

using namespace engine;

// Red holds the row as 0, 100 or 200 and blue holds the column, so each pixel tells where it came
// from after the flip and the round trip through the file.
TEST(PngFile, WritesTheImageTopRowFirstAfterFlippingGlRows) {
  RgbaImage image{2, 3, {}};
  for (int row = 0; row < 3; ++row)  // as GL reads them: bottom row first
    for (int x = 0; x < 2; ++x)
      image.pixels.insert(image.pixels.end(),
                          {static_cast<std::uint8_t>(row * 100), 0, static_cast<std::uint8_t>(x), 255});
  flipRows(image);
  TempDir dir;
  ASSERT_EQ(writePng(dir / "shot.png", image), "");
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which the byte offsets below rely on.
  unsigned char* read = stbi_load((dir / "shot.png").c_str(), &width, &height, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 3);
  EXPECT_EQ(read[0], 200) << "the top row is the last GL row";
  constexpr std::ptrdiff_t kRowBytes = std::ptrdiff_t{2} * 4;  // two pixels of four bytes
  EXPECT_EQ(read[2 * kRowBytes], 0) << "the bottom row is the first";
  // Byte 6 is the blue of the top row's second pixel, so mirrored columns or swapped channels
  // would fail here.
  EXPECT_EQ(read[4 + 2], 1);
  stbi_image_free(read);
}

TEST(PngFile, BadImagesAndUnwritablePlacesGiveAReason) {
  TempDir dir;
  EXPECT_NE(writePng(dir / "empty.png", RgbaImage{}), "");
  // A 4 by 4 RGBA image needs 64 bytes, and this one has 10.
  EXPECT_NE(writePng(dir / "short.png", RgbaImage{4, 4, std::vector<std::uint8_t>(10)}), "");
  EXPECT_NE(writePng(dir / "missing" / "folder.png", RgbaImage{1, 1, {0, 0, 0, 255}}), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
}

}  // namespace
