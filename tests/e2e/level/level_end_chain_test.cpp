// A small purpose-built level (two waves, three customers) played to its end: the end chain runs
// from the last departure (2 s, the next fifth frame, 1.5 s) to the night closing, and the counts,
// the level's gold and the play count come out right.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "level_fixture.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_window.h"
#include "levelplay/results/lucky_draw.h"
#include "engine/ui/ui_query.h"
#include "shell/config/generation_data.h"

namespace {

using level_e2e::LevelFixture;

class LevelEndChainE2E : public LevelFixture {};

TEST_F(LevelEndChainE2E, AThreeCustomerLevelClosesOnTheEndChainWithTheCountsGoldAndPlayRight) {
    const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
    EnterLevel(3, [](bistro::GenerateEventManager& waves) {
        waves.InitEventDataQueue(waves.passData, ShortLevel(*waves.GetPassLevelData()));
    });
    bistro::EventCenter* hub = Hub();
    ASSERT_EQ(hub->generateEventManager->GetTotalCustomerCount(), 3);

    ASSERT_TRUE(PlayUntilSaved(200)) << Describe();

    bistro::GameAimManager& aims = *Hub()->gameAimManager;
    EXPECT_EQ(aims.GetTotalCount(), 3);
    EXPECT_EQ(aims.GetEntrySceneCount(), 3);
    EXPECT_EQ(aims.GetGenerateCount(), 3);
    EXPECT_EQ(aims.GetCurrentCount(), 3);
    EXPECT_EQ(Hub()->generateEventManager->GetBoNumber(), 2);

    // Last departure -> ready at once -> 2 s -> the next fifth frame -> 1.5 s -> closing.
    ASSERT_GE(readyFrame, 0);
    ASSERT_GE(closingFrame, readyFrame);
    const int chain = closingFrame - readyFrame;
    EXPECT_GE(chain, 120 + 90);
    EXPECT_LE(chain, 120 + 5 + 90 + 1);
    EXPECT_EQ((closingFrame - 90) % 5, 0) << "the 1.5-s wait starts on a fifth frame";
    // The closing ends 3 s later (no fever owed) with the save.
    ASSERT_GE(savedFrame, closingFrame);
    EXPECT_NEAR(savedFrame - closingFrame, 180, 3);

    const int levelGold = Hub()->topbarController->GetGoldCount();
    EXPECT_EQ(levelGold, goldServed);
    EXPECT_EQ(dishesServed * kDishGold, goldServed);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + levelGold);
    EXPECT_EQ(Pass().GetPlayerPassInfo("pass_1_3")->times, 1);

    // The closing panel opens, then the results window; its back button, tapped where it shows,
    // returns to the hub at the level just opened.
    bistro::GameOverManager* over = Hub()->gameOverManager.get();
    for (int i = 0; i < 300 && !over->GetGameOverWindow(); ++i) Step();
    ASSERT_NE(over->GetGameOverWindow(), nullptr) << "the results window never opened";
    EXPECT_TRUE(Hub()->IsGameOver());
    // The double-gold offer comes up over the window first; the player turns it down.
    bistro::GameOverWindow* window = over->GetGameOverWindow();
    for (int i = 0; i < 600 && !(window->doubleGoldMenu && window->doubleGoldMenu->IsShown()); ++i) Step();
    ASSERT_TRUE(window->doubleGoldMenu && window->doubleGoldMenu->IsShown());
    StepSeconds(bistro::DoubleGoldMenu::Fade_Time + 0.1f);
    std::optional<engine::Vec2> close = engine::ui::ScreenPositionOf(window->doubleGoldMenu->btn_close.get());
    ASSERT_TRUE(close.has_value());
    Tap(*close);
    Step(30);
    EXPECT_FALSE(window->doubleGoldMenu->IsShown());
    // The owed draws run; the button comes back after the last.
    engine::Ref<bistro::GameOverWindow> ref(window);
    auto drawsDone = [&] {
        return ref && ref->IsFirstDrawStarted() && ref->luckDrawCount <= 0 &&
               ref->luckDrawState == bistro::LuckDrawState::NotCan && !ref->draw.IsRunning();
    };
    for (int i = 0; i < 60 * 60 && !drawsDone(); ++i) Step();
    ASSERT_TRUE(drawsDone());
    StepSeconds(1.5f);
    engine::SceneObject* back = over->GetGameOverWindow()->sceneObject()->Find("GameOverMenuBG/OkButton");
    ASSERT_NE(back, nullptr);
    std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(back);
    ASSERT_TRUE(at.has_value());
    const std::string next = Core().NextPlayLevelID();
    const int goldAtResults = Core().GetPlayerMoneyData()->GetGoldCount();
    Tap(*at);
    for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldAtResults) << "leaving saves nothing more";
    EXPECT_FALSE(next.empty());
}

}  // namespace
