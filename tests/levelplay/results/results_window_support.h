// A played level's hub, with a top bar that counted the level's gold, and its results window made
// from the game's own template, for the tests of the results window, its draws and its offers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/settings.h"
#include "engine/phone/ad_network.h"
#include "engine/phone/java_bridge.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/store/pref_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/utils/date_time.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_message.h"
#include "level/topbar/topbar_model.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "shell/config/aim_data.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/game_over_window.h"
#include "platform/ads/ad_mgr.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "played_level_hub.h"
#include "support/headless_fixture.h"

namespace results_test {

// 2026-06-15 12:00:00 UTC.
constexpr int64_t kNoon = 1781524800;
constexpr int kLevelGold = 120;

class ResultsWindowFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        bistro::DeviceClock::SetFixedForTests(kNoon * 1000);
        app().settings().Set("ads.loadSeconds", "0.1");
        app().settings().Set("ads.lengthSeconds", "1");
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        for (int i = 0; i < 600 && !(bistro::GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
        ASSERT_NE(Core().GetPlayerPassData(), nullptr);
    }
    void TearDown() override {
        bistro::DeviceClock::SetFixedForTests(std::nullopt);
        HeadlessFixture::TearDown();
    }

    bistro::GameManager& Core() { return *bistro::GameManager::instance; }
    int Gold() { return Core().GetPlayerMoneyData()->GetGoldCount(); }
    engine::AdNetwork& Ads() { return app().bridge().ads(); }

    // The hub of month 1's level of that day, its gold counted, and the results window opened.
    // beforeWindow runs on the hub just before the window is made.
    void Open(int day = 2, int gold = kLevelGold, const std::function<void()>& beforeWindow = {}) {
        const std::string refId = "pass_1_" + std::to_string(day);
        bistro::PlayerPassData& pass = *Core().GetPlayerPassData();
        if (!pass.IsOpenPassLevel(refId)) pass.AddPassLevelRefId(refId);
        pass.SetSelectPassData(bistro::LevelType::Basic, 1, day);
        level = pass.GetSelectPassLevelData();
        ASSERT_NE(level, nullptr);
        app().BeginBuild();
        PlayedLevelHub played;
        played.Make();
        hub = played.hub;
        tips = played.tips;
        over = played.over;
        app().EndBuild();
        Step();
        played.Count(*level, gold);
        // The save has paid the level's gold before the window opens.
        goldBefore = Gold();
        if (beforeWindow) beforeWindow();
        engine::SceneObject* canvasObj = Make("Canvas");
        canvasObj->AddComponent<engine::RectTransform>();
        canvasObj->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        engine::SceneObject* obj =
            engine::Resources::Current().Instantiate(bistro::GameOverManager::Game_Over_Window_Path, canvasObj);
        ASSERT_NE(obj, nullptr);
        window = obj->GetComponent<bistro::GameOverWindow>();
        ASSERT_NE(window, nullptr);
        ref = window;
    }

    // Every start aim of the level reached.
    void ReachStartAims() {
        for (const auto& row : level->aimTipData->GetAllAimDataList())
            if (auto* start = dynamic_cast<const bistro::StartAimData*>(row.get()))
                tips->playerAimTimes[start->aimType] = start->number;
    }

    // Steps frames until the condition holds; false when seconds of game time pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }

    bistro::PassLevelDataPtr level;
    bistro::EventCenter* hub = nullptr;
    bistro::GameAimTipManager* tips = nullptr;
    bistro::GameOverManager* over = nullptr;
    bistro::GameOverWindow* window = nullptr;
    engine::Ref<bistro::GameOverWindow> ref;
    int goldBefore = 0;
};

}  // namespace results_test
