// Stars of a level are its finished aims: start aims by their counters, end aims only once the
// level is ready to end and their deed never happened, a challenge row whenever the level is scored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aims_fixture.h"
#include "levelplay/aims/game_aim_tip_constant.h"

namespace {

using aims_test::AimsFixture;
using bistro::GameAimTipConstant;

struct StarCase {
    std::string name;
    int startNumber;      // the start aim (mice) to reach; <0: no start aim
    int mice;             // mice caught
    bool endAim;          // an end aim: no customer leaves for lack of patience
    int angryLeaves;      // customers who left for lack of patience
    bool secondStart;     // a second start aim (combos, 2) reached
    bool readyToEnd;      // every customer has entered and left
    int stars;
    bool allFinished;
};

class AimStarsTest : public AimsFixture, public ::testing::WithParamInterface<StarCase> {};

TEST_P(AimStarsTest, TheFinishedAimsAreTheStars) {
    const StarCase& c = GetParam();
    auto table = std::make_shared<bistro::AimTipData>();
    if (c.startNumber >= 0) table->allAimDataDict.Add(GameAimTipConstant::Mouse_Type, Start(GameAimTipConstant::Mouse_Type, c.startNumber));
    if (c.secondStart) table->allAimDataDict.Add(GameAimTipConstant::Combo_Type, Start(GameAimTipConstant::Combo_Type, 2));
    if (c.endAim) table->allAimDataDict.Add(GameAimTipConstant::Customer_Leave_Type, End(GameAimTipConstant::Customer_Leave_Type));
    tips->SetAimTipData(table);
    for (int i = 0; i < c.mice; ++i) tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    if (c.secondStart)
        for (int i = 0; i < 2; ++i) tips->ShowStartAimTip(GameAimTipConstant::Combo_Type);
    for (int i = 0; i < c.angryLeaves; ++i) tips->AddPlayerAimTimes(GameAimTipConstant::Customer_Leave_Type);
    if (c.readyToEnd) {
        aims->SetTotalCount(1);
        Enter("guest");
        Leave("guest");
        ASSERT_TRUE(aims->IsReadyToGameOver());
    }
    EXPECT_EQ(tips->GetAllFinishCount(), c.stars);
    EXPECT_EQ(tips->IsFinish(), c.allFinished);
    if (c.endAim) {
        EXPECT_EQ(tips->IsAimFinished(GameAimTipConstant::Customer_Leave_Type), c.readyToEnd && c.angryLeaves == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AimStarsTest,
    ::testing::Values(
        StarCase{"StartReachedEndKeptAtTheEnd", 3, 3, true, 0, false, true, 2, true},
        StarCase{"StartShortByOne", 3, 2, true, 0, false, true, 1, false},
        StarCase{"OneAngryGuestLosesTheEndAimForGood", 3, 5, true, 1, false, true, 1, false},
        StarCase{"EndAimsDoNotLightWhileTheLevelRuns", 3, 3, true, 0, false, false, 1, false},
        StarCase{"ANumberOfZeroIsFinishedFromTheStart", 0, 0, true, 0, false, false, 1, false},
        StarCase{"ThreeAimsThreeStars", 3, 3, true, 0, true, true, 3, true},
        StarCase{"NoAimsNoStarsAndNotFinished", -1, 4, false, 0, false, true, 0, false}),
    [](const ::testing::TestParamInfo<StarCase>& info) { return info.param.name; });

TEST_F(AimsFixture, AChallengeRowCountsAsOneFinishedAimWheneverAsked) {
    auto row = std::make_shared<bistro::CounterChallengeAimData>();
    row->aimType = GameAimTipConstant::Challenge_Customer_UnLeave;
    row->number = 1;
    Table(row);
    EXPECT_EQ(tips->GetAllFinishCount(), 1);
    EXPECT_TRUE(tips->IsFinish());
}

}  // namespace
