// Paging through months and switching level types: the month count of each type comes from the
// level tables, each type keeps its month, and the cells always hand out levels of the type the
// menu shows.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "level_menu_fixture.h"

namespace level_menu_test {
namespace {

using bistro::LevelMenuMessage;
using bistro::LevelMenuView;

class LevelMenuPagesTest : public LevelMenuFixture {
protected:
    // The page in front sits in the middle of the screen, and its name follows the month's parity.
    void ExpectFrontPage(int month) {
        ASSERT_NE(Output(), nullptr);
        EXPECT_EQ(Output()->curMonth, month);
        EXPECT_EQ(Page()->name(), month % 2 ? "View_1" : "View_2");
        EXPECT_FLOAT_EQ(Part("Views")->transform().localPosition().x + Page()->transform().localPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(Part("Views")->transform().localPosition().x, 1040.0f - 1040.0f * static_cast<float>(month));
    }
    // Closes the ready menu a tapped cell opened, so that the next cell can be tapped.
    void CloseReady() {
        StepSeconds(0.6f);
        Ready()->OnClickCancel(false);
        StepSeconds(0.6f);
    }
};

// The last month each type reaches: the tables hold 4 basic months and 2 activity months.
struct EndCase {
    const char* name;
    LevelType type;
    int month;  // opened up to day 1 of this month, which the hub opens the menu at
    const char* message;
    int expected;
};

class LevelMenuEndsTest : public LevelMenuFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelMenuEndsTest, PagingStopsAtTheTypesOwnFirstAndLastMonth) {
    const EndCase& c = GetParam();
    OpenRun(LevelType::Basic, 1, 1, 1);
    OpenRun(c.type, c.month, 1, 1);
    Pass().levelType = c.type;
    EnterHub();
    OpenMenu();
    ASSERT_EQ(Output()->levelType, c.type);
    ASSERT_EQ(Output()->curMonth, c.month);
    const int last = bistro::GenerationDataManager::GetPassMaxMonth(static_cast<int>(c.type));
    EXPECT_EQ(Active(Part("RightButton")), c.month != last);
    EXPECT_EQ(Active(Part("LeftButton")), c.month != 1);
    Menu()->HandleMessage(c.message);
    StepSeconds(0.4f);
    EXPECT_EQ(Output()->curMonth, c.expected);
    EXPECT_EQ(Page()->name(), c.expected % 2 ? "View_1" : "View_2");
    EXPECT_FLOAT_EQ(Part("Views")->transform().localPosition().x + Page()->transform().localPosition().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Months, LevelMenuEndsTest,
    ::testing::Values(EndCase{"BasicNextAtLast", LevelType::Basic, 4, "NextPage", 4},
                      // Two activity months: the next page of month 2 is month 2, not a third,
                      // empty month.
                      EndCase{"ActivityNextAtLast", LevelType::Activity, 2, "NextPage", 2},
                      EndCase{"ActivityNextFromFirst", LevelType::Activity, 1, "NextPage", 2},
                      EndCase{"BasicPreAtFirst", LevelType::Basic, 1, "PrePage", 1},
                      EndCase{"ActivityPreAtLast", LevelType::Activity, 2, "PrePage", 1}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(LevelMenuPagesTest, AMonthBeyondTheTablesOpensAtTheTypesLastMonth) {
    EnterHub();
    bistro::LevelMenuInputData input(9, &Pass());
    Menu()->ShowView(&input);
    StepSeconds(0.4f);
    ExpectFrontPage(4);
    EXPECT_FALSE(Active(Part("RightButton")));
}

TEST_F(LevelMenuPagesTest, TheArrowsPageThroughTheMonthsAndDrawTheNewMonth) {
    OpenRun(LevelType::Basic, 2, 3, 2);
    EnterHub();
    OpenMenu();
    ExpectFrontPage(2);
    EXPECT_TRUE(Open(Cell(3)));
    EXPECT_FALSE(Open(Cell(4)));
    TapArrow("LeftButton");
    ExpectFrontPage(1);
    EXPECT_FALSE(Active(Part("LeftButton")));
    for (int day = 1; day <= 15; ++day) EXPECT_TRUE(Open(Cell(day))) << day;
    EXPECT_FALSE(Active(Page()->Find("UnlockTipEffect"))) << "the newest level is in month 2";
    TapArrow("RightButton");
    TapArrow("RightButton");
    ExpectFrontPage(3);
    for (int day = 1; day <= 15; ++day) EXPECT_FALSE(Open(Cell(day))) << day;
}

TEST_F(LevelMenuPagesTest, AnArrowTappedWhileAPageSlidesIsIgnored) {
    OpenRun(LevelType::Basic, 2, 1, 3);
    EnterHub();
    OpenMenu();
    ASSERT_EQ(Output()->curMonth, 2);
    TapAt(Part("LeftButton"));
    ASSERT_TRUE(View()->isViewMoving);
    TapAt(Part("RightButton"));
    StepSeconds(0.4f);
    ExpectFrontPage(1);
}

TEST_F(LevelMenuPagesTest, SwitchingTypesRestoresEachTypesMonth) {
    OpenRun(LevelType::Basic, 2, 1, 1);
    OpenRun(LevelType::Activity, 2, 1, 1);
    EnterHub();
    OpenMenu();
    ExpectFrontPage(2);
    TapTab("ActivityPage");
    EXPECT_EQ(Output()->levelType, LevelType::Activity);
    EXPECT_EQ(Pass().levelType, LevelType::Activity);
    EXPECT_TRUE(Active(Part("BasicPage")));
    EXPECT_FALSE(Active(Part("ActivityPage")));
    ExpectFrontPage(1);
    TapArrow("RightButton");
    ExpectFrontPage(2);
    EXPECT_FALSE(Active(Part("RightButton"))) << "the activity levels have two months";
    TapTab("BasicPage");
    EXPECT_EQ(Output()->levelType, LevelType::Basic);
    ExpectFrontPage(2);
    TapArrow("LeftButton");
    ExpectFrontPage(1);
    TapTab("ActivityPage");
    ExpectFrontPage(2);
    TapTab("BasicPage");
    ExpectFrontPage(1);
    // Kept by the level progress across closing the menu.
    EXPECT_EQ(Pass().activityMonth, 2);
}

TEST_F(LevelMenuPagesTest, CellsHandOutLevelsOfTheTypeShown) {
    OpenRun(LevelType::Basic, 1, 2, 1);
    OpenLevel(LevelType::Activity, 1, 1, 1);
    EnterHub();
    OpenMenu();
    TapCell(1);
    EXPECT_EQ(ReadyLevel(), "pass_1_1");
    CloseReady();
    TapTab("ActivityPage");
    ASSERT_EQ(Output()->levelType, LevelType::Activity);
    EXPECT_TRUE(Open(Cell(1)));
    EXPECT_FALSE(Open(Cell(2))) << "pass_1_2 is open, activity_1_2 is not";
    TapCell(1);
    EXPECT_EQ(ReadyLevel(), "activity_1_1");
    CloseReady();
    TapTab("BasicPage");
    EXPECT_TRUE(Open(Cell(2)));
    TapCell(2);
    EXPECT_EQ(ReadyLevel(), "pass_1_2");
}

TEST_F(LevelMenuPagesTest, TheSelectedTypeChangingUnderTheOpenMenuDoesNotChangeWhatItsCellsOpen) {
    OpenRun(LevelType::Basic, 1, 2, 1);
    OpenRun(LevelType::Activity, 1, 2, 1);
    EnterHub();
    OpenMenu();
    // Something else selects an activity level while the basic page is shown.
    Pass().SetSelectPassData(LevelType::Activity, 1, 2);
    TapCell(2);
    EXPECT_EQ(ReadyLevel(), "pass_1_2");
}

TEST_F(LevelMenuPagesTest, TheActivityTabIsDeadWhileItsLockStillOpens) {
    OpenRun(LevelType::Basic, 1, 15, 1);
    OpenLevel(LevelType::Activity, 1, 1, 0);
    Pass().SetLockActivityAnimation(true);
    EnterHub();
    TapStart();
    EXPECT_TRUE(Active(Part("ActivityLock")));
    EXPECT_FALSE(Pass().IsNeedLockActiveAnimation()) << "the unlock animation has been started";
    TapTab("ActivityPage");
    EXPECT_EQ(Output()->levelType, LevelType::Basic) << "the tab does nothing while the lock is on it";
    TapCell(1);
    EXPECT_EQ(ReadyLevel(), "pass_1_1");
    CloseReady();
    // 1 s after the tab came in the lock opens, and is gone when its animation ends.
    EXPECT_EQ(Animation(Part("ActivityLock")), "Unlock");
    StepSeconds(1.2f);
    EXPECT_FALSE(Active(Part("ActivityLock")));
    TapTab("ActivityPage");
    EXPECT_EQ(Output()->levelType, LevelType::Activity);
    TapCell(1);
    EXPECT_EQ(ReadyLevel(), "activity_1_1");
}

TEST_F(LevelMenuPagesTest, AnActivityPageMessageIsDrawnAsTheActivityTypeEvenUnderTheLock) {
    // Basic month 1 in front; the activity levels were last seen at month 2.
    OpenRun(LevelType::Basic, 1, 3, 1);
    OpenRun(LevelType::Activity, 2, 1, 1);
    Pass().activityMonth = 2;
    Pass().SetLockActivityAnimation(true);
    EnterHub();
    OpenMenu();
    ASSERT_EQ(Page()->name(), "View_1");
    Menu()->HandleMessage(LevelMenuMessage::ActivityPage);
    Step();
    ASSERT_EQ(Output()->levelType, LevelType::Activity);
    // The menu shows what the model holds: activity month 2, on the even page, in the middle.
    ExpectFrontPage(2);
    EXPECT_TRUE(Active(Part("BasicPage")));
    EXPECT_TRUE(Open(Cell(1)));
    EXPECT_FALSE(Open(Cell(2)));
    TapCell(1);
    EXPECT_EQ(ReadyLevel(), "activity_2_1");
}

TEST_F(LevelMenuPagesTest, TheLockedActivityTabOnlyWritesAWarning) {
    EnterHub();
    OpenMenu();
    ASSERT_FALSE(Pass().IsOpenPassLevel("activity_1_1"));
    engine::Log::Clear();
    TapTab("ActivityPage");
    EXPECT_EQ(Output()->levelType, LevelType::Basic);
    EXPECT_EQ(Pass().levelType, LevelType::Basic);
    EXPECT_TRUE(engine::Log::Contains("没有活动关卡数据，不可点击"));
    EXPECT_TRUE(Active(Part("ActivityLock")));
    EXPECT_EQ(Animation(Part("ActivityLock")), "Lock");
}

}  // namespace
}  // namespace level_menu_test
