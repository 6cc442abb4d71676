// A small level for the customer and wave tests: the hub object with its scene services and wave
// generation, the dining flow, a row of free seats, the customer pool with the game's customer
// template, and a customer table of a few guests. Waves and rules are made in code per test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/pool/object_pool.h"
#include "framework/utils/json.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/customer/game_role_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/scene_object_manager.h"
#include "level/order/customer_food_manager.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/wave/generate_event_manager.h"
#include "shell/config/customer_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/generation_data.h"
#include "shell/config/pass_data.h"
#include "shell/config/pass_level_data.h"

namespace bistro_test {

// Guests of the test table: number -> (type kind, wait, impatient, extreme impatient seconds).
struct TestGuest {
    // Forms the keys "customer_N" and "customerType_N" and is what GetCustomerData is asked for.
    // It must be unique, as a second guest with the same number would overwrite the first one's
    // rows.
    int number;
    // Must be 1 or 2, the only kinds MakeCustomerLoader writes.
    int kind;
    int waitTime;
    int impatientTime;
    int extremeImpatientTime;
    // Name of the skin the guest wears.
    std::string clothes;
};

// Guest 3 is the only one of kind 2, and guest 4 has no impatient phase, with 0 s for it. The
// numbers have a gap: there are no rows for 5 to 8.
inline std::vector<TestGuest> DefaultGuests() {
    return {{1, 1, 5, 10, 6, "C1"}, {2, 1, 5, 10, 6, "C2"}, {3, 2, 5, 10, 6, "R1"}, {4, 1, 5, 0, 6, "Z"},
            {9, 1, 5, 10, 6, "A"}};
}

// Builds the customer table as JSON and hands it to the loader's own ChangeGameRecordData, so that
// tests read guests through the same parsing as the game. Every guest gets a type of its own, so
// clothes and kind can differ from guest to guest.
inline std::shared_ptr<bistro::CustomerLoader> MakeCustomerLoader(const std::vector<TestGuest>& guests) {
    // The tables are created as empty objects first, so they exist even when the guest list is
    // empty.
    bistro::Json data = bistro::Json::object();
    data["customerKind"]["configData"] = bistro::Json::object();
    data["customerType"]["configData"] = bistro::Json::object();
    data["customer"]["configData"] = bistro::Json::object();
    for (int kind = 1; kind <= 2; ++kind) {
        const std::string id = "customerKind_" + std::to_string(kind);
        data["customerKind"]["configData"][id] = {{"refId", id}, {"name", "n"}, {"descrition", "d"}};
    }
    for (const TestGuest& g : guests) {
        const std::string type = "customerType_" + std::to_string(g.number);
        data["customerType"]["configData"][type] = {{"refId", type}, {"kind", g.kind}, {"clothes", g.clothes},
                                                    {"gender", 1}, {"name", "n"}, {"descrition", "d"},
                                                    {"maxSatisfaction", 1}, {"foodMenuRefId", "foodMenu_1"},
                                                    {"rare", 0}};
        const std::string id = "customer_" + std::to_string(g.number);
        // The type is referred to by its bare number, 3, although its row is stored as
        // "customerType_3". Both speeds are 10 for every guest, and the walking test counts on
        // this for its 0.1 units a frame.
        data["customer"]["configData"][id] = {{"refId", id}, {"customerTypeRefId", g.number}, {"speed", 10},
                                              {"outSpeed", 10}, {"waitTime", g.waitTime},
                                              {"impatientTime", g.impatientTime},
                                              {"extremeImpatientTime", g.extremeImpatientTime},
                                              {"animationEvent", 0}};
    }
    auto loader = std::make_shared<bistro::CustomerLoader>();
    loader->ChangeGameRecordData(data);
    return loader;
}

// A wave of those guest numbers, each ordering cook position 1.
inline bistro::CommonGenerationDataPtr Wave(const std::vector<int>& guests, const std::string& refId = "") {
    auto wave = std::make_shared<bistro::CommonGenerationData>();
    wave->refId = refId;
    for (int g : guests) wave->customerGroup.push_back({g, {1}});
    return wave;
}

// The month and the level belong together: Build passes both to the wave queue, and the level also
// points back to its month.
struct TestLevelData {
    bistro::PassDataPtr month;
    bistro::PassLevelDataPtr level;
};

// Makes one day of month 1 with a single rule that holds the waves in the given order. The day
// goes into both the level number and the refId, so day 2 gives "pass_1_2"; the two must stay in
// step.
inline TestLevelData MakeLevel(uint8_t ruleType, std::vector<bistro::CommonGenerationDataPtr> waves,
                               std::vector<int> intervals = {}, int day = 2) {
    auto month = std::make_shared<bistro::PassData>();
    month->levelType = 10000;
    month->month = 1;
    auto rule = std::make_shared<bistro::RuleData>();
    rule->refId = "rule_test";
    rule->type = ruleType;
    rule->commonEventList = std::move(waves);
    rule->intervalTimeArray = std::move(intervals);
    auto level = std::make_shared<bistro::PassLevelData>();
    level->refId = "pass_1_" + std::to_string(day);
    level->levelType = 10000;
    level->month = 1;
    level->level = day;
    level->ruleData = rule;
    // Maps cook positions to dishes: an order for position 1 is food 3 and one for position 2 is
    // food 5. The food ids in the tests rest on this line. Position 11, a machine's, needs no
    // entry.
    level->allChefCookCell = {{1, 3}, {2, 5}};
    level->passData = month;
    return {month, level};
}

// Holds plain pointers to the objects of the level. They are null until Build has run, and nothing
// here deletes them.
struct CustomerTestLevel {
    engine::SceneObject* hubObj = nullptr;
    bistro::EventCenter* hub = nullptr;
    bistro::SceneObjectManager* scene = nullptr;
    bistro::GenerateEventManager* waves = nullptr;
    bistro::GameDiningFlowManager* flow = nullptr;
    bistro::SeatManager* seats = nullptr;
    bistro::GameRoleManager* roles = nullptr;
    bistro::GameWaiterManager* waiters = nullptr;
    std::shared_ptr<bistro::CustomerLoader> customers;

    // Builds the level with that many free seats; the wave queue comes from data (before the first frame).
    void Build(int seatCount, const TestLevelData& data, const std::vector<TestGuest>& guests = DefaultGuests()) {
        // The templates must be registered before the pool is asked for a customer, since the
        // customer is built from them.
        bistro::RegisterLevelCustomerTemplates();
        customers = MakeCustomerLoader(guests);
        bistro::LoaderMap loaders;
        loaders[bistro::CustomerLoader::File_Name] = customers;
        bistro::GameDataManager::GetInstance().RegisterLoader(loaders);

        hubObj = engine::SceneObject::Create("EventCenter");
        // The hub stays inactive while its components are added and its links are filled, and is
        // switched on near the end, so that it does not start with half of its managers missing.
        hubObj->SetActive(false);
        hub = hubObj->AddComponent<bistro::EventCenter>();
        scene = hubObj->AddComponent<bistro::SceneObjectManager>();
        waves = hubObj->AddComponent<bistro::GenerateEventManager>();
        // Way points: the street start, four places in line, the door outside and inside, the hall
        // point and the street end.
        const engine::Vec2 points[] = {{-4, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2},
                                       {8, -2}, {8, 0}, {8, 2}, {20, -8}};
        // The index carries the meaning: place n in line is way point n, so 1 to 4 are the line, 5
        // and 6 the door, 7 the hall and 8 the street end. The loop's count has to follow the
        // array.
        for (int i = 0; i < 9; ++i) {
            engine::SceneObject* p = engine::SceneObject::Create("WayPoint_" + std::to_string(i));
            p->transform().SetLocalPosition({points[i].x, points[i].y, 0});
            scene->wayPoints.emplace_back(p);
        }
        engine::SceneObject* seatRoot = engine::SceneObject::Create("Seats");
        seats = seatRoot->AddComponent<bistro::SeatManager>();
        // Seats count from 1, and the dictionary key equals the seatId. Seat 1 stands at x 12,
        // seat 2 at x 14. A count of 0 leaves no seats, which sends every guest to the line.
        for (int i = 1; i <= seatCount; ++i) {
            engine::SceneObject* s = engine::SceneObject::Create("Seat_" + std::to_string(i), seatRoot);
            s->transform().SetLocalPosition({10.0f + 2.0f * static_cast<float>(i), 8, 0});
            auto* seat = s->AddComponent<bistro::Seat>();
            seat->seatId = static_cast<uint8_t>(i);
            seats->allSeatDict[i] = seat;
        }
        engine::SceneObject* flowObj = engine::SceneObject::Create("GameDiningFlowManager");
        flow = flowObj->AddComponent<bistro::GameDiningFlowManager>();
        engine::SceneObject* poolObj = engine::SceneObject::Create("GameRoleManager");
        // The pool is added before the role manager, so that it is already on the object when the
        // role manager arrives.
        poolObj->AddComponent<engine::ObjectPool>();
        roles = poolObj->AddComponent<bistro::GameRoleManager>();
        // The waiters' manager holds the waiters a test adds; kept inactive so that it makes none itself.
        engine::SceneObject* waiterObj = engine::SceneObject::Create("GameWaiterManager");
        waiterObj->SetActive(false);
        waiters = waiterObj->AddComponent<bistro::GameWaiterManager>();

        // These links are how the managers reach one another; they must be set before the hub is
        // switched on.
        hub->seatManager = seats;
        hub->gameDiningFlowManager = flow;
        hub->gameWaiterManager = waiters;
        hubObj->SetActive(true);
        // The loader is set before the queue is filled, so guest numbers in the waves can be
        // looked up from the start.
        waves->customerLoader = customers;
        waves->InitEventDataQueue(data.month, data.level);
    }
};

}  // namespace bistro_test
