// The menu's reports to the hub: once it has shown, the hub's buttons work again, the level-select
// tutorial steps are asked for and the pending notices show; once it has hidden, the navigation
// opens what was queued behind it.
#include <gtest/gtest.h>

#include <algorithm>

#include "levelplay/tutorial/tutorial_constant.h"
#include "menus/hub/new_function_controller.h"
#include "level_menu_fixture.h"
#include "shell/save/player_tutorial_data.h"

namespace level_menu_test {
namespace {

using bistro::GamePassManager;

// Button locks are read from the scene and tutorial requests from the calls StepLog recorded, so
// each test checks what the menu caused, not the controller's own state.
class LevelMenuControllerTest : public LevelMenuFixture {
protected:
    // A null button or one without a hit area also reads as locked, so a check for a locked button
    // needs a later check that the same button works.
    bool HitActive(engine::SceneObject* button) {
        engine::SceneObject* hit = button ? button->Find(GamePassManager::Hit_Area) : nullptr;
        return hit && hit->activeSelf();
    }
    engine::SceneObject* StartButton() { return Nav()->BottomButton(GamePassManager::Button_Start); }
    engine::SceneObject* SettingButton() { return Nav()->TopButton(GamePassManager::Setting_Button); }
    bool Called(const std::string& method) {
        return std::find(steps->calls.begin(), steps->calls.end(), method) != steps->calls.end();
    }
    // Call it after EnterHub, which creates steps while the hub is built. A method not listened to
    // is never recorded, so Called would be false for it whatever the menu did.
    void ListenToSelectSteps() {
        steps->Listen(bistro::GameTutorialManager::ConditionMethodName(bistro::TutorialType::Begin,
                                                                        bistro::TutorialConstant::TUTORIAL_LEVEL_SELECT));
        steps->Listen(bistro::GameTutorialManager::ConditionMethodName(
            bistro::TutorialType::SecondLevel, bistro::TutorialConstant::TUTORIAL_SECOND_LEVEL_SELECT));
    }
    // Called compares whole strings, so this has to build the same name that ListenToSelectSteps
    // subscribed to.
    std::string BeginSelect() const {
        return bistro::GameTutorialManager::ConditionMethodName(bistro::TutorialType::Begin,
                                                                bistro::TutorialConstant::TUTORIAL_LEVEL_SELECT);
    }
    std::string SecondSelect() const {
        return bistro::GameTutorialManager::ConditionMethodName(bistro::TutorialType::SecondLevel,
                                                                bistro::TutorialConstant::TUTORIAL_SECOND_LEVEL_SELECT);
    }
};

TEST_F(LevelMenuControllerTest, TheHubsButtonsStayLockedWhileTheMenuSlidesInAndWorkOnceItIsIn) {
    EnterHub();
    // TapStart would wait 0.5 s and miss the slide; a bare tap and three frames leave the menu
    // still moving.
    TapHit(StartButton());
    Step(3);
    EXPECT_FALSE(HitActive(StartButton()));
    EXPECT_FALSE(HitActive(SettingButton()));
    StepSeconds(0.4f);
    EXPECT_TRUE(Menu()->IsShown());
    EXPECT_TRUE(HitActive(StartButton()));
    EXPECT_TRUE(HitActive(SettingButton()));
    EXPECT_TRUE(HitActive(Nav()->BottomButton(GamePassManager::Button_Upgrade)));
}

TEST_F(LevelMenuControllerTest, ANewGameAsksForTheLevelSelectStepOfTheFirstTutorial) {
    EnableTutorials();
    EnterHub();
    ListenToSelectSteps();
    // The first tutorial's character would take the tap on the start button.
    Center()->gameTutorialManager->HideTutorialWindow();
    OpenMenu();
    EXPECT_TRUE(Called(BeginSelect()));
    EXPECT_FALSE(Called(SecondSelect()));
}

TEST_F(LevelMenuControllerTest, AfterTheFirstLevelTheSecondTutorialsSelectStepIsAsked) {
    EnableTutorials();
    // Set before the hub loads: nothing later in the test starts the second tutorial, so the hub
    // has to pick it from this progress.
    Core().GetplayerTutorialData()->tutorialProgress = bistro::TutorialConstant::PROGRESS_FIRST_LEVEL_END;
    EnterHub();
    ListenToSelectSteps();
    OpenMenu();
    EXPECT_TRUE(Called(SecondSelect()));
    EXPECT_FALSE(Called(BeginSelect())) << "the first tutorial is not running";
    EXPECT_TRUE(Center()->gameTutorialManager->IsTutorialType(bistro::TutorialType::SecondLevel));
}

TEST_F(LevelMenuControllerTest, PendingNoticesShowOnceTheMenuIsIn) {
    // The id is itself the pending mark: it stays "chef_2" while the notice waits and becomes
    // empty once it is handed over.
    Core().newFunctionRefId = "chef_2";
    EnterHub();
    ASSERT_NE(Center()->newFunctionController.get(), nullptr);
    TapHit(StartButton());
    Step(3);
    EXPECT_EQ(Core().newFunctionRefId, "chef_2") << "not while sliding in";
    StepSeconds(0.4f);
    EXPECT_EQ(Core().newFunctionRefId, "") << "handed to the notice";
}

TEST_F(LevelMenuControllerTest, AMenuPressedWhileTheLevelMenuIsOpenOpensOnceItHasHidden) {
    EnterHub();
    OpenMenu();
    // EnterHub put the fake shop in the navigation's Gold slot, so shop.shows counts how often the
    // navigation really opened that screen.
    TapHit(Nav()->TopButton(GamePassManager::Gold_Button));
    Step(3);
    EXPECT_EQ(shop.shows, 0) << "the level menu is still sliding out";
    StepSeconds(0.4f);
    EXPECT_FALSE(Menu()->IsShown());
    EXPECT_FALSE(Active(Part("Content")));
    EXPECT_EQ(shop.shows, 1);
    EXPECT_TRUE(HitActive(StartButton()));
}

TEST_F(LevelMenuControllerTest, PressingStartAgainClosesTheMenu) {
    EnterHub();
    OpenMenu();
    // TapStart also waits out the slide, so the checks below see the menu at rest and fully
    // hidden.
    TapStart();
    EXPECT_FALSE(Menu()->IsShown());
    EXPECT_FALSE(Active(Part("Content")));
    EXPECT_EQ(Nav()->preSelectedName, "");
    EXPECT_TRUE(HitActive(StartButton()));
    EXPECT_FLOAT_EQ(Part("ActivityPage")->transform().localPosition().x, bistro::LevelMenuView::Tab_Hidden_X);
}

TEST_F(LevelMenuControllerTest, AHideAskedWhileTheMenuSlidesInClosesItOnceItIsIn) {
    EnterHub();
    ListenToSelectSteps();
    // The gold shop waits for the preview to hide, as after a press during the opening.
    Nav()->isNeedShowGoldMenu = true;
    // The view is asked for directly, without the start button, so the test decides on which frame
    // the hide arrives. The input lives until the test ends, longer than both slides.
    bistro::LevelMenuInputData input(1, &Pass());
    Menu()->ShowView(&input);
    Step(2);
    Menu()->HideView();
    // Long enough for the rest of the opening and the whole closing slide that follows it.
    StepSeconds(0.6f);
    EXPECT_FALSE(Menu()->IsShown());
    EXPECT_FALSE(Active(Part("Content")));
    EXPECT_EQ(shop.shows, 1) << "the navigation heard that the menu has hidden";
    EXPECT_FALSE(Called(BeginSelect())) << "a menu closed before it was in never reports that it has shown";
}

TEST_F(LevelMenuControllerTest, APageMessageDuringTheOpeningSlideStillLetsTheMenuReportThatItHasShown) {
    EnableTutorials();
    // Opens all 15 days of month 1 and day 1 of month 2, which is why the tap on cell 1 at the end
    // can reach pass_2_1.
    OpenRun(LevelType::Basic, 2, 1, 1);
    EnterHub();
    ListenToSelectSteps();
    // The first tutorial's overlay would take the tap on the cell.
    Center()->gameTutorialManager->HideTutorialWindow();
    // Month 1 is asked for although month 2 is open, so that NextPage has a month to move to.
    bistro::LevelMenuInputData input(1, &Pass());
    Menu()->ShowView(&input);
    Step(2);
    Menu()->HandleMessage(bistro::LevelMenuMessage::NextPage);
    StepSeconds(0.5f);
    EXPECT_EQ(Output()->curMonth, 2);
    EXPECT_TRUE(Called(BeginSelect())) << "the opening's report was not lost";
    // The strip and the page offsets cancel out when the page is centred: for month 2 the strip
    // stands at -1040 and the page at +1040.
    EXPECT_FLOAT_EQ(Part("Views")->transform().localPosition().x + Page()->transform().localPosition().x, 0.0f);
    TapCell(1);
    EXPECT_EQ(ReadyLevel(), "pass_2_1");
}

}  // namespace
}  // namespace level_menu_test
