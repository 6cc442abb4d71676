// The star gate of a month: played once over a month the last level has just opened, standing
// ("Idle") over a month not yet opened, and never over month 1.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "level_menu_fixture.h"

namespace level_menu_test {
namespace {

class LevelMenuGateTest : public LevelMenuFixture {
protected:
    // The stars a month needs are stored on the last day of the month before: Need(3) reads day 15
    // of month 2. Month must therefore be 2 or more.
    static int Need(int month) {
        return bistro::GenerationDataManager::GetBasicPassLevelData(10000, month - 1, 15)->unlockStar;
    }
    // Looked up on each call because odd and even months use different pages; a pointer kept
    // across an arrow tap would belong to the page left behind.
    engine::SceneObject* Gate() { return Page()->Find("UnlockBG"); }
};

TEST_F(LevelMenuGateTest, ReturningFromTheLevelThatOpenedMonthTwoPlaysTheGateOnce) {
    // Two stars are asked for on each day, but a challenge level has a single aim and gives one,
    // so the total below is read from the progress instead of being written as 30.
    OpenRun(LevelType::Basic, 1, 15, 2);
    OpenLevel(LevelType::Basic, 2, 1, 0);
    // What the end of pass_1_15 leaves for the hub.
    Pass().SetLockStarAnimation(LevelType::Basic, true);
    Core().nextPlayLevelID = "pass_2_1";
    EnterHub();
    ASSERT_TRUE(Menu()->IsShown()) << "the hub reopens the menu at the month just opened";
    ASSERT_EQ(Output()->curMonth, 2);
    ASSERT_TRUE(Active(Gate()));
    EXPECT_EQ(TextOf(Gate()->Find("Text_1")), std::to_string(Pass().GetTotalFinishAimTypeCount(LevelType::Basic)));
    EXPECT_EQ(TextOf(Gate()->Find("Text_2")), std::to_string(Need(2)));
    EXPECT_EQ(Animation(Gate()->Find("UnlockLevel")), "Play");
    EXPECT_FALSE(Pass().IsNeedLockStarAnimation(LevelType::Basic)) << "one-shot";
    EXPECT_FALSE(Pass().IsNeedLockStarAnimation(LevelType::Activity));
    // EnterHub has already run 0.8 s, part of it with the gate playing, so 1.5 s more passes the 2
    // s mark.
    StepSeconds(1.5f);
    EXPECT_FALSE(Active(Gate())) << "gone 2 s after it started";
    EXPECT_TRUE(Open(Cell(1)));

    TapStart();  // closes the menu
    TapStart();  // opens it again, at month 2
    ASSERT_TRUE(Menu()->IsShown());
    ASSERT_EQ(Output()->curMonth, 2);
    EXPECT_FALSE(Active(Gate()));
}

TEST_F(LevelMenuGateTest, AMonthNotYetOpenedStandsBehindTheGateWithBothCounts) {
    // Two months of 15 days with one star each make the 30 shown in Text_1. Month 3 has no opened
    // level.
    OpenRun(LevelType::Basic, 2, 15, 1);
    EnterHub();
    OpenMenu();
    ASSERT_EQ(Output()->curMonth, 2);
    EXPECT_FALSE(Active(Gate()));
    TapArrow("RightButton");
    ASSERT_EQ(Output()->curMonth, 3);
    ASSERT_TRUE(Active(Gate()));
    EXPECT_EQ(Animation(Gate()->Find("UnlockLevel")), "Idle");
    EXPECT_EQ(TextOf(Gate()->Find("Text_1")), "30");
    EXPECT_EQ(TextOf(Gate()->Find("Text_2")), std::to_string(Need(3)));
    for (int day = 1; day <= 15; ++day) EXPECT_FALSE(Open(Cell(day))) << day;
    // Longer than the 2 s a played gate lasts, so a gate that was only playing would be gone by
    // now.
    StepSeconds(3);
    EXPECT_TRUE(Active(Gate())) << "it stays while the month is closed";
    EXPECT_TRUE(Active(Part("RightButton"))) << "month 4 can still be looked at";
}

TEST_F(LevelMenuGateTest, PagingAwayFromAPlayingGateAndBackShowsTheMonthOpen) {
    OpenRun(LevelType::Basic, 1, 15, 2);
    OpenLevel(LevelType::Basic, 2, 1, 0);
    Pass().SetLockStarAnimation(LevelType::Basic, true);
    Core().nextPlayLevelID = "pass_2_1";
    EnterHub();
    ASSERT_TRUE(Active(Gate()));
    TapArrow("RightButton");  // month 3, on the other page: behind its own gate
    EXPECT_EQ(Animation(Gate()->Find("UnlockLevel")), "Idle");
    // Each arrow tap takes 0.4 s, so at most about 1.6 s have passed since the hub came up: the
    // gate is gone because of the paging, not because its 2 s ran out.
    TapArrow("LeftButton");
    ASSERT_EQ(Output()->curMonth, 2);
    EXPECT_FALSE(Active(Gate())) << "the gate has been played; the month is open";
}

TEST_F(LevelMenuGateTest, MonthOneHasNoGateEvenWhenItsTypeWasJustOpened) {
    OpenRun(LevelType::Basic, 1, 15, 1);
    OpenLevel(LevelType::Activity, 1, 1, 0);
    // The end of pass_1_15 opened activity_1_1, a day-1 level.
    Pass().SetLockStarAnimation(LevelType::Activity, true);
    Pass().levelType = LevelType::Activity;
    EnterHub();
    // Cleared after the hub is in, so the log check below covers only what opening the menu
    // writes.
    engine::Log::Clear();
    OpenMenu();
    ASSERT_EQ(Output()->levelType, LevelType::Activity);
    ASSERT_EQ(Output()->curMonth, 1);
    EXPECT_FALSE(Active(Gate()));
    // The mark is used up even though no gate was drawn; left set, it could play over a later
    // month.
    EXPECT_FALSE(Pass().IsNeedLockStarAnimation(LevelType::Activity)) << "nothing left to play later";
    EXPECT_FALSE(engine::Log::Contains("lastDayInMonth"));
    EXPECT_TRUE(Open(Cell(1)));
}

}  // namespace
}  // namespace level_menu_test
