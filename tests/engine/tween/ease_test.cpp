/*
 * Runs a table of easing curves through EaseValue, checking both ends, the midpoint and inputs
 * outside [0, 1], and pins which curve is the default.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using engine::Ease;

struct EaseCase {
    Ease ease;
    // The value at half time, which tells the curves of one family apart: 0.25 for InQuad, 0.75
    // for OutQuad, 0.5 for InOutQuad.
    float atHalf;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, since the tween tests expect a finished tween to hold
    // precisely its end value; only the midpoint gets a tolerance.
    EXPECT_EQ(engine::EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(engine::EaseValue(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
    // Outside [0, 1] the curve holds its ends.
    EXPECT_EQ(engine::EaseValue(c.ease, -0.5f), 0.0f);
    // The input is clamped, not the output: InBack still dips to -0.0877 at its midpoint and
    // OutBack rises to 1.0877.
    EXPECT_EQ(engine::EaseValue(c.ease, 1.5f), 1.0f);
}

// An Out curve mirrors its In curve, so their midpoints add up to 1, as with InBounce 0.234375 and
// OutBounce 0.765625. EaseName supplies the test names, which gtest requires to be unique.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuart, 0.5f},
                      EaseCase{Ease::InCirc, 0.1339746f}, EaseCase{Ease::OutCirc, 0.8660254f},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
                      EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
                      EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::OutBounce, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.5f}, EaseCase{Ease::InElastic, -0.015625f},
                      EaseCase{Ease::OutElastic, 1.015625f}),
    [](const auto& info) { return std::string(engine::EaseName(info.param.ease)); });

// Tweens made without SetEase depend on this; another default would change their motion but not
// their length.
TEST(EaseDefault, IsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

}  // namespace
