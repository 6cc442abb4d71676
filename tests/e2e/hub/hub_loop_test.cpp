// A new player's loop through the hub, by taps and drags only: the Play button opens the level map,
// the first day's cell the ready menu, its start flies the hearts into the level; the scripted
// player cooks and serves the day to its results, whose button brings the player back to a hub that
// reopens the map at the day's month with its stars and the next day open, and announces the chef
// the day unlocked. The next day then starts the same way.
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

namespace {

using bistro::GamePassManager;
using bistro::SceneConstant;

class HubLoop : public kitchen_e2e::ScriptedPlayer {
protected:
    bistro::PassCenter* Root() { return bistro::PassCenter::Live(); }
    bistro::GamePassManager* Nav() { return Root() ? Root()->gamePassManager.get() : nullptr; }
    bistro::LevelMenuController* Map() { return Root() ? Root()->levelMenuController.get() : nullptr; }
    bistro::GameReadyMenuManager* Ready() { return Root() ? Root()->gameReadyMenuManager.get() : nullptr; }
    bistro::NewFunctionView* Notice() {
        bistro::NewFunctionController* c = Root() ? Root()->newFunctionController.get() : nullptr;
        return c ? dynamic_cast<bistro::NewFunctionView*>(c->view.get()) : nullptr;
    }

    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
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

TEST_F(HubLoop, ANewPlayerPlaysTheFirstDayFromTheMapAndComesBackToTheNextDayOpen) {
    ASSERT_FALSE(Pass().IsOpenPassLevel("pass_1_2"));
    Core().LoadScene(SceneConstant::Scene_Pass);
    WaitForHub();
    EXPECT_FALSE(Map()->IsShown()) << "the map waits for the Play button";
    TapReachable(Nav()->buttons.get(), "ButtonStart");
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "the Play button opened the map";
    EXPECT_EQ(bistro_test::Reachable(app(), MapPage(), "Level_2"), nullptr) << "a new game has only the first day open";

    StartDayFromTheMap(1);
    const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
    ASSERT_TRUE(PlayLevel(400)) << "served " << tally.served << ", cooked " << tally.cooked << "; " << Describe();
    EXPECT_GT(tally.served, 0);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + tally.worth) << "the day's gold is the player's";
    const int stars = Pass().GetPlayerPassInfo("pass_1_1")->GetFinishAimTypeCount();
    EXPECT_GT(stars, 0) << "a day served to the last guest finishes aims";
    BackToTheHubFromTheResults();

    // The hub reopens the map at the day's month by itself, Play selected.
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "the map reopened on the return";
    EXPECT_TRUE(Core().NextPlayLevelID().empty());
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Start);
    bistro::LevelMenuOutputData* map = Map()->Output();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->curMonth, 1);
    EXPECT_EQ(map->GetStarNum(0), stars);
    int lit = 0;
    for (int n = 1; n <= 3; ++n)
        if (engine::SceneObject* star =
                MapPage()->Find("LevelList/Level_1/Stars/StarBg_" + std::to_string(n) + "/Star"))
            lit += star->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(lit, stars) << "the played day shows its stars";
    engine::SceneObject* marker = MapPage()->Find("UnlockTipEffect");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy()) << "the newest day is marked";

    // The day unlocked the second chef: the notice announces it; the player confirms it away.
    ASSERT_NE(Notice(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Notice()->IsShown() && Notice()->isAnimationEnd; }, 5)) << "the notice came up";
    EXPECT_EQ(Notice()->CurrentId(), "chef_2");
    EXPECT_TRUE(Core().NewFunctionRefId().empty()) << "the unlock was handed to the notice";
    for (int i = 0; i < 8 && Notice()->IsShown(); ++i) {
        TapReachable(Notice()->sceneObject(), "ConfirmButton");
        StepSeconds(0.5f);
    }
    EXPECT_FALSE(Notice()->IsShown()) << "confirmed away";

    // The next day is open and starts the same way.
    StartDayFromTheMap(2);
}

}  // namespace
