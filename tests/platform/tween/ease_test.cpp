/*
 * Checks the ease function in two passes: the rules shared by all listed curves at and near both
 * ends, then the values of chosen curves at points in between.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace engine {
namespace {

// The first test reaches only the curves listed here, so a new curve has to be added by hand.
constexpr Ease kEveryCurve[] = {
    Ease::Linear,      Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,
    Ease::InOutCubic,  Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,  Ease::OutQuint,
    Ease::InOutQuint,  Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (Ease curve : kEveryCurve) {
    SCOPED_TRACE(static_cast<int>(curve));
    // The ends are compared exactly. The plain exponential 2^(10(t-1)), which matches InExpo's
    // 0.03125 at 0.5, would give about 0.001 at 0 and fail.
    EXPECT_EQ(ease(curve, 0.0f), 0.0f);
    EXPECT_EQ(ease(curve, 1.0f), 1.0f);
    EXPECT_EQ(ease(curve, -0.5f), 0.0f);
    EXPECT_EQ(ease(curve, 1.5f), 1.0f);
    // Close to the ends the curve is close to them too: no jump at either end.
    EXPECT_NEAR(ease(curve, 1e-4f), 0.0f, 0.02f);
    // The circular curves are steepest here: 1 - 1e-4 gives InCirc about 1 - 0.0141, which is why
    // the tolerance is as wide as 0.02.
    EXPECT_NEAR(ease(curve, 1.0f - 1e-4f), 1.0f, 0.02f);
  }
}

TEST(Ease, CurvesHaveTheirShape) {
  struct Case {
    Ease curve;
    float t;
    float expected;
  };
  // InOutQuad is 2t² in its first half, so 0.25 gives 0.125, and 0.75 mirrors it to 0.875.
  // InBounce mirrors OutBounce, so their values at 0.5 add up to 1. The Back curves leave the
  // range from 0 to 1 on purpose.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, 0.86603f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.curve));
    EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-4f);
  }
  EXPECT_GT(ease(Ease::OutElastic, 0.1f), 1.0f) << "elastic overshoots";
}

}  // namespace
}  // namespace engine
