// A new player's first visit of the hub with the tutorials on: the character speaks twice, then the
// spotlight leads from Play to the map's first day, to the ready menu's start and into the first
// day, by taps on the spotlight only; taps elsewhere only nudge the guide while the overlay holds the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hub_tutorial_fixture.h"
#include "shell/energy/energy_manager.h"
#include "shell/save/player_chef_data.h"

namespace hub_tutorial_test {
namespace {

class BeginTutorialTest : public HubTutorialFixture {
protected:
    // Entered the hub as a new player and tapped through both texts: the spotlight is on Play.
    void ToSpotlightOnPlay() {
        EnterHub();
        ASSERT_TRUE(PanelShown());
        TapMask();
        Step();
        TapMask();
        Step();
        ASSERT_TRUE(SpotlightShown());
    }
    void ToSpotlightOnFirstDay() {
        ToSpotlightOnPlay();
        TapSpotlight();
        ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "the spotlight's tap opened the map";
        Step();
    }
};

TEST_F(BeginTutorialTest, ANewPlayerIsLedByTheSpotlightFromTheHubIntoTheFirstDay) {
    EnterHub();

    // The character, twice.
    ASSERT_TRUE(OverlayShown()) << "the overlay comes up on entering the hub";
    EXPECT_EQ(Tutorial()->tutorialType, TutorialType::Begin);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Overlay()->picName, "TutorialIcon2-1");
    EXPECT_FALSE(Localised("TutorialText_1").empty());
    EXPECT_EQ(PanelText(), Localised("TutorialText_1"));
    EXPECT_FALSE(SpotlightShown());
    TapMask();
    Step();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Overlay()->picName, "TutorialIcon2-2");
    EXPECT_EQ(PanelText(), Localised("TutorialText_2"));

    // The spotlight on Play.
    TapMask();
    Step();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(PartShown(TutorialWindow::Normal_Mask_Name));
    ExpectSpotlightOn(PlayButton(), "Play");
    EXPECT_TRUE(Overlay()->IsFingerShown());
    EXPECT_EQ(FingerAnimation(), "Tap2");
    EXPECT_FALSE(Map()->IsShown()) << "the map waits for the tap";

    // The map, the spotlight on day 1.
    TapSpotlight();
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "the spotlight's tap opened the map";
    Step();
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Start) << "opened as Play's release opens it";
    EXPECT_EQ(Tutorial()->tutorialID, TutorialConstant::TUTORIAL_LEVEL_SELECT);
    ExpectSpotlightOn(MapCell(1), "the first day's cell");
    EXPECT_EQ(FingerAnimation(), "Tap2");

    // The ready menu on day 1, the spotlight on its start.
    TapSpotlight();
    ASSERT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5)) << "the spotlight's tap opened the ready menu";
    ASSERT_NE(Ready()->GetPassLevelData(), nullptr);
    EXPECT_EQ(Ready()->GetPassLevelData()->GetPassLevelId(), 101) << "the ready menu shows day 1";
    EXPECT_EQ(Tutorial()->tutorialID, TutorialConstant::TUTORIAL_START_GAME);
    ExpectSpotlightOn(ReadyStart(), "the ready menu's start");
    EXPECT_EQ(FingerAnimation(), "Tap");

    // Into the level, straight away: no hearts fly, no energy is spent.
    bistro::EnergyManager* energy = bistro::EnergyManager::Instance();
    const int energyBefore = energy->curEnergy;
    TapSpotlightIntoTheLevel("the first day");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Pass().levelType, bistro::LevelType::Basic);
    EXPECT_EQ(Pass().GetCrtMonth(), 1);
    EXPECT_EQ(Pass().passLevel, 1);
    EXPECT_EQ(energy->curEnergy, energyBefore);
    EXPECT_EQ(TutorialData().tutorialProgress, TutorialConstant::PROGRESS_NONE) << "the hub's tutorial saves nothing";
}

TEST_F(BeginTutorialTest, TheStartStepEntersTheDayWithoutTheReadyMenusWorkingChefCheck) {
    ToSpotlightOnFirstDay();
    TapSpotlight();
    ASSERT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5));
    ASSERT_TRUE(SpotlightShown());
    // No chef at work: the ready menu's own start would refuse.
    std::vector<std::pair<bistro::PlayerChefInfoPtr, bistro::ChefState>> was;
    for (auto& [id, chef] : Core().GetPlayerChefData()->allPlayerChefInfo) {
        was.emplace_back(chef, chef->chefState);
        chef->SetupChefState(bistro::ChefState::Idle);
    }
    TapSpotlight();
    // The day's scene is on its way; it is built with the chefs as they were.
    for (auto& [chef, state] : was) chef->SetupChefState(state);
    EXPECT_TRUE(StepUntil([&] { return InLevel(); }, 20)) << "entered without a working chef";
    EXPECT_EQ(Pass().passLevel, 1);
}

// Nothing under the overlay is reached; each caught tap nudges the guide instead (the finger
// bounces, the ring flashes round the place to tap), and the guide settles back as it was.
TEST_F(BeginTutorialTest, TapsOutsideTheSpotlightReachNothingAndNudgeTheGuide) {
    ToSpotlightOnPlay();
    SceneObject* finger = Part(TutorialWindow::Finger_Name);
    engine::Image* ring = Overlay()->mask.get();
    ASSERT_TRUE(finger && ring);
    const float restingAlpha = ring->color.a;
    ASSERT_LT(restingAlpha, 0.5f) << "the tap spot's ring rests invisible";
    GamePassManager* nav = Nav();
    // What a player might tap instead of the spotlight.
    const std::vector<std::pair<std::string, SceneObject*>> elsewhere = {
        {"the upgrade button", nav->BottomButton(GamePassManager::Button_Upgrade)},
        {"the furniture button", nav->BottomButton(GamePassManager::Button_Furniture)},
        {"the settings button", nav->TopButton(GamePassManager::Setting_Button)},
        {"the collection button", nav->TopButton(GamePassManager::Collection_Button)},
        {"the energy bar", Root()->canvasTransform->Find("EnergyBar")},
        {"the room's sign", Root()->canvasTransform->Find("Board")},
    };
    const Vec2 spot = *ScreenOf(Part(TutorialWindow::Mask_Button_Name));
    for (const auto& [what, obj] : elsewhere) {
        SCOPED_TRACE(what);
        ASSERT_NE(obj, nullptr);
        const std::optional<Vec2> at = ScreenOf(obj);
        ASSERT_TRUE(at);
        ASSERT_GT(Distance(*at, spot), 150.0f) << "outside the spotlight";
        SceneObject* hit = engine::ui::ObjectAt(*at);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->IsChildOf(Overlay()->sceneObject())) << "the overlay takes the tap, not " << hit->name();
        Tap(*at);
        float grew = 0, lit = 0;
        for (int frame = 0; frame < 15; ++frame) {
            grew = std::max(grew, finger->transform().localScale().x);
            lit = std::max(lit, ring->color.a);
            Step();
        }
        EXPECT_GT(grew, 1.15f) << "the finger bounces";
        EXPECT_GT(lit, 0.8f) << "the ring flashes";
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(finger->transform().localScale().x, 1.0f) << "the finger settles";
        EXPECT_FLOAT_EQ(ring->color.a, restingAlpha) << "the ring fades back";
        EXPECT_FALSE(Map()->IsShown());
        EXPECT_TRUE(nav->preSelectedName.empty()) << "no bottom button was released";
        EXPECT_EQ(nav->OpenMenu(), GamePassManager::TopMenuCount) << "no top-bar menu opened";
        EXPECT_EQ(Tutorial()->tutorialID, TutorialConstant::TUTORIAL_MAIN_SCENE);
        EXPECT_TRUE(SpotlightShown()) << "the spotlight waits";
    }
    // The spotlight still leads on.
    TapSpotlight();
    EXPECT_TRUE(StepUntil([&] { return MapOpen(); }, 5));
}

TEST_F(BeginTutorialTest, WhileTheCharacterSpeaksATapOnPlayOnlyMovesTheTextOn) {
    EnterHub();
    ASSERT_TRUE(PanelShown());
    TapObject(PlayButton());
    StepSeconds(0.5f);
    EXPECT_FALSE(Map()->IsShown());
    EXPECT_EQ(Overlay()->picName, "TutorialIcon2-2") << "the tap went to the mask";
}

TEST_F(BeginTutorialTest, ClosingAndReopeningTheMapInTheSameVisitDoesNotLeadToTheFirstDayAgain) {
    ToSpotlightOnFirstDay();
    ASSERT_EQ(Tutorial()->tutorialID, TutorialConstant::TUTORIAL_LEVEL_SELECT);
    // Closed by other means than the tutorial's, with its spotlight put away.
    Overlay()->HideMask();
    Overlay()->HideFinger();
    Nav()->ShowWindow(GamePassManager::Button_Start);
    ASSERT_TRUE(StepUntil([&] { return !Map()->IsShown() && Nav()->preSelectedName.empty(); }, 5))
        << "the map closed";
    StepSeconds(0.5f);

    // Play, now free to tap, opens the map again: the step does not come back.
    TapObject(PlayButton());
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "Play opened the map";
    StepSeconds(0.5f);
    EXPECT_FALSE(SpotlightShown()) << "the first day's spotlight shows once per visit";
    EXPECT_FALSE(Overlay()->IsFingerShown());
}

TEST_F(BeginTutorialTest, AMapThatOpensByItselfTakesTheSpotlightFromTheSpeakingCharacter) {
    // Back from a day that opened the next one while the first tutorial never finished (its
    // results ran without tutorials): the hub reopens the map as the character starts to speak.
    Pass().AddPassLevelRefId("pass_1_2");
    Core().SetNextPlayLevelID("pass_1_2");
    EnterHub();
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "the map reopened by itself";
    Step();
    EXPECT_FALSE(PanelShown()) << "the character's mask would hide the spotlight";
    ExpectSpotlightOn(MapCell(1), "the first day's cell");
    TapSpotlight();
    ASSERT_TRUE(StepUntil([&] { return ReadyOpen(); }, 5));
    EXPECT_EQ(Ready()->GetPassLevelData()->GetPassLevelId(), 101);
}

TEST_F(BeginTutorialTest, EveryVisitOfTheHubBeforeTheFirstDayIsDoneStartsOver) {
    ToSpotlightOnFirstDay();
    EnterHub();  // left and came back, the first day still not done
    ASSERT_TRUE(PanelShown()) << "the character speaks again";
    EXPECT_EQ(Overlay()->picName, "TutorialIcon2-1");
    EXPECT_EQ(PanelText(), Localised("TutorialText_1"));
}

TEST_F(BeginTutorialTest, ThePlayerWhoFinishedTheFirstDayIsNotWelcomedAgain) {
    FinishFirstDay();
    EnterHub();
    StepSeconds(1.0f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_NE(Tutorial()->tutorialType, TutorialType::Begin);
    EXPECT_TRUE(Tutorial()->tutorialStateFlag[TutorialType::Begin].empty()) << "no Begin step ran";
}

}  // namespace
}  // namespace hub_tutorial_test
