// A player of the hub for end-to-end tests, by taps only: it waits for the hub, opens the map, starts
// a day from it through the ready menu and comes back from the results (the double-gold offer
// declined, the prizes tapped away, the results' button). Levels are played by the scripted player
// it derives from.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/kitchen/scripted_player.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_window.h"
#include "levelplay/item/get_item_view.h"
#include "levelplay/results/lucky_draw.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_view.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "shell/config/scene_constant.h"
#include "support/screen_taps.h"

namespace hub_e2e {

using bistro::SceneConstant;

class HubPlayer : public kitchen_e2e::ScriptedPlayer {
protected:
    bistro::PassCenter* Root() { return bistro::PassCenter::Live(); }
    bistro::GamePassManager* Nav() { return Root() ? Root()->gamePassManager.get() : nullptr; }
    bistro::LevelMenuController* Map() { return Root() ? Root()->levelMenuController.get() : nullptr; }
    bistro::GameReadyMenuManager* Ready() { return Root() ? Root()->gameReadyMenuManager.get() : nullptr; }
    bistro::NewFunctionView* Notice() {
        bistro::NewFunctionController* c = Root() ? Root()->newFunctionController.get() : nullptr;
        return c ? dynamic_cast<bistro::NewFunctionView*>(c->view.get()) : nullptr;
    }

    // What a guided player does before anything else (the tutorial's taps); nothing by default.
    virtual bool FollowGuide() { return false; }

    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
            if (!FollowGuide()) Step();
        return done();
    }

    // Taps the named object under root where a finger would reach it.
    void TapReachable(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* obj = bistro_test::Reachable(app(), root, name);
        ASSERT_NE(obj, nullptr) << name << " cannot be reached by a tap";
        Tap(*engine::ui::ScreenPositionOf(obj));
    }

    void WaitForHub() {
        ASSERT_TRUE(StepUntil([&] { return app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Pass && Nav() &&
                                          Nav()->buttonsInOutState == bistro::ButtonsInOutState::In; },
                              20))
            << "the hub's bottom bar slid in";
    }

    bool MapOpen() {
        bistro::LevelMenuView* view = Map() ? dynamic_cast<bistro::LevelMenuView*>(Map()->view.get()) : nullptr;
        return view && view->IsShown() && !view->isViewMoving;
    }
    engine::SceneObject* MapPage() {
        auto* view = dynamic_cast<bistro::LevelMenuView*>(Map()->view.get());
        return view ? view->ShownPage() : nullptr;
    }

    // From the open map: the day's cell, the ready menu on that day, its start, the level running.
    void StartDayFromTheMap(int day) {
        TapReachable(MapPage(), std::string(bistro::LevelMenuView::Cell_Prefix) + std::to_string(day));
        ASSERT_TRUE(StepUntil([&] { return Ready() && Ready()->readyMenuWindow &&
                                          Ready()->readyMenuWindow->sceneObject()->activeInHierarchy() &&
                                          !Ready()->IsWindowMoveIng(); },
                              5))
            << "the ready menu opened";
        ASSERT_NE(Ready()->GetPassLevelData(), nullptr);
        EXPECT_EQ(Ready()->GetPassLevelData()->GetPassLevelId(), 100 + day) << "the ready menu shows the tapped day";
        TapReachable(Ready()->sceneObject(), "StartButton");
        ASSERT_TRUE(StepUntil([&] { return app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Operation && Hub(); },
                              20))
            << "the hearts flew and the level scene opened through the loading scene";
        EXPECT_EQ(Pass().levelType, bistro::LevelType::Basic);
        EXPECT_EQ(Pass().GetCrtMonth(), 1);
        EXPECT_EQ(Pass().passLevel, day);
    }

    // From the saved results: the offer declined, the draws run out, the window's button tapped.
    void BackToTheHubFromTheResults() {
        bistro::GameOverManager* over = Hub()->gameOverManager.get();
        ASSERT_TRUE(StepUntil([&] { return over->GetGameOverWindow() && over->GetGameOverWindow()->IsOpeningDone(); }, 20))
            << "the results window opened";
        engine::Ref<bistro::GameOverWindow> window(over->GetGameOverWindow());
        if (StepUntil([&] { return window && window->doubleGoldMenu && window->doubleGoldMenu->IsShown(); }, 10)) {
            StepSeconds(bistro::DoubleGoldMenu::Fade_Time + 0.1f);
            Tap(*engine::ui::ScreenPositionOf(window->doubleGoldMenu->btn_close.get()));
        }
        // The draws run by themselves; a prize item's window is tapped away (where a tap reaches it)
        // once it has popped in, and the window's button comes back once the draws are over.
        int prizeShownFor = 0;
        auto drawsOver = [&] {
            bistro::GetItemView* prize = engine::FindFirst<bistro::GetItemView>();
            engine::SceneObject* content = prize ? prize->sceneObject()->Find("Content") : nullptr;
            if (content && content->activeInHierarchy()) {
                if (++prizeShownFor % 90 == 0)
                    if (bistro_test::Reachable(app(), prize->sceneObject(), "Content")) Tap(*engine::ui::ScreenPositionOf(content));
            } else {
                prizeShownFor = 0;
            }
            return window && window->IsFirstDrawStarted() && window->luckDrawState == bistro::LuckDrawState::NotCan &&
                   !window->draw.IsRunning() && !window->draw.openGiftIndex.empty() &&
                   bistro_test::Reachable(app(), window->sceneObject(), "OkButton");
        };
        ASSERT_TRUE(StepUntil(drawsOver, 60)) << "the draws ran: " << window->draw.openGiftIndex.size() << " boxes open";
        StepSeconds(1.0f);
        TapReachable(window->sceneObject(), "OkButton");
        WaitForHub();
    }
};

}  // namespace hub_e2e
