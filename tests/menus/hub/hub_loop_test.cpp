// The player's loop through the input layer: from the hub's Play button to the level map, the
// ready menu and into the first level, played to its end, and back from the results to the hub,
// where the map opens at the level's month with its stars and the next level open.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/level/level_fixture.h"
#include "engine/core/backend.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_query.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_window.h"
#include "levelplay/results/lucky_draw.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/pass_center.h"

namespace {

using bistro::GamePassManager;

class HubLoop : public level_e2e::LevelFixture {
protected:
    bool OnScreen(engine::Vec2 at) {
        const engine::Vec2 size = app().backend().ScreenSize();
        return at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y;
    }
    // The first object of that name under root that a tap where it shows would reach.
    engine::SceneObject* Reachable(engine::SceneObject* root, const std::string& name) {
        if (!root) return nullptr;
        std::vector<engine::SceneObject*> stack{root};
        while (!stack.empty()) {
            engine::SceneObject* obj = stack.back();
            stack.pop_back();
            if (obj->name() == name && obj->activeInHierarchy())
                if (std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj); at && OnScreen(*at))
                    if (engine::SceneObject* hit = engine::ui::ObjectAt(*at); hit && (hit == obj || hit->IsChildOf(obj)))
                        return obj;
            for (int i = 0; i < obj->childCount(); ++i) stack.push_back(obj->GetChild(i));
        }
        return nullptr;
    }
    void TapAt(const engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj);
        ASSERT_TRUE(at.has_value()) << obj->name();
        Tap(*at);
    }
    void WaitForScene(int index) {
        for (int i = 0; i < 1200 && app().scenes().ActiveSceneIndex() != index; ++i) Step();
        ASSERT_EQ(app().scenes().ActiveSceneIndex(), index);
    }
};

TEST_F(HubLoop, FromThePlayButtonIntoTheFirstLevelAndBackToTheMapWithTheNextLevelOpen) {
    if (!engine::Resources::HasTemplate(bistro::LevelMenuController::TemplatePath) ||
        !engine::Resources::HasTemplate("prefabs/Pass/ReadyMenu/ReadyMenu"))
        GTEST_SKIP() << "the level menu or the ready menu is not in this build";
    ASSERT_FALSE(Pass().IsOpenPassLevel("pass_1_2"));
    Core().LoadScene(bistro::SceneConstant::Scene_Pass);
    WaitForScene(bistro::SceneConstant::Scene_Pass);
    StepSeconds(1.0f);

    // The hub: Play, the first cell of the map, the ready menu's start.
    TapAt(app().scenes().FindActive("Canvas/buttons/ButtonStart/Button"));
    StepSeconds(1.0f);
    engine::SceneObject* cell = Reachable(app().scenes().FindActive("Canvas/LevelMenu"), "Level_1");
    ASSERT_NE(cell, nullptr) << "no tappable first level on the map";
    TapAt(cell);
    StepSeconds(1.0f);
    engine::SceneObject* start = Reachable(app().scenes().FindActive("Canvas/ReadyMenu"), "StartButton");
    ASSERT_NE(start, nullptr) << "the ready menu's start is not on the screen";
    // A short version of the level, so that the loop stays quick.
    const int token = app().scenes().AddSceneLoadedListener([](int index) {
        if (index != bistro::SceneConstant::Scene_Operation) return;
        bistro::EventCenter* level = bistro::EventCenter::instance.get();
        if (level && level->generateEventManager) {
            bistro::GenerateEventManager& waves = *level->generateEventManager;
            waves.InitEventDataQueue(waves.passData, ShortLevel(*waves.GetPassLevelData()));
        }
    });
    TapAt(start);
    WaitForScene(bistro::SceneConstant::Scene_Operation);
    app().scenes().RemoveSceneLoadedListener(token);
    ASSERT_EQ(Pass().passLevel, 1);

    // The level, played to its end by the driver.
    ASSERT_TRUE(PlayUntilSaved(200)) << Describe();
    bistro::GameOverManager* over = Hub()->gameOverManager.get();
    for (int i = 0; i < 300 && !over->GetGameOverWindow(); ++i) Step();
    bistro::GameOverWindow* window = over->GetGameOverWindow();
    ASSERT_NE(window, nullptr) << "the results window never opened";
    for (int i = 0; i < 600 && !(window->doubleGoldMenu && window->doubleGoldMenu->IsShown()); ++i) Step();
    if (window->doubleGoldMenu && window->doubleGoldMenu->IsShown()) {
        StepSeconds(bistro::DoubleGoldMenu::Fade_Time + 0.1f);
        TapAt(window->doubleGoldMenu->btn_close.get());
        Step(30);
    }
    engine::Ref<bistro::GameOverWindow> ref(window);
    auto drawsDone = [&] {
        return ref && ref->IsFirstDrawStarted() && ref->luckDrawCount <= 0 &&
               ref->luckDrawState == bistro::LuckDrawState::NotCan && !ref->draw.IsRunning();
    };
    for (int i = 0; i < 60 * 60 && !drawsDone(); ++i) Step();
    ASSERT_TRUE(drawsDone());
    StepSeconds(1.5f);
    ASSERT_TRUE(Pass().IsOpenPassLevel("pass_1_2")) << "the end of the level opens the next one";
    const int stars = Pass().GetPlayerPassInfo("pass_1_1")->GetFinishAimTypeCount();
    TapAt(window->sceneObject()->Find("GameOverMenuBG/OkButton"));
    WaitForScene(bistro::SceneConstant::Scene_Pass);

    // Back in the hub: the map opens at the level's month, showing its stars and the next level open.
    StepSeconds(1.5f);
    bistro::PassCenter* center = bistro::PassCenter::Live();
    ASSERT_NE(center, nullptr);
    bistro::LevelMenuController* menu = center->levelMenuController.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(Core().nextPlayLevelID.empty());
    EXPECT_EQ(center->gamePassManager->preSelectedName, GamePassManager::Button_Start);
    bistro::LevelMenuOutputData* map = menu->Output();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->curMonth, 1);
    EXPECT_EQ(map->GetStarNum(0), stars);
    EXPECT_GE(map->GetStarNum(1), 0) << "the second level shows as open";
}

}  // namespace
