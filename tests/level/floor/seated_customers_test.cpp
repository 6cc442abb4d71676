// Which customers the tables answer for, with real customers in the scene: those seated count,
// those still walking to a seat they own do not; a blackout drives only the seated ones out; and
// a seat given up, however, leaves its table empty for the next guest.
#include <gtest/gtest.h>

#include "content/templates/templates.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/customer/game_role_manager.h"
#include "engine/pool/object_pool.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/scene_object_manager.h"
#include "table_fixture.h"

namespace floor_test {
namespace {

using bistro::CustomerID;
using bistro::SeatState;

class SeatedCustomersTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        bistro::RegisterLevelCustomerTemplates();
        engine::SceneObject* hubObj = Make("EventCenter");
        hubObj->SetActive(false);
        hub = hubObj->AddComponent<bistro::EventCenter>();
        hub->sceneObjectManager = hubObj->AddComponent<bistro::SceneObjectManager>();
        flow = Make("GameDiningFlowManager")->AddComponent<bistro::GameDiningFlowManager>();
        hub->gameDiningFlowManager = flow;
        hub->seatManager = seatManager;
        hubObj->SetActive(true);
        MakeTable({{8, 9}, {1, 2}});
        MakeTable({{20, 9}, {1, 2}});
        NumberSeats();
    }

    // A customer of the game's template, in the scene, owning that seat; fromWave: set up with a
    // plain customer record, as wave generation sets guests up (so that it lives through frames).
    CustomerID* Guest(int seatId, bool seated, bool fromWave = false) {
        engine::SceneObject* obj =
            engine::Resources::Current().Instantiate(bistro::GameRoleManager::Customer_Prefab_Path, roles);
        auto* customer = obj->GetComponent<CustomerID>();
        if (fromWave) customer->InitCustomerData(std::make_shared<const bistro::CustomerData>(), {1, {}}, 1);
        flow->customerInSceneList.emplace_back(customer);
        customer->SetMySeatId(seatId);
        seatManager->SetSeatState(seatId, customer->id);
        if (seated) seatManager->SetCustomerArrived(seatId, SeatState::CustomerOnSeat);
        return customer;
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GameDiningFlowManager* flow = nullptr;
};

TEST_F(SeatedCustomersTest, OnlySeatedCustomersAreOnTheirSeats) {
    CustomerID* first = Guest(1, true);
    CustomerID* walking = Guest(2, false);
    CustomerID* third = Guest(4, true);
    EXPECT_EQ(areaManager->GetOnSeatCustomer(), (std::vector<CustomerID*>{first, third}));
    const auto tablesById = areaManager->GetAllSeatAreaDict();
    EXPECT_EQ(tablesById.at(1)->GetCustomerIdList(), (std::vector<CustomerID*>{first}));
    EXPECT_EQ(tablesById.at(1)->GetCustomer(1), first);
    EXPECT_EQ(tablesById.at(1)->GetCustomer(2), nullptr);
    EXPECT_EQ(SeatOf(2)->GetCustomer(), walking);  // the seat knows its owner all the same
    EXPECT_TRUE(tablesById.at(1)->IsSomeOfOneCustomerOnSeat());
    EXPECT_EQ(seatManager->GetAllSeatCustomer(), (std::vector<std::string>{first->id, walking->id, third->id}));
}

TEST_F(SeatedCustomersTest, BlackoutDrivesTheSeatedOutAndLetsTheWalkingGoOn) {
    CustomerID* seated = Guest(1, true);
    seated->SwiftMyState(bistro::CustomerConstant::State_Wait_Food);
    SeatOf(1)->ChangeFoodSkin("3_1");
    CustomerID* walking = Guest(3, false);
    const int walkingState = walking->GetMyState();

    seatManager->DriveAllCustomerOnSeat();

    // The seated customer gave up its seat with its plate cleared; the walking one still owns its.
    EXPECT_TRUE(SeatOf(1)->isFree());
    EXPECT_EQ(bistro::FloorLinks::CurrentSkin(SeatOf(1)->GetFoodObj()), "default");
    EXPECT_EQ(seated->GetMyState(), bistro::CustomerConstant::State_Exit_Map);
    EXPECT_EQ(SeatOf(3)->GetCustomerId(), walking->id);
    EXPECT_EQ(walking->GetMyState(), walkingState);
    EXPECT_TRUE(areaManager->GetOnSeatCustomer().empty());
}

// A guest served at seat 1 (its dish shows on the table, as serving leaves it) gives the seat up in
// one of the ways a meal ends; the next guest at that seat waits at an empty table, and the fever's
// end finds it waiting, not eating food it never had.
enum class GiveUp { MealEaten, Blackout, Released };

class SeatGivenUpTest : public SeatedCustomersTest, public ::testing::WithParamInterface<GiveUp> {};

TEST_P(SeatGivenUpTest, TheNextGuestAtTheSeatFindsNoFood) {
    CustomerID* eater = Guest(1, true, true);
    eater->SwiftMyState(bistro::CustomerConstant::State_Eat_Food);
    SeatOf(1)->ChangeFoodSkin("3_1");
    ASSERT_TRUE(SeatOf(1)->IsHasFood());

    switch (GetParam()) {
        case GiveUp::MealEaten:
            // It eats for its time, then frees the seat while it still sits there, happy.
            for (int i = 0; i < 60 * 10 && !SeatOf(1)->isFree(); ++i) {
                eater->BaseUpdate();
                Step(1);
            }
            EXPECT_EQ(eater->GetMyState(), bistro::CustomerConstant::State_Eat_Food);
            break;
        case GiveUp::Blackout: seatManager->DriveAllCustomerOnSeat(); break;
        case GiveUp::Released: seatManager->releaseSeat(SeatOf(1)); break;
    }
    ASSERT_TRUE(SeatOf(1)->isFree());
    EXPECT_FALSE(SeatOf(1)->IsHasFood());
    EXPECT_EQ(bistro::FloorLinks::CurrentSkin(SeatOf(1)->GetFoodObj()), "default");

    CustomerID* next = Guest(1, true);
    next->SwiftMyState(bistro::CustomerConstant::State_Wait_Food);
    flow->customerInDiningList.push_back(next->id);
    engine::Log::Clear();
    flow->CheckAllCustomerEatWhenFerverEnd();
    EXPECT_EQ(next->GetMyState(), bistro::CustomerConstant::State_Wait_Food);
    for (const engine::LogEntry& entry : engine::Log::Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

std::string WayName(const ::testing::TestParamInfo<GiveUp>& info) {
    switch (info.param) {
        case GiveUp::MealEaten: return "MealEaten";
        case GiveUp::Blackout: return "Blackout";
        case GiveUp::Released: return "Released";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Ways, SeatGivenUpTest, ::testing::Values(GiveUp::MealEaten, GiveUp::Blackout, GiveUp::Released),
                         WayName);

// The floor is built from the fixed blocks, every table's and what scene building collected from
// the other objects it placed (the scene picture, the machines).
TEST_F(SeatedCustomersTest, GridTakesTheBlocksSceneBuildingCollected) {
    engine::SceneObject* sceneObj = Make("GameSceneManager");
    sceneObj->AddComponent<engine::ObjectPool>();
    auto* building = sceneObj->AddComponent<bistro::GameSceneManager>();
    hub->gameSceneManager = building;
    engine::SceneObject* machine = Make("MachineBlock");
    machine->transform().SetPosition({30, 12, 0});
    machine->transform().SetLocalScale({1, 1, 1});
    building->otherObjectBlockList.emplace_back(machine);
    grid->InitSceneMap();
    EXPECT_TRUE(grid->IsBlocked(31, 13));
    EXPECT_FALSE(grid->IsBlocked(32, 13));
    ASSERT_FALSE(grid->allBlockObjList.empty());
    EXPECT_EQ(grid->allBlockObjList.back().get(), machine);
}

}  // namespace
}  // namespace floor_test
