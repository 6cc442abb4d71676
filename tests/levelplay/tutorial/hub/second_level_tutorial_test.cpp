// The second day's tutorial: in the hub, for a player who finished the first day, the spotlight
// leads from the map's second day to the ready menu's start and into the day; in the day the
// character points at its aims after 1.6 s of game time and the second day is saved as done.
// The collection button's first opening only switches the hub's tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub_tutorial_fixture.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/tutorial/steps/second_level_tutorial.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_view.h"
#include "support/screen_taps.h"

namespace hub_tutorial_test {
namespace {

class SecondLevelTutorialTest : public HubTutorialFixture {
protected:
    bistro::GameTimeManager* Time() { return Hub() ? Hub()->gameTimeManager.get() : nullptr; }
    double GameTime() { return app().clock().time; }
    // Runs frames until that much game time has passed since since.
    void StepGameTimeTo(double since, double seconds) {
        for (int i = 0; i < 60 * 60 && GameTime() - since < seconds; ++i) Step();
    }
};

TEST_F(SecondLevelTutorialTest, AfterTheFirstDayTheMapLeadsToTheSecondDay) {
    FinishFirstDay();
    EnterHub();
    StepSeconds(0.5f);
    EXPECT_FALSE(OverlayShown()) << "nothing in the hub before the map";

    TapObject(PlayButton());
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "Play opened the map";
    Step();
    EXPECT_EQ(Tutorial()->tutorialType, TutorialType::SecondLevel);
    EXPECT_TRUE(Tutorial()->tutorialStateFlag[TutorialType::Begin].empty()) << "no Begin step ran";
    ASSERT_TRUE(OverlayShown());
    EXPECT_FALSE(PanelShown());
    ExpectSpotlightOn(MapCell(2), "the second day's cell");
    EXPECT_EQ(FingerAnimation(), "Tap2");

    TapSpotlight();
    ASSERT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5)) << "the spotlight's tap opened the ready menu";
    EXPECT_EQ(Ready()->GetPassLevelData()->GetPassLevelId(), 102) << "the ready menu shows day 2";
    ExpectSpotlightOn(ReadyStart(), "the ready menu's start");
    EXPECT_EQ(FingerAnimation(), "Tap");

    TapSpotlightIntoTheLevel("the second day");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Pass().passLevel, 2);
    EXPECT_EQ(Pass().GetCrtMonth(), 1);
    EXPECT_EQ(TutorialData().tutorialProgress, TutorialConstant::PROGRESS_FIRST_LEVEL_END)
        << "only the day itself records the progress";
}

TEST_F(SecondLevelTutorialTest, BackFromTheFirstDayTheNoticeIsConfirmedBeforeTheSpotlightLeadsOn) {
    // As the first day's results leave the hub: the second day open and announced, a chef unlocked.
    FinishFirstDay();
    Core().SetNextPlayLevelID("pass_1_2");
    Core().SetNewFunctionRefId("chef_2");
    EnterHub();
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "the map reopened by itself";
    bistro::NewFunctionController* notices = Root()->newFunctionController.get();
    auto* notice = notices ? dynamic_cast<bistro::NewFunctionView*>(notices->view.get()) : nullptr;
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(StepUntil([&] { return notice->IsShown() && notice->isAnimationEnd; }, 5)) << "the notice came up";
    ASSERT_TRUE(SpotlightShown()) << "the second day's spotlight waits behind the notice";

    // The notice is over the overlay: its button takes the tap.
    for (int i = 0; i < 8 && notice->IsShown(); ++i) {
        SceneObject* confirm = bistro_test::Reachable(app(), notice->sceneObject(), "ConfirmButton");
        ASSERT_NE(confirm, nullptr) << "the notice's button cannot be reached";
        TapObject(confirm);
        StepSeconds(0.5f);
    }
    EXPECT_FALSE(notice->IsShown()) << "confirmed away";

    ExpectSpotlightOn(MapCell(2), "the second day's cell");
    TapSpotlight();
    ASSERT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5));
    EXPECT_EQ(Ready()->GetPassLevelData()->GetPassLevelId(), 102);
    ExpectSpotlightOn(ReadyStart(), "the ready menu's start");
}

TEST_F(SecondLevelTutorialTest, InTheSecondDayTheCharacterShowsTheAimsAfterAMomentAndTheDayCountsAsDone) {
    FinishFirstDay();
    EnterLevel(2);
    const double start = GameTime();
    StepGameTimeTo(start, 1.5);
    EXPECT_FALSE(OverlayShown()) << "the character waits 1.6 s";
    EXPECT_EQ(TutorialData().tutorialProgress, TutorialConstant::PROGRESS_FIRST_LEVEL_END);

    // The wait counts game time: it stands still while the game is paused.
    Time()->PauseTimeScale();
    StepSeconds(1.0f);
    EXPECT_FALSE(OverlayShown());
    Time()->ResumeTimeScale();

    StepGameTimeTo(start, 1.7);
    ASSERT_TRUE(OverlayShown()) << "the character came after 1.6 s of game time";
    EXPECT_EQ(Tutorial()->tutorialType, TutorialType::SecondLevel);
    EXPECT_EQ(Tutorial()->tutorialID, TutorialConstant::TUTORIAL_SECOND_LEVEL_ZAP);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Overlay()->picName, "TutorialIcon2-2");
    EXPECT_EQ(PanelText(), Localised("TutorialText_26"));
    EXPECT_FALSE(Localised("TutorialText_26").empty());
    // The drawn spotlight, without a button, on the day's count box.
    ASSERT_TRUE(Overlay()->IsMaskShown());
    EXPECT_FALSE(PartShown(TutorialWindow::Mask_Button_Name));
    EXPECT_FLOAT_EQ(Overlay()->mask->color.a, 1.0f);
    SceneObject* box = Hub()->gameAimManager->boxEffectObj.get();
    ASSERT_NE(box, nullptr);
    EXPECT_LT(Distance(*ScreenOf(Overlay()->mask->sceneObject()), *ScreenOf(box)), 12.0f) << "the spotlight sits on the aims";
    // Not dimmed, and the game stands still while the character speaks.
    SceneObject* mask = Part(TutorialWindow::Normal_Mask_Name);
    EXPECT_FLOAT_EQ(mask->GetComponent<engine::Image>()->color.a, 0.0f);
    EXPECT_EQ(app().clock().timeScale, 0.0f);
    // The second day is done, and saved at once.
    EXPECT_EQ(TutorialData().tutorialProgress, TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    EXPECT_EQ(StoredProgress(), TutorialConstant::PROGRESS_SECOND_LEVEL_END);

    TapMask();
    Step();
    EXPECT_FALSE(OverlayShown()) << "the tap put the overlay away";
    EXPECT_FALSE(Overlay()->IsCharacterPanelShown());
    EXPECT_FALSE(Overlay()->IsMaskShown());
    EXPECT_EQ(app().clock().timeScale, 1.0f) << "the game runs again";
    const double after = GameTime();
    StepSeconds(3.0f);
    EXPECT_GT(GameTime(), after + 2.5);
    EXPECT_FALSE(OverlayShown()) << "once per day";
}

class SecondDayAtOtherProgress : public SecondLevelTutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(SecondDayAtOtherProgress, HasNoTutorial) {
    const int progress = GetParam();
    TutorialData().RaiseProgress(progress);
    EnterLevel(2);
    StepSeconds(3.0f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_NE(Tutorial()->tutorialType, TutorialType::SecondLevel);
    EXPECT_EQ(TutorialData().tutorialProgress, progress);
    EXPECT_EQ(app().clock().timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Progress, SecondDayAtOtherProgress,
                         ::testing::Values(TutorialConstant::PROGRESS_NONE, TutorialConstant::PROGRESS_SECOND_LEVEL_END,
                                           TutorialConstant::PROGRESS_WHEEL_COOKING_END));

TEST_F(SecondLevelTutorialTest, TheCollectionButtonsFirstOpeningSwitchesTheTutorialSilently) {
    EnterHub();
    ASSERT_EQ(Tutorial()->tutorialType, TutorialType::Begin);
    ASSERT_TRUE(PanelShown());
    Nav()->UnlockCollectionButton();
    Step();
    EXPECT_EQ(Tutorial()->tutorialType, TutorialType::SecondLevel);
    EXPECT_TRUE(Tutorial()->tutorialStateFlag[TutorialType::SecondLevel].empty()) << "the step is not marked";
    // What the first tutorial had up would hold the hub for the rest of the visit: it goes.
    EXPECT_FALSE(OverlayShown());

    // The first tutorial's later steps are ignored: the map, the ready menu and the start work
    // as without tutorials.
    TapObject(PlayButton());
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "Play opened the map";
    StepSeconds(0.3f);
    EXPECT_FALSE(OverlayShown()) << "no spotlight on the first day";
    TapObject(MapCell(1));
    ASSERT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5)) << "the cell opened the ready menu";
    StepSeconds(0.3f);
    EXPECT_FALSE(OverlayShown()) << "no spotlight on the start";
    EXPECT_TRUE(Tutorial()->tutorialStateFlag[TutorialType::Begin].count(TutorialConstant::TUTORIAL_MAIN_SCENE));
    EXPECT_FALSE(Tutorial()->tutorialStateFlag[TutorialType::Begin].count(TutorialConstant::TUTORIAL_LEVEL_SELECT));
    EXPECT_FALSE(Tutorial()->tutorialStateFlag[TutorialType::Begin].count(TutorialConstant::TUTORIAL_START_GAME));
    TapObject(ReadyStart());
    ASSERT_TRUE(StepUntil([&] { return InLevel(); }, 20)) << "the ready menu's own start entered the day";
}

TEST_F(SecondLevelTutorialTest, AfterTheCollectionButtonsFirstOpeningNoReadyMenuLeadsIntoTheSecondDay) {
    // A later visit: the second day is done, the hub's tutorial is switched by the button.
    FinishFirstDay();
    TutorialData().RaiseProgress(TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    EnterHub();
    Nav()->UnlockCollectionButton();
    ASSERT_EQ(Tutorial()->tutorialType, TutorialType::SecondLevel);
    TapObject(PlayButton());
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5));
    TapObject(MapCell(1));
    ASSERT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5));
    StepSeconds(0.3f);
    EXPECT_FALSE(OverlayShown()) << "no spotlight on the first day's start";
    engine::Ref<bistro::GameReadyMenuManager> ready(Ready());
    TapObject(ReadyStart());
    EXPECT_TRUE(ready && ready->energyAning) << "the start is the ready menu's own";
    ASSERT_TRUE(StepUntil([&] { return InLevel(); }, 20));
    EXPECT_EQ(Pass().passLevel, 1) << "the day the player chose";
}

TEST_F(SecondLevelTutorialTest, TheCollectionButtonsFirstOpeningLeavesTheSecondDaysSpotlight) {
    FinishFirstDay();
    EnterHub();
    TapObject(PlayButton());
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5));
    Step();
    ASSERT_TRUE(SpotlightShown());
    Nav()->UnlockCollectionButton();
    Step();
    EXPECT_TRUE(SpotlightShown()) << "the running tutorial's spotlight stays";
    TapSpotlight();
    EXPECT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5));
}

}  // namespace
}  // namespace hub_tutorial_test
