#include "platform/core/recycled_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

// A block given back goes again only to a request it holds, and never to two at once.
TEST(RecycledMemoryTest, AGivenBackBlockGoesOnlyToARequestItHolds) {
  struct Case {
    std::size_t given, asked;
    bool sameBlock;
  };
  for (const Case c : {Case{24, 20, true}, Case{24, 32, true}, Case{24, 33, false}, Case{40, 24, false}}) {
    SCOPED_TRACE(testing::Message() << c.given << " then " << c.asked);
    void* first = recycled::take(c.given);
    void* beside = recycled::take(c.given);
    std::memset(first, 1, c.given);
    recycled::give(first, c.given);
    void* again = recycled::take(c.asked);
    std::memset(again, 2, c.asked);  // a block too small would spill here
    EXPECT_EQ(again == first, recycled::kRecycles && c.sameBlock);
    EXPECT_NE(again, beside);
    recycled::give(again, c.asked);
    recycled::give(beside, c.given);
  }
}

}  // namespace
}  // namespace engine
