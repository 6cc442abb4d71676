// A whole game on the headless engine, taken into a level and played there by a test driver:
// the title scene loads the tables and the player data, a level is chosen in the level progress
// and the level scene is entered. The driver stands in for the kitchen: every customer waiting
// for its dishes is served them at once, each dish at a fixed price.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/customer/patient_manager.h"
#include "level/hub/event_center.h"
#include "level/night/night_effect.h"
#include "level/order/customer_food_manager.h"
#include "level/topbar/topbar_controller.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/results/game_over_manager.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "support/started_game_fixture.h"

namespace level_e2e {

class LevelFixture : public bistro_test::StartedGameFixture {
protected:
    // The price the driver serves every dish at.
    static constexpr int kDishGold = 7;

    // The chosen level's record with its rule replaced: wave 1 of two customers, wave 2 of one,
    // the second no earlier than 3 s after the first, in listed order.
    static bistro::PassLevelDataPtr ShortLevel(const bistro::PassLevelData& base) {
        auto rule = std::make_shared<bistro::RuleData>(*base.ruleData);
        const auto& waves = base.ruleData->commonEventList;
        std::vector<bistro::CustomerGroupData> members;
        for (const auto& wave : waves)
            for (const auto& member : wave->customerGroup) members.push_back(member);
        auto first = std::make_shared<bistro::CommonGenerationData>();
        first->customerGroup = {members.at(0), members.at(1)};
        auto second = std::make_shared<bistro::CommonGenerationData>();
        second->customerGroup = {members.at(2)};
        rule->type = bistro::GenerationConstant::Sequence_Type;
        rule->commonEventList = {first, second};
        rule->intervalTimeArray = {3};
        rule->specialWave = 0;
        rule->eventRareData.reset();
        auto level = std::make_shared<bistro::PassLevelData>(base);
        level->ruleData = rule;
        return level;
    }

    bistro::EventCenter* Hub() { return bistro::EventCenter::instance.get(); }

    // Opens the level (basic month 1, that day), chooses it and enters the level scene through
    // the loading scene, as the ready menu does. prepare runs once the level scene is built,
    // before its first frame.
    void EnterLevel(int day, std::function<void(bistro::GenerateEventManager&)> prepare = {}) {
        const std::string refId = "pass_1_" + std::to_string(day);
        if (!Pass().IsOpenPassLevel(refId)) Pass().AddPassLevelRefId(refId);
        Pass().SetSelectPassData(bistro::LevelType::Basic, 1, day);
        if (prepare)
            OnSceneBuilt(bistro::SceneConstant::Scene_Operation, [prepare] {
                bistro::EventCenter* hub = bistro::EventCenter::instance.get();
                if (hub && hub->generateEventManager) prepare(*hub->generateEventManager);
            });
        Core().LoadScene(bistro::SceneConstant::Scene_Operation);
        for (int i = 0; i < 1200 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Operation; ++i)
            Step();
        ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Operation)
            << "the level scene never opened";
        ASSERT_NE(Hub(), nullptr);
    }

    // Serves every customer waiting for its dishes, as the kitchen and the player would: each
    // ordered item is dropped on the customer's plate at kDishGold, then the meal begins.
    void ServeWaitingCustomers() {
        bistro::GameDiningFlowManager* flow = Hub() ? Hub()->gameDiningFlowManager.get() : nullptr;
        if (!flow) return;
        for (const auto& ref : flow->customerInSceneList) {
            bistro::CustomerID* customer = ref.get();
            if (!customer || !customer->IsState(bistro::CustomerConstant::State_Wait_Food)) continue;
            bistro::CustomerFoodManager* food = customer->GetCustomerFoodManager();
            if (!food) continue;
            int guard = 0;
            while (!food->IsEatFinish() && guard++ < 16) {
                food->ReduceFood(food->GetCookFoodInfo(0).foodId, kDishGold);
                ++dishesServed;
                goldServed += kDishGold;
            }
            if (bistro::PatientManager* patience = customer->GetPatientManager()) patience->ExitWaitProcess();
            customer->SwiftMyStateToNext();
            served.insert(customer->id);
        }
    }

    // Plays frames with the driver until the level's results are saved (or seconds of game time).
    bool PlayUntilSaved(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            ServeWaitingCustomers();
            Step();
            NoteEndChain();
            bistro::EventCenter* hub = Hub();
            if (hub && hub->gameOverManager && hub->gameOverManager->IsSaved()) return true;
        }
        return false;
    }

    // The moments (frame numbers) the end chain passed.
    void NoteEndChain() {
        bistro::EventCenter* hub = Hub();
        if (!hub) return;
        const int frame = engine::Time::frameCount();
        if (hub->isFerverOnGameEnd) feverOwed = true;
        if (readyFrame < 0 && hub->gameAimManager && hub->gameAimManager->IsReadyToGameOver()) readyFrame = frame;
        if (closingFrame < 0 && hub->nightEffect && hub->nightEffect->IsClosing()) closingFrame = frame;
        if (savedFrame < 0 && hub->gameOverManager && hub->gameOverManager->IsSaved()) savedFrame = frame;
    }

    // What every customer in the scene is doing, for failure messages.
    std::string Describe() {
        std::string out;
        bistro::EventCenter* hub = Hub();
        bistro::GameDiningFlowManager* flow = hub ? hub->gameDiningFlowManager.get() : nullptr;
        if (!flow) return "no dining flow";
        out += "in line " + std::to_string(flow->waitingList.size()) + ", orders " +
               std::to_string(flow->orderList.size()) + "; customers:";
        for (const auto& ref : flow->customerInSceneList)
            if (bistro::CustomerID* c = ref.get()) {
                const engine::Vec3 p = c->sceneObject()->transform().position();
                out += " [" + std::to_string(c->GetMyState()) + " seat " + std::to_string(c->GetMySeatId()) + " at " +
                       std::to_string(p.x) + "," + std::to_string(p.y) + "]";
            }
        return out;
    }

    std::set<std::string> served;
    int dishesServed = 0;
    int goldServed = 0;
    bool feverOwed = false;
    int readyFrame = -1;
    int closingFrame = -1;
    int savedFrame = -1;
};

}  // namespace level_e2e
