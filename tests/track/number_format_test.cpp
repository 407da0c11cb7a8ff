/*
 * Checks how formatGateCount and formatWhole turn floats into text, with a plus for a green gate
 * even at zero and no minus once a negative value rounds to zero.
 */
#include <gtest/gtest.h>

#include "track/number_format.h"

namespace {

TEST(NumberFormat, CountsShowAsWholeNumbersRoundedHalfAwayFromZero) {
  struct Case {
    float value;
    bool green;
    const char* shown;
  };
  // The last two rows expect the exact value of the nearest float: 1e12f is held as 999999995904.
  const Case cases[] = {{3, true, "+3"},
                        {0, true, "+0"},
                        {-2, false, "-2"},
                        {-0.4f, false, "0"},
                        {5.5f, true, "+6"},
                        {-2.5f, false, "-3"},
                        {2.5f, true, "+3"},
                        {0.4f, true, "+0"},
                        {1e12f, true, "+999999995904"},
                        {-3e20f, false, "-300000006012263202816"}};
  for (const Case& c : cases) EXPECT_EQ(formatGateCount(c.value, c.green), c.shown) << c.value;
  EXPECT_EQ(formatWhole(-0.0f), "0");
}

}  // namespace
