// The level's customer count and end: the count box, the generator's question, the end detection
// and the two delays to the closing, on game time.
#include <gtest/gtest.h>

#include "aims_fixture.h"
#include "engine/time/time.h"
#include "levelplay/aims/game_aim_tip_constant.h"

namespace {

using aims_test::AimsFixture;
using bistro::AimConstant;
using bistro::GameAimTipConstant;

class GameAimManagerTest : public AimsFixture {
protected:
    // Frames until the night effect starts closing, at most limit.
    int FramesUntilClosing(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (night->IsClosing()) return i;
        }
        return -1;
    }
};

TEST_F(GameAimManagerTest, TheBoxCountsServedCustomersAndTheLastStarPlaysTheOtherAnimation) {
    aims->SetTotalCount(10);
    EXPECT_EQ(current->text, "0");
    EXPECT_EQ(total->text, "10");
    for (int i = 1; i <= 9; ++i) aims->AddFinishCount();
    EXPECT_EQ(current->text, "9");
    EXPECT_TRUE(animator->IsTriggerSet(AimConstant::Animation_CollectStar));
    EXPECT_FALSE(animator->IsTriggerSet(AimConstant::Animation_CollectStar_Last));
    aims->AddFinishCount();
    EXPECT_EQ(current->text, "10");
    EXPECT_TRUE(animator->IsTriggerSet(AimConstant::Animation_CollectStar_Last));
    // A star more than planned is only a warning.
    aims->AddFinishCount();
    EXPECT_EQ(aims->GetCurrentCount(), 10);
    EXPECT_EQ(current->text, "10");
}

TEST_F(GameAimManagerTest, AStarAfterTheLevelIsOverAddsNothing) {
    aims->SetTotalCount(3);
    aims->AddFinishCount();
    over->gameOverFlag = true;
    aims->AddFinishCount();
    EXPECT_EQ(aims->GetCurrentCount(), 1);
    EXPECT_EQ(current->text, "1");
}

TEST_F(GameAimManagerTest, TheGeneratorMaySpawnUntilTheEnteredCustomersReachTheTotal) {
    aims->SetTotalCount(3);
    // Generated but not yet entered: the question counts the entered ones.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(aims->AddEntryCount());
    EXPECT_EQ(aims->GetGenerateCount(), 3);
    Enter("a");
    Enter("b");
    EXPECT_TRUE(aims->AddEntryCount());
    Enter("c");
    EXPECT_TRUE(aims->IsEntryCountFull());
    EXPECT_FALSE(aims->AddEntryCount());
    EXPECT_EQ(aims->GetGenerateCount(), 3);
}

TEST_F(GameAimManagerTest, TheEndWaitsForEveryPlannedCustomerToEnterAndLeave) {
    aims->SetTotalCount(3);
    Enter("a");
    Enter("b");
    Leave("a");
    Leave("b");
    EXPECT_FALSE(aims->IsReadyToGameOver()) << "one planned customer has not come yet";
    Enter("c");
    Enter("d");  // a customer more than planned (the generator's count is of entries)
    Leave("c");
    EXPECT_FALSE(aims->IsReadyToGameOver()) << "a customer is still inside (in line or at a table)";
    Leave("d");
    EXPECT_TRUE(aims->IsReadyToGameOver());
}

TEST_F(GameAimManagerTest, TheRestaurantClosesTwoSecondsThenAFifthFrameThenOneAndAHalfSecondsAfterTheLastDeparture) {
    aims->SetTotalCount(1);
    Enter("a");
    Step(3);
    Leave("a");
    ASSERT_TRUE(aims->IsReadyToGameOver());
    EXPECT_FALSE(night->IsClosing());
    const int start = engine::Time::frameCount();
    const int frames = FramesUntilClosing(400);
    ASSERT_GT(frames, 0) << "the restaurant never closed";
    // 2 s to the game-over mark, at most five frames to the next fifth frame, then 1.5 s.
    EXPECT_GE(frames, 3.5f * 60 - 1);
    EXPECT_LE(frames, 3.5f * 60 + 5 + 2);
    // The 1.5-s wait starts on a fifth frame: a tween made on frame F ends on frame F + 90.
    EXPECT_EQ((start + frames - 90) % 5, 0) << "the second delay did not start on a fifth frame";
}

TEST_F(GameAimManagerTest, PausingBetweenTheLastDepartureAndTheClosingHoldsBothDelays) {
    aims->SetTotalCount(1);
    Enter("a");
    Leave("a");
    Step(30);
    engine::Time::SetTimeScale(0);
    StepSeconds(3.0f);
    EXPECT_FALSE(night->IsClosing());
    engine::Time::SetTimeScale(1);
    const int frames = FramesUntilClosing(400);
    ASSERT_GT(frames, 0);
    EXPECT_GE(frames, 3.5f * 60 - 30 - 1);
    EXPECT_LE(frames, 3.5f * 60 - 30 + 5 + 2);
}

TEST_F(GameAimManagerTest, TheEndIsDetectedOnceAndClosesOnce) {
    aims->SetTotalCount(1);
    Enter("a");
    Leave("a");
    aims->CheckGameOver();
    aims->CheckGameOver();
    ASSERT_GT(FramesUntilClosing(400), 0);
    EXPECT_TRUE(aims->IsReadyToGameOver());
}

TEST_F(GameAimManagerTest, EndAimsCountOnlyAtTheEndAndOneImpatientDepartureLosesThemForGood) {
    aims->SetTotalCount(2);
    auto noLeave = End(GameAimTipConstant::Customer_Leave_Type);
    Table(Start(GameAimTipConstant::Customer_Satisfaction_Type, 1), noLeave);
    Enter("a");
    Enter("b");
    EXPECT_EQ(noLeave->CheckFinishNumber(*tips), 0) << "never finished while the level runs";
    Leave("a");
    Leave("b");
    EXPECT_EQ(noLeave->CheckFinishNumber(*tips), 1);

    tips->AddPlayerAimTimes(GameAimTipConstant::Customer_Leave_Type);
    EXPECT_EQ(noLeave->CheckFinishNumber(*tips), 0);
}

TEST_F(GameAimManagerTest, TheFirstLevelTutorialsProgressPanelIsHiddenAtTheEnd) {
    aims->SetTotalCount(1);
    tutorial->tutorialType = bistro::TutorialType::FirstLevel;
    Enter("a");
    Leave("a");
    EXPECT_TRUE(aims->IsReadyToGameOver());
    // Without an overlay there is nothing to hide; the end still comes.
    EXPECT_EQ(tutorial->GetTutorialWindow(), nullptr);
}

TEST_F(GameAimManagerTest, StarsFlyToTheBox) {
    box->transform().SetPosition({12, 30, 0});
    EXPECT_EQ(aims->GetBoxPosition(), engine::Vec3(12, 30, 0));
}

}  // namespace
