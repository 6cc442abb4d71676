// A small level played to its end in the whole game, with and without a fever owed at closing:
// the end chain in time (the last customer, 2 s, the next fifth frame, 1.5 s, the night closing,
// the fever's 15 s when owed, the chefs hidden, 3 s, the closing panel and the save in one step,
// the panel's opening, 0.4 s, the results), and the way out through the pause window, which saves
// nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/level/level_fixture.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/pause/game_time_manager.h"
#include "level/pause/pause_window.h"
#include "levelplay/results/dishes_unlock_controller.h"
#include "levelplay/results/game_over_window.h"
#include "shell/config/generation_data.h"

namespace {

using level_e2e::LevelFixture;

constexpr int kDay = 3;
const std::string kLevel = "pass_1_3";

class EndingE2E : public LevelFixture {
protected:
    void EnterShortLevel() {
        EnterLevel(kDay, [](bistro::GenerateEventManager& waves) {
            waves.InitEventDataQueue(waves.passData, ShortLevel(*waves.GetPassLevelData()));
        });
    }

    // The frame each link of the chain was first seen at (-1: never).
    struct Chain {
        int ready = -1, closing = -1, feverOn = -1, feverOff = -1, chefsHidden = -1, panel = -1, saved = -1,
            openingEnded = -1, results = -1;
    };

    void Note(Chain& chain, int frame) {
        bistro::EventCenter* hub = Hub();
        if (!hub) return;
        auto first = [frame](int& at, bool now) {
            if (at < 0 && now) at = frame;
        };
        first(chain.ready, hub->gameAimManager && hub->gameAimManager->IsReadyToGameOver());
        first(chain.closing, hub->nightEffect && hub->nightEffect->IsClosing());
        const bool inFever = hub->topbarController && hub->topbarController->IsInFever();
        first(chain.feverOn, chain.closing >= 0 && inFever);
        first(chain.feverOff, chain.feverOn >= 0 && !inFever);
        first(chain.chefsHidden, hub->gameChefManager && hub->gameChefManager->chefsHidden);
        first(chain.panel, hub->dishesUnlockController && hub->dishesUnlockController->IsShown());
        first(chain.saved, hub->gameOverManager && hub->gameOverManager->IsSaved());
        engine::SceneObject* topbar = hub->canvasTransform ? hub->canvasTransform->Find("Topbar") : nullptr;
        first(chain.openingEnded, chain.panel >= 0 && topbar && !topbar->activeSelf());
        first(chain.results, hub->IsGameOver());
    }

    // Plays (serving every customer) until the results are open, or 120 s of frames have run.
    Chain PlayToResults() {
        Chain chain;
        for (int frame = 0; frame < 120 * 60 && chain.results < 0; ++frame) {
            ServeWaitingCustomers();
            Step();
            Note(chain, frame);
        }
        return chain;
    }

    // Frames the closing panel's "Start" lasts.
    int OpeningFrames() {
        engine::SceneObject* panel = Hub()->GetCanvasWindow(bistro::DishesUnlockController::Window_Name);
        engine::SceneObject* background = panel ? panel->Find("Content/Background") : nullptr;
        auto* skeleton = background ? background->GetComponent<engine::SkeletonGraphic>() : nullptr;
        const engine::SkeletonAnimationData* start =
            skeleton && skeleton->skeletonData() ? skeleton->skeletonData()->FindAnimation("Start") : nullptr;
        return start ? static_cast<int>(start->duration * 60.0f + 0.5f) : 0;
    }

    void TapObject(engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj);
        ASSERT_TRUE(at.has_value()) << obj->name() << " is not on screen";
        Tap(*at);
    }
};

class EndChainE2E : public EndingE2E, public ::testing::WithParamInterface<bool> {};

TEST_P(EndChainE2E, TheLevelClosesOnTheEndChainAndTheResultsFollowTheSave) {
    const bool feverOwed = GetParam();
    const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
    EnterShortLevel();
    if (feverOwed) {
        // As the top bar does once the five letters are lit, after the level has started.
        Step(2);
        Hub()->DoFeverAfterEndGame(nullptr);
        ASSERT_TRUE(Hub()->isFerverOnGameEnd);
    }

    const Chain c = PlayToResults();
    ASSERT_GE(c.results, 0) << "the results never opened; " << Describe();

    // Last departure -> ready at once -> 2 s -> the next fifth frame -> 1.5 s -> the closing.
    ASSERT_GE(c.ready, 0);
    EXPECT_GE(c.closing - c.ready, 120 + 90);
    EXPECT_LE(c.closing - c.ready, 120 + 5 + 90 + 1);
    // The fever stage when one is owed: 15 s; the chefs leave when it ends, or at once without it.
    if (feverOwed) {
        ASSERT_GE(c.feverOn, c.closing) << "the owed fever never started";
        ASSERT_GE(c.feverOff, c.feverOn);
        EXPECT_NEAR(c.feverOff - c.feverOn, 15 * 60, 2);
        EXPECT_NEAR(c.chefsHidden, c.feverOff, 1);
    } else {
        EXPECT_EQ(c.feverOn, -1);
        EXPECT_NEAR(c.chefsHidden, c.closing, 1);
    }
    // 3 s later the closing panel and the save, in one step.
    EXPECT_NEAR(c.panel - c.chefsHidden, 180, 2);
    EXPECT_EQ(c.saved, c.panel);
    // The panel's opening, then 0.4 s, then the results.
    const int opening = OpeningFrames();
    ASSERT_GT(opening, 0);
    EXPECT_NEAR(c.openingEnded - c.panel, opening, 2);
    // The sign's words in the player's language.
    engine::SceneObject* panel = Hub()->GetCanvasWindow(bistro::DishesUnlockController::Window_Name);
    ASSERT_NE(panel, nullptr);
    for (const auto& [path, id] : {std::pair{"Content/Background/Title", "Closing_Title"},
                                   std::pair{"Content/Background/Subtitle", "Closing_Subtitle"},
                                   std::pair{"Content/Thanks", "Closing_Thanks"}}) {
        engine::SceneObject* label = panel->Find(path);
        ASSERT_NE(label, nullptr) << path;
        const std::string text = label->GetComponent<engine::Text>()->text;
        EXPECT_FALSE(text.empty()) << path;
        EXPECT_EQ(text, bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(id))) << path;
    }
    EXPECT_NEAR(c.results - c.openingEnded, 24, 1);

    // What was saved: the level's gold, one play, and the next day opened when a star was won.
    bistro::GameOverManager* over = Hub()->gameOverManager.get();
    ASSERT_NE(over->GetGameOverWindow(), nullptr);
    const int levelGold = Hub()->topbarController->GetGoldCount();
    EXPECT_GT(levelGold, 0);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + levelGold);
    auto info = Pass().GetPlayerPassInfo(kLevel);
    EXPECT_EQ(info->times, 1);
    EXPECT_EQ(Pass().IsOpenPassLevel("pass_1_4"), info->GetFinishAimTypeCount() > 0);
    EXPECT_EQ(over->isOpenNextLevel, info->GetFinishAimTypeCount() > 0);

    // Nothing runs the results a second time.
    Step(300);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + levelGold);
    EXPECT_EQ(info->times, 1);
}

INSTANTIATE_TEST_SUITE_P(Fever, EndChainE2E, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FeverOwed" : "NoFever");
                         });

TEST_F(EndingE2E, LeavingByThePauseWindowsBackButtonSavesNothing) {
    Pass().AddPassLevelRefId(kLevel);
    const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
    const int failuresBefore = Core().GetFailureCount();
    Core().GetPlayerMoneyData()->AddItemPatientCount();
    const int patienceBefore = Core().GetPlayerMoneyData()->GetItemPatientCount();
    EnterShortLevel();

    // Play until the level has earned gold and served a customer.
    for (int frame = 0; frame < 60 * 60 && !(Hub()->topbarController->GetGoldCount() > 0 && !served.empty()); ++frame) {
        ServeWaitingCustomers();
        Step();
    }
    ASSERT_GT(Hub()->topbarController->GetGoldCount(), 0) << Describe();
    Step(30);

    TapObject(Hub()->canvasTransform->Find("Topbar/PauseButton"));
    Step(60);
    bistro::PauseWindow* pause = Hub()->gameTimeManager->pauseWindow.get();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->sceneObject()->activeInHierarchy()) << "the pause window did not open";
    TapObject(pause->sceneObject()->Find("Back/Button"));
    for (int i = 0; i < 240 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    EXPECT_EQ(Core().NextPlayLevelID(), kLevel) << "the hub is told to reopen this level's month";
    Step(600);

    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore) << "no gold";
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetItemPatientCount(), patienceBefore) << "the patience item is not used";
    auto info = Pass().GetPlayerPassInfo(kLevel);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->times, 0) << "no play";
    EXPECT_EQ(info->GetFinishAimTypeCount(), 0) << "no stars";
    EXPECT_FALSE(Pass().IsOpenPassLevel("pass_1_4")) << "no next level";
    EXPECT_EQ(Core().GetFailureCount(), failuresBefore);
    EXPECT_TRUE(Core().NextPlayLevelID().empty()) << "the hub reopened the level map and emptied the field";
}

}  // namespace
