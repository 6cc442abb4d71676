// The hub of a level just played, as the results tests need it: the aim counters, the results
// manager and a top bar that counted the level's gold.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_message.h"
#include "level/topbar/topbar_model.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/results/game_over_manager.h"
#include "shell/config/pass_level_data.h"

namespace results_test {

struct PlayedLevelHub {
    bistro::EventCenter* hub = nullptr;
    bistro::GameAimTipManager* tips = nullptr;
    bistro::GameOverManager* over = nullptr;
    bistro::TopbarController* topbar = nullptr;

    // Makes the objects; call it while the scene is being built.
    void Make() {
        hub = engine::SceneObject::Create("EventCenter")->AddComponent<bistro::EventCenter>();
        tips = engine::SceneObject::Create("GameAimTipManager")->AddComponent<bistro::GameAimTipManager>();
        over = engine::SceneObject::Create("GameOverManager")->AddComponent<bistro::GameOverManager>();
        engine::SceneObject* bar = engine::SceneObject::Create("Topbar");
        auto* model = bar->AddComponent<bistro::TopbarModel>();
        topbar = bar->AddComponent<bistro::TopbarController>();
        topbar->model = model;
        hub->gameAimTipManager = tips;
        hub->gameOverManager = over;
        hub->topbarController = topbar;
    }

    // Once the objects have woken: the level's aims, and the gold the top bar counted.
    void Count(const bistro::PassLevelData& level, int gold) {
        tips->SetAimTipData(level.aimTipData);
        if (gold > 0) topbar->HandleMessage(bistro::TopbarMessage::GetGold, std::to_string(gold));
        ASSERT_EQ(topbar->GetGoldCount(), gold);
    }
};

}  // namespace results_test
