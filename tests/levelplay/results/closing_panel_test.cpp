// The closing panel: after its opening the level's close-at-end objects go and, 0.4 s later, the
// results window opens; the level then counts as over.
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/results/dishes_unlock_controller.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/game_over_window.h"
#include "support/headless_fixture.h"

namespace {

class ClosingPanelTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        root->AddComponent<bistro::GameTimeManager>();
        over = Make("GameOverManager")->AddComponent<bistro::GameOverManager>();
        hub->gameOverManager = over;
        engine::SceneObject* canvas = Make("Canvas");
        hub->canvasTransform = canvas;
        hub->windowTransform = Make("WindowTransform", canvas);
        closeAtEnd = Make("Topbar", canvas);
        hub->closeObjList.emplace_back(closeAtEnd);
        engine::SceneObject* panel =
            engine::Resources::Current().Instantiate(bistro::DishesUnlockController::Template_Path, canvas);
        hub->dishesUnlockController = panel ? panel->GetComponent<bistro::DishesUnlockController>() : nullptr;
        app().EndBuild();
        Step();
        ASSERT_NE(hub->dishesUnlockController, nullptr);
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GameOverManager* over = nullptr;
    engine::SceneObject* closeAtEnd = nullptr;
};

TEST_F(ClosingPanelTest, TheResultsOpenFourTenthsOfASecondAfterThePanelsOpening) {
    hub->dishesUnlockController->HandleMessage(bistro::DishesUnlockMessage::CacheSatisfaction, "");
    EXPECT_FALSE(hub->IsGameOver());
    hub->dishesUnlockController->ShowView();
    Step();
    EXPECT_FALSE(closeAtEnd->activeSelf());
    Step(20);
    EXPECT_FALSE(hub->IsGameOver()) << "not before 0.4 s";
    Step(6);
    EXPECT_TRUE(hub->IsGameOver());
    ASSERT_NE(over->GetGameOverWindow(), nullptr);
    EXPECT_EQ(over->GetGameOverWindow()->sceneObject()->parent(), hub->windowTransform.get());
    // The panel shows once.
    hub->dishesUnlockController->ShowView();
    EXPECT_TRUE(over->GetGameOverWindow() != nullptr);
}

}  // namespace
