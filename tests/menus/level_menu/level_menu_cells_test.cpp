// The month page as a player sees it: which cells are open, their stars and icons, the marker of
// the newest level, the arrows, and what a tapped cell hands the ready menu.
#include <gtest/gtest.h>

#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level_menu_fixture.h"

namespace level_menu_test {
namespace {

using bistro::LevelMenuView;

class LevelMenuCellsTest : public LevelMenuFixture {};

TEST_F(LevelMenuCellsTest, ANewGameShowsMonthOneWithOnlyDayOneOpenAndMarked) {
    EnterHub();
    OpenMenu();
    ASSERT_NE(Output(), nullptr);
    EXPECT_EQ(Output()->curMonth, 1);
    EXPECT_EQ(Output()->levelType, LevelType::Basic);
    EXPECT_EQ(Output()->haveOpenedDayIndex, 1);
    EXPECT_EQ(Page()->name(), "View_1");
    EXPECT_FLOAT_EQ(Part("Views")->transform().localPosition().x, 0.0f);

    EXPECT_TRUE(Open(Cell(1)));
    EXPECT_FLOAT_EQ(Shade(Cell(1)), 1.0f);
    EXPECT_EQ(LitStars(Cell(1)), 0);
    for (int day = 2; day <= 15; ++day) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(Open(Cell(day)));
        EXPECT_FLOAT_EQ(Shade(Cell(day)), LevelMenuView::Locked_Grey);
        EXPECT_EQ(LitStars(Cell(day)), 0);
    }
    engine::SceneObject* marker = Page()->Find("UnlockTipEffect");
    ASSERT_TRUE(Active(marker));
    const engine::Vec3 cell = Cell(1)->transform().localPosition();
    EXPECT_FLOAT_EQ(marker->transform().localPosition().x, cell.x + 80);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, cell.y - 80);
    EXPECT_EQ(Animation(marker), "Emo1");

    EXPECT_FALSE(Active(Part("LeftButton")));
    EXPECT_TRUE(Active(Part("RightButton")));
    EXPECT_FALSE(Active(Page()->Find("UnlockBG"))) << "month 1 has no gate";
    // The basic levels are shown: the tab to the activity levels is in view, locked.
    EXPECT_TRUE(Active(Part("ActivityPage")));
    EXPECT_FALSE(Active(Part("BasicPage")));
    EXPECT_TRUE(Active(Part("ActivityLock")));
    EXPECT_FLOAT_EQ(Part("ActivityPage")->transform().localPosition().x, LevelMenuView::Tab_Shown_X);
    // The week captions show their texts.
    engine::SceneObject* week = Page()->Find("Weeks/LevelMenu_Week_1");
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(TextOf(week), bistro::CommonUtils::GetStr(bistro::LocalString::TryGet("LevelMenu_Week_1")));
    EXPECT_NE(TextOf(week), "LevelMenu_Week_1");
}

TEST_F(LevelMenuCellsTest, ATappedOpenCellOpensTheReadyMenuWithItsLevelAndALockedOneDoesNothing) {
    OpenRun(LevelType::Basic, 1, 3, 2);
    EnterHub();
    OpenMenu();
    ASSERT_NE(Ready(), nullptr);
    // A locked day says so: it shakes, and the page tells why for a moment; no ready menu opens.
    engine::SceneObject* tip = Page()->Find(LevelMenuView::Locked_Tip_Name);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(Active(tip));
    const engine::Vec3 rest = Cell(5)->transform().localPosition();
    TapCell(5);
    Step(2);
    EXPECT_EQ(ReadyLevel(), "") << "a locked cell opens no ready menu";
    EXPECT_TRUE(Active(tip));
    EXPECT_FALSE(TextOf(tip->Find("Text")).empty());
    EXPECT_NE(Cell(5)->transform().localPosition().x, rest.x) << "the locked day shakes";
    StepSeconds(LevelMenuView::Locked_Tip_Seconds + 0.1f);
    EXPECT_FALSE(Active(tip));
    EXPECT_FLOAT_EQ(Cell(5)->transform().localPosition().x, rest.x) << "the shake ends where the cell stands";
    TapCell(2);
    Step(2);
    EXPECT_EQ(ReadyLevel(), "pass_1_2");
}

// Which cells of month 1 are open for a set of opened levels: open only when the level itself is
// opened, whatever lies around it.
struct OpenCase {
    const char* name;
    std::vector<int> openedDays;  // of month 1, each with 1 star
    std::vector<int> openCells;
    int marked;  // the newest open level's day
};

class LevelMenuOpenRuleTest : public LevelMenuFixture, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(LevelMenuOpenRuleTest, ACellIsOpenExactlyWhenItsLevelIsOpened) {
    const OpenCase& c = GetParam();
    for (int day : c.openedDays) OpenLevel(LevelType::Basic, 1, day, 1);
    EnterHub();
    OpenMenu();
    for (int day = 1; day <= 15; ++day) {
        SCOPED_TRACE(day);
        const bool open = std::find(c.openCells.begin(), c.openCells.end(), day) != c.openCells.end();
        EXPECT_EQ(Open(Cell(day)), open);
        EXPECT_FLOAT_EQ(Shade(Cell(day)), open ? 1.0f : LevelMenuView::Locked_Grey);
        if (open && bistro::GenerationDataManager::GetBasicPassLevelData(10000, 1, day)->aimTipData->IsChallengeAim())
            EXPECT_EQ(LitStars(Cell(day)), 1);
        else
            EXPECT_EQ(LitStars(Cell(day)), open ? 1 : 0);
    }
    engine::SceneObject* marker = Page()->Find("UnlockTipEffect");
    ASSERT_TRUE(Active(marker));
    EXPECT_FLOAT_EQ(marker->transform().localPosition().x, Cell(c.marked)->transform().localPosition().x + 80);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, Cell(c.marked)->transform().localPosition().y - 80);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LevelMenuOpenRuleTest,
    ::testing::Values(OpenCase{"Unbroken", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 5},
                      // A save whose run has a hole (an old save, a removed level): the hole stays
                      // locked, the levels after it keep their own stars.
                      OpenCase{"Hole", {1, 2, 3, 6, 7}, {1, 2, 3, 6, 7}, 7},
                      OpenCase{"WholeMonth", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(LevelMenuCellsTest, ACellInAHoleCannotBeTappedOpen) {
    for (int day : {1, 2, 6}) OpenLevel(LevelType::Basic, 1, day, 1);
    EnterHub();
    OpenMenu();
    TapCell(4);
    Step(2);
    EXPECT_EQ(ReadyLevel(), "");
    TapCell(6);
    Step(2);
    EXPECT_EQ(ReadyLevel(), "pass_1_6");
}

TEST_F(LevelMenuCellsTest, BackFromALevelTheMapShowsItsNewStarsAndTheNextLevelOpen) {
    EnterHub();
    OpenMenu();
    TapCell(1);
    ASSERT_EQ(ReadyLevel(), "pass_1_1");
    // What the end of the level saves before the results return to the hub.
    OpenLevel(LevelType::Basic, 1, 1, 2);
    OpenLevel(LevelType::Basic, 1, 2, 0);
    Core().nextPlayLevelID = "pass_1_2";
    EnterHub();
    ASSERT_TRUE(Menu()->IsShown()) << "the hub reopens the map by itself";
    EXPECT_EQ(Output()->curMonth, 1);
    EXPECT_EQ(LitStars(Cell(1)), 2);
    EXPECT_TRUE(Open(Cell(2)));
    EXPECT_FALSE(Open(Cell(3)));
    engine::SceneObject* marker = Page()->Find("UnlockTipEffect");
    ASSERT_TRUE(Active(marker));
    EXPECT_FLOAT_EQ(marker->transform().localPosition().x, Cell(2)->transform().localPosition().x + 80);
    TapCell(2);
    EXPECT_EQ(ReadyLevel(), "pass_1_2");
}

TEST_F(LevelMenuCellsTest, StarsLightUpToTheLevelsFinishedAims) {
    OpenLevel(LevelType::Basic, 1, 1, 3);
    OpenLevel(LevelType::Basic, 1, 2, 2);
    OpenLevel(LevelType::Basic, 1, 3, 0);
    EnterHub();
    OpenMenu();
    EXPECT_EQ(LitStars(Cell(1)), 3);
    EXPECT_EQ(LitStars(Cell(2)), 2);
    EXPECT_EQ(LitStars(Cell(3)), 0);
    EXPECT_EQ(ShownSlots(Cell(1)), (std::vector<int>{1, 2, 3}));
    // Lit stars are the first slots.
    EXPECT_TRUE(Active(Cell(2)->Find("Stars/StarBg_1/Star")));
    EXPECT_TRUE(Active(Cell(2)->Find("Stars/StarBg_2/Star")));
    EXPECT_FALSE(Active(Cell(2)->Find("Stars/StarBg_3/Star")));
}

TEST_F(LevelMenuCellsTest, AChallengeCellShowsOneStarSlotAndItsChallengeIcon) {
    // Day 9 of month 1 is a challenge level (one aim).
    bistro::PassLevelDataPtr level = bistro::GenerationDataManager::GetBasicPassLevelData(10000, 1, 9);
    ASSERT_TRUE(level->aimTipData->IsChallengeAim());
    const int aim = level->aimTipData->GetFirstAimType();
    ASSERT_GE(aim, 42);
    OpenRun(LevelType::Basic, 1, 8, 1);
    EnterHub();
    OpenMenu();
    // Locked: one slot, dark, the locked icon of its aim type.
    EXPECT_EQ(ShownSlots(Cell(9)), (std::vector<int>{2}));
    EXPECT_EQ(LitStars(Cell(9)), 0);
    EXPECT_EQ(NumberSprite(Cell(9)), View()->challengeUnopenIconArray[static_cast<std::size_t>(aim - 42)]);
    // A plain cell shows its day number.
    EXPECT_EQ(NumberSprite(Cell(8)), View()->numberIconArray[7]);
    TapStart();  // closes
    StepSeconds(0.5f);

    OpenLevel(LevelType::Basic, 1, 9, 0);
    OpenMenu();
    EXPECT_TRUE(Open(Cell(9)));
    EXPECT_EQ(LitStars(Cell(9)), 0) << "not yet finished";
    EXPECT_EQ(NumberSprite(Cell(9)), View()->challengeOpenIconArray[static_cast<std::size_t>(aim - 42)]);
    TapStart();
    StepSeconds(0.5f);

    OpenLevel(LevelType::Basic, 1, 9, 1);
    OpenMenu();
    EXPECT_EQ(ShownSlots(Cell(9)), (std::vector<int>{2}));
    EXPECT_EQ(LitStars(Cell(9)), 1);
    EXPECT_TRUE(Active(Cell(9)->Find("Stars/StarBg_2/Star")));
}

TEST_F(LevelMenuCellsTest, TheTakeOutBoyChallengeIconSitsOffCentre) {
    // Day 12 of month 2 is the take-out boy's challenge (aim type 44).
    bistro::PassLevelDataPtr level = bistro::GenerationDataManager::GetBasicPassLevelData(10000, 2, 12);
    ASSERT_EQ(level->aimTipData->GetFirstAimType(), 44);
    OpenRun(LevelType::Basic, 2, 1, 2);
    EnterHub();
    OpenMenu();
    ASSERT_EQ(Output()->curMonth, 2);
    EXPECT_FLOAT_EQ(Cell(12)->Find("Background/Number")->transform().localPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(Cell(11)->Find("Background/Number")->transform().localPosition().x, 0.0f);
}

}  // namespace
}  // namespace level_menu_test
