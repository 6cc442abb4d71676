// A new player guided by the tutorial, through the input layer only: the hub's first visit points
// at Play, the first day's cell and the ready menu's start; the first day is played by following
// the tutorial's texts, spotlights and finger; its results explain the lucky draw and save that the
// first day is done; the hub then points at the second day, whose level explains its aims. The
// saved tutorial state is checked after each stage as a second launch would read it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/hub/hub_player.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "player/guide_follower.h"
#include "shell/save/player_tutorial_data.h"

namespace {

using bistro::GameTutorialManager;
using bistro::SceneConstant;
using bistro::TutorialConstant;
using bistro::TutorialType;
using bistro::TutorialWindow;

class GuidedStart : public hub_e2e::HubPlayer {
protected:
    void SetUp() override {
        EnableTutorials();
        HubPlayer::SetUp();
    }

    // What the guide shows, read as the scripted player reads it.
    using Guide = bistro_player::GuideFollower;
    static GameTutorialManager* Engine() { return Guide::Engine(); }
    static TutorialWindow* Overlay() { return Guide::Overlay(); }
    static bool OverlayShown() { return Guide::OverlayShown(); }
    static bool PanelShown() { return Guide::PanelShown(); }
    static bool SpotlightButtonShown() { return Guide::SpotlightButtonShown(); }
    static std::string PanelText() { return Guide::PanelText(); }
    static std::string Said(const std::string& id) {
        return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(id));
    }

    // The saved tutorial state as the next launch would read it.
    struct SavedState {
        int tutorialProgress = 0;
    };
    SavedState Saved() {
        bistro::PlayerTutorialData data;
        data.ToRead();
        return {data.tutorialProgress};
    }

    // Taps a point of the screen where nothing of the tutorial is (the top left corner).
    void TapAside() { Tap({20, 20}); }
    // Taps the full-screen mask under the character.
    void TapPanel() { Tap(backend().ScreenSize() * 0.5f); }
    void TapSpotlight() {
        ASSERT_TRUE(SpotlightButtonShown());
        Tap(*engine::ui::ScreenPositionOf(Overlay()->maskBtnNative.get()));
    }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }

    // What the player following the guide heard and went through.
    const std::vector<std::string>& said() { return player().guide.said; }
    std::vector<int> StepsOf(int type) { return player().guide.StepsOf(type); }
};

TEST_F(GuidedStart, ANewPlayerIsGuidedFromTheHubThroughTheFirstDayToTheSecond) {
    ASSERT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_NONE);
    Core().LoadScene(SceneConstant::Scene_Pass);
    WaitForHub();

    // ---- The hub's first visit ----
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }, 5)) << "the manager greets the new player";
    EXPECT_EQ(PanelText(), Said("TutorialText_1"));
    TapAside();
    StepSeconds(0.3f);
    EXPECT_EQ(PanelText(), Said("TutorialText_2")) << "a tap anywhere goes on to the second text";
    TapPanel();
    ASSERT_TRUE(WaitFor([&] { return SpotlightButtonShown(); }, 2)) << "then the spotlight shows";
    EXPECT_FALSE(PanelShown());
    // Play, under the spotlight; a tap elsewhere (the settings corner) does nothing.
    engine::SceneObject* play = Nav()->buttons->Find("ButtonStart");
    ASSERT_NE(play, nullptr);
    const engine::Vec2 spot = *engine::ui::ScreenPositionOf(Overlay()->maskBtnNative.get());
    const engine::Vec2 playAt = *engine::ui::ScreenPositionOf(play);
    EXPECT_LT(std::abs(spot.x - playAt.x) + std::abs(spot.y - playAt.y), 60.0f) << "the spotlight sits on Play";
    TapAside();
    StepSeconds(0.5f);
    EXPECT_FALSE(Map()->IsShown()) << "outside the spotlight a tap does nothing";
    TapSpotlight();
    ASSERT_TRUE(WaitFor([&] { return MapOpen() && SpotlightButtonShown(); }, 5)) << "the map opens, the spotlight on day 1";
    engine::SceneObject* day1 = MapPage()->Find("LevelList/Level_1");
    ASSERT_NE(day1, nullptr);
    const engine::Vec2 day1At = *engine::ui::ScreenPositionOf(day1);
    const engine::Vec2 spot1 = *engine::ui::ScreenPositionOf(Overlay()->maskBtnNative.get());
    EXPECT_LT(std::abs(spot1.x - day1At.x) + std::abs(spot1.y - day1At.y), 80.0f) << "the spotlight sits on day 1";
    TapSpotlight();
    ASSERT_TRUE(WaitFor([&] { return Ready() && Ready()->readyMenuWindow &&
                                     Ready()->readyMenuWindow->sceneObject()->activeInHierarchy() &&
                                     !Ready()->IsWindowMoveIng() && SpotlightButtonShown(); },
                        5))
        << "the ready menu opens on day 1, the spotlight on its start";
    EXPECT_EQ(Ready()->GetPassLevelData()->GetPassLevelId(), 101);
    TapSpotlight();
    ASSERT_TRUE(WaitFor([&] { return app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Operation && Hub(); }, 20))
        << "the start enters day 1";
    EXPECT_EQ(Pass().passLevel, 1);
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_NONE) << "the hub's guide saves nothing";

    // ---- The first day, guided ----
    ASSERT_TRUE(PlayLevel(500)) << "served " << kitchen().tally.served << "; " << Describe();
    const std::vector<int> first = StepsOf(TutorialType::FirstLevel);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), TutorialConstant::TUTORIAL_SECOND_LEAVE) << "the guide ran to its last step";
    // The steps the player had to act on came in order (the others pass within a frame).
    const std::vector<int> acted = {1, 5, 7, 8, 9, 17, 19, 20, 23, 24};
    std::vector<int> seen;
    for (int id : first)
        if (std::find(acted.begin(), acted.end(), id) != acted.end()) seen.push_back(id);
    EXPECT_EQ(seen, acted);
    for (const char* id : {"TutorialText_3", "TutorialText_4", "TutorialText_5", "TutorialText_6",
                                  "TutorialText_11", "TutorialText_22", "TutorialText_23"})
        EXPECT_NE(std::find(said().begin(), said().end(), Said(id)), said().end()) << id << " was said";
    EXPECT_GE(kitchen().tally.bigSuccesses, 1) << "the guide's third dish is perfect";
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_NONE) << "the day's end itself moves no progress";

    // ---- Its results: the lucky draw explained, the first day recorded ----
    BackToTheHubFromTheResults();
    EXPECT_NE(std::find(said().begin(), said().end(), Said("TutorialText_30")), said().end()) << "the first draw was explained";
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_FIRST_LEVEL_END);

    // ---- Back in the hub: the second day pointed at ----
    ASSERT_TRUE(WaitFor([&] { return MapOpen(); }, 5)) << "the map reopened on the return";
    // The new chef's notice comes first; confirmed away, the guide points at day 2.
    for (int i = 0; i < 600 && !(SpotlightButtonShown() && !Notice()->IsShown()); ++i) {
        if (Notice()->IsShown() && Notice()->isAnimationEnd)
            if (bistro_player::Reachable(app(), Notice()->sceneObject(), "ConfirmButton")) {
                TapReachable(Notice()->sceneObject(), "ConfirmButton");
                continue;
            }
        Step();
    }
    ASSERT_TRUE(SpotlightButtonShown()) << "the guide points at the second day";
    EXPECT_EQ(Engine()->tutorialType, TutorialType::SecondLevel);
    engine::SceneObject* day2 = MapPage()->Find("LevelList/Level_2");
    ASSERT_NE(day2, nullptr);
    const engine::Vec2 day2At = *engine::ui::ScreenPositionOf(day2);
    const engine::Vec2 spot2 = *engine::ui::ScreenPositionOf(Overlay()->maskBtnNative.get());
    EXPECT_LT(std::abs(spot2.x - day2At.x) + std::abs(spot2.y - day2At.y), 80.0f) << "the spotlight sits on day 2";
    TapSpotlight();
    ASSERT_TRUE(WaitFor([&] { return Ready()->readyMenuWindow->sceneObject()->activeInHierarchy() &&
                                     !Ready()->IsWindowMoveIng() && SpotlightButtonShown(); },
                        5));
    EXPECT_EQ(Ready()->GetPassLevelData()->GetPassLevelId(), 102);
    TapSpotlight();
    ASSERT_TRUE(WaitFor([&] { return app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Operation && Hub(); }, 20))
        << "the start enters day 2";
    EXPECT_EQ(Pass().passLevel, 2);

    // ---- The second day explains its aims, and the guide is over ----
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }, 5)) << "the second day's text";
    EXPECT_EQ(PanelText(), Said("TutorialText_26"));
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    TapPanel();
    StepSeconds(0.5f);
    EXPECT_FALSE(OverlayShown()) << "the tap hides the guide";
    ASSERT_TRUE(PlayLevel(500)) << "the second day plays freely to its end; " << Describe();
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_SECOND_LEVEL_END);
}

}  // namespace
