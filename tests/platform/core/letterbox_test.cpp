#include "platform/core/letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Letterbox, AWideWindowKeepsAPortraitFrameOfItsFullHeightInItsMiddle) {
  struct Case {
    int width, height;
    Letterbox frame;
  };
  for (const Case& c :
       {Case{540, 960, {0, 0, 540, 960}},                                    // the reference shape: whole
        Case{360, 640, {0, 0, 360, 640}},                                    // smaller, the same shape
        Case{1080, 2340, {0, 0, 1080, 2340}},                                // a tall phone: whole
        Case{900, 700, {253, 0, 394, 700}},                                  // landscape: bars at the sides
        Case{1000, 1000, {218, 0, 563, 1000}}, Case{0, 0, {0, 0, 1, 1}}}) {  // minimised: never an empty frame
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Letterbox frame = letterbox(c.width, c.height);
    EXPECT_EQ(frame.x, c.frame.x);
    EXPECT_EQ(frame.y, c.frame.y);
    EXPECT_EQ(frame.width, c.frame.width);
    EXPECT_EQ(frame.height, c.frame.height);
  }
}

}  // namespace
}  // namespace engine
