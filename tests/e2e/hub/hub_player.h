// The hub for end-to-end tests, played by the scripted player (bistro_player::GamePlayer) by taps
// only: the hub, the map, a day started through the ready menu, the way back from the results. The
// screen parts it exposes are for the tests' checks; every step is the library's.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/kitchen/scripted_player.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_view.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "player/hub_screens.h"
#include "player/screen.h"
#include "shell/config/scene_constant.h"

namespace hub_e2e {

using bistro::SceneConstant;

class HubPlayer : public kitchen_e2e::ScriptedPlayer {
protected:
    bistro::PassCenter* Root() { return bistro_player::hub::Root(); }
    bistro::GamePassManager* Nav() { return bistro_player::hub::Nav(); }
    bistro::LevelMenuController* Map() { return Root() ? Root()->levelMenuController.get() : nullptr; }
    bistro::GameReadyMenuManager* Ready() { return bistro_player::hub::Ready(); }
    bistro::NewFunctionView* Notice() { return bistro_player::hub::Notice(); }
    bool MapOpen() { return bistro_player::hub::MapOpen(); }
    bistro::LevelMenuView* MapView() { return bistro_player::hub::MapView(); }
    engine::SceneObject* MapPage() { return MapView() ? MapView()->ShownPage() : nullptr; }

    // Lets frames pass (following the guide wherever it shows) until done holds.
    bool StepUntil(const std::function<bool()>& done, float seconds) { return player().StepUntil(done, seconds); }

    // Taps the named object under root where a finger would reach it.
    void TapReachable(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* obj = bistro_player::Reachable(app(), root, name);
        ASSERT_NE(obj, nullptr) << name << " cannot be reached by a tap";
        player().finger.Tap(*bistro_player::ScreenOf(obj));
    }

    void WaitForHub() { ASSERT_TRUE(player().WaitForHub()); }

    // From the open map: the day's cell, the ready menu on that day, its start, the level running.
    void StartDayFromTheMap(int day) {
        ASSERT_TRUE(player().StartDay(day));
        EXPECT_EQ(Pass().levelType, bistro::LevelType::Basic);
        EXPECT_EQ(Pass().GetCrtMonth(), 1);
        EXPECT_EQ(Pass().passLevel, day);
    }

    // Plays the running level to its saved results, following the guide where it shows.
    bool PlayLevel(float seconds) { return player().PlayLevel(seconds); }

    // From the saved results: the offer declined, the draws run out, the window's button tapped.
    void BackToTheHubFromTheResults() { ASSERT_TRUE(player().LeaveResults()); }
};

}  // namespace hub_e2e
