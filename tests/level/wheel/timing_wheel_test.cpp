// The timing wheel: one clockwise turn in five seconds, a tap inside the success zone (ends
// included) gives the dish, outside it or no tap the failed dish; a successful tap is a big
// success when the draw is below the game constant, which doubles the dish's gold.
#include <gtest/gtest.h>

#include "../chef/chef_fixture.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "level/serve/cook_constant.h"

namespace {

using bistro::CookConstant;
using bistro::CookKind;
using bistro::TimingWheel;
using bistro::WheelProbability;

// The tests check the wheel at two levels. The three parameterised suites call static functions of
// the wheel directly, for the zone ends, the folding of the needle's angle and the choice between
// success and big success. The chef tests then cook a wheel dish, step time forward, tap or wait,
// and read the result from the dish the chef holds. The needle covers 72 degrees a second, so the
// moment of a tap fixes its angle.
struct ZoneCase {
    float angle;
    bool inside;
};

class WheelZoneEdges : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(WheelZoneEdges, IncludeBothEnds) {
    // The zone of a 20 percent wheel lies around 180: floor(1.8 * 20) + 10 = 46 degrees either
    // side, so 134 to 226.
    const WheelProbability zone{20, 134, 226};
    EXPECT_EQ(TimingWheel::IsInZone(GetParam().angle, zone), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelZoneEdges,
                         ::testing::Values(ZoneCase{134, true}, ZoneCase{226, true}, ZoneCase{180, true},
                                           ZoneCase{133.9f, false}, ZoneCase{226.1f, false}, ZoneCase{0, false},
                                           ZoneCase{359.9f, false}));

struct AngleCase {
    float degrees;
    float folded;
};

class NeedleAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(NeedleAngle, FoldsIntoOneTurn) {
    EXPECT_FLOAT_EQ(TimingWheel::NormaliseAngle(GetParam().degrees), GetParam().folded);
}

// Whole turns are added or taken away until the angle lies from 0 up to but not including 360: -72
// becomes 288, 370 becomes 10, and -360 becomes 0 rather than 360.
INSTANTIATE_TEST_SUITE_P(Cases, NeedleAngle,
                         ::testing::Values(AngleCase{-180, 180}, AngleCase{-360, 0}, AngleCase{0, 0},
                                           AngleCase{-72, 288}, AngleCase{370, 10}));

struct StateCase {
    int constant;
    int draw;
    int state;
};

class WheelRule : public ::testing::TestWithParam<StateCase> {};

TEST_P(WheelRule, IsABigSuccessWhenTheDrawIsBelowTheConstant) {
    EXPECT_EQ(TimingWheel::GetWheelFoodState(GetParam().constant, GetParam().draw), GetParam().state);
}

// The comparison is strict: with a constant of 10 a draw of 9 gives state 1 and a draw of 10
// already gives state 2. The last two cases are the extremes for draws of 1 to 100: 0 can never
// win and 101 cannot lose.
INSTANTIATE_TEST_SUITE_P(Cases, WheelRule,
                         ::testing::Values(StateCase{10, 1, 1}, StateCase{10, 9, 1}, StateCase{10, 10, 2},
                                           StateCase{10, 100, 2}, StateCase{0, 1, 2}, StateCase{101, 100, 1}));

class WheelChef : public bistro_test::ChefFixture {
protected:
    // A wheel dish with a 20 percent zone: success from about 1.86 s to about 3.14 s.
    void StartWheel(int gold = 10) {
        dish = AddDish(1, 7, 3, CookKind::Wheel, gold, 20);
        chef->Cook(dish);
        // A fatal assertion in a helper leaves only the helper, so the calling test would still
        // run on after a failure here.
        ASSERT_TRUE(chef->IsWheelIng());
    }
    bistro::ChefCookPositionPtr dish;
};

TEST_F(WheelChef, ATapInTheMiddleOfTheTurnGivesTheDish) {
    StartWheel();
    // 2.5 s at 72 degrees a second is 180, the middle of the zone.
    StepSeconds(2.5f);
    chef->OnClick();
    EXPECT_FALSE(chef->IsWheelIng());
    EXPECT_EQ(chef->heldDish.foodId, 7);
    // The draw is left to chance here, so the test accepts a plain or a big success and rules out
    // only the failed state.
    EXPECT_NE(chef->heldDish.state, CookConstant::FoodState_Failed);
    EXPECT_EQ(chef->count, 1);
}

TEST_F(WheelChef, ATapBeforeOrAfterTheZoneGivesTheFailedDish) {
    // One second puts the needle at 72 degrees and four seconds at 288, on either side of 134 to
    // 226.
    for (float at : {1.0f, 4.0f}) {
        StartWheel();
        StepSeconds(at);
        chef->OnClick();
        EXPECT_EQ(chef->heldDish.foodId, CookConstant::Default_Food) << "tap at " << at;
        EXPECT_EQ(chef->heldDish.state, CookConstant::FoodState_Failed);
        EXPECT_EQ(chef->heldDish.gold, 0);
        chef->OnDishLeft();  // binned
        EXPECT_EQ(chef->count, 0);
    }
}

TEST_F(WheelChef, NoTapWithinTheTurnGivesTheFailedDish) {
    StartWheel();
    // At 4.9 s the needle has covered about 353 degrees and the wheel is still open; the next 0.2
    // s passes the full turn and closes it without a tap.
    StepSeconds(4.9f);
    EXPECT_TRUE(chef->IsWheelIng());
    StepSeconds(0.2f);
    EXPECT_FALSE(chef->IsWheelIng());
    EXPECT_EQ(chef->heldDish.state, CookConstant::FoodState_Failed);
    EXPECT_EQ(chef->count, 1) << "the chef holds the failed dish until it leaves";
    EXPECT_FALSE(chef->IsCanOnClick());
}

TEST_F(WheelChef, ABigSuccessPaysDouble) {
    constants->initBigSuccessProbability = 101;  // every draw 1..100 is below
    StartWheel(15);
    StepSeconds(2.5f);
    chef->OnClick();
    EXPECT_EQ(chef->heldDish.state, CookConstant::FoodState_Big_Succeed);
    EXPECT_EQ(chef->heldDish.gold, 30);
}

TEST_F(WheelChef, WithoutTheConstantASuccessfulTapIsNeverABigSuccess) {
    constants->initBigSuccessProbability = 0;
    // The draw is random, so the round is repeated; the dish must leave each time so that the chef
    // is free to cook the next one.
    for (int round = 0; round < 20; ++round) {
        StartWheel(15);
        StepSeconds(2.5f);
        chef->OnClick();
        EXPECT_EQ(chef->heldDish.state, CookConstant::FoodState_Succeed);
        EXPECT_EQ(chef->heldDish.gold, 15);
        chef->OnDishLeft();
    }
}

TEST_F(WheelChef, TheNeedleStandsStillInPause) {
    StartWheel();
    StepSeconds(1.0f);
    engine::Time::SetTimeScale(0);
    // If these ten seconds counted, the wheel would time out before the tap. Only 1.0 + 1.5 = 2.5
    // s of game time pass, which puts the needle at 180.
    StepSeconds(10);
    EXPECT_TRUE(chef->IsWheelIng()) << "the five seconds do not run on";
    engine::Time::SetTimeScale(1);
    StepSeconds(1.5f);
    chef->OnClick();
    EXPECT_NE(chef->heldDish.state, CookConstant::FoodState_Failed) << "2.5 s of game time: inside the zone";
}

TEST_F(WheelChef, FeverClosesTheWheelWithoutADishAndFreesTheChef) {
    StartWheel();
    StepSeconds(1.0f);
    chefs->OnStartFever();
    EXPECT_FALSE(chef->IsWheelIng());
    EXPECT_EQ(chef->heldDish.foodId, -1);
    EXPECT_EQ(chef->count, 0);
    EXPECT_TRUE(chef->IsCanOnClick());
    // Together with the first second this passes the five-second limit, so a time-out still
    // running after the fever would show up as a held dish.
    StepSeconds(5);
    EXPECT_EQ(chef->heldDish.foodId, -1) << "no late time-out dish";
}

TEST_F(WheelChef, AFullZoneTakesEveryTap) {
    dish = AddDish(1, 8, 3, CookKind::Wheel, 10, 100);
    chef->Cook(dish);
    // After 0.1 s the needle is at about 7 degrees, a tap that the 20 percent zone would refuse.
    StepSeconds(0.1f);
    chef->OnClick();
    EXPECT_EQ(chef->heldDish.foodId, 8);
}

}  // namespace
