// The customer: a pooled object starts every life clean, its meal times, its order bubble side, and
// its walk from the street through the door.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/time.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_test_level.h"
#include "level/customer/patient_manager.h"
#include "level/order/customer_food_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/events/power_event_manager.h"
#include "support/headless_fixture.h"

namespace bistro_test {
namespace {

using bistro::CustomerConstant;
using bistro::GenerationConstant;

// Tests call level.Build first, with the seats and waves they need; Spawn goes through the pool
// and the customer table, which are null until then. Some tests let the dining flow bring the
// customer in, others spawn one and put it into the flow's lists by hand.
class CustomerTest : public HeadlessFixture {
protected:
    CustomerTestLevel level;

    // Takes a customer from the pool and gives it its orders and wave. Orders are cook positions,
    // not food ids: in this level 1 becomes food 3, 2 becomes food 5 and 11 becomes item 101. The
    // wave number is simply passed on, so a test can pick one without playing the waves before it.
    bistro::CustomerID* Spawn(int guest, std::vector<int> orders = {1}, int wave = 1) {
        bistro::CustomerID* c = level.roles->SpawnCustomer(level.customers->GetCustomerData(guest));
        c->InitCustomerData(level.customers->GetCustomerData(guest), {guest, std::move(orders)}, wave);
        return c;
    }
};

// A customer object taken from the pool again carries nothing of its last life: not its food, its
// tally, its seat, its state, its patience or its taps.
TEST_F(CustomerTest, AReusedPoolObjectStartsClean) {
    level.Build(2, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    // With the flow switched off before its first frame, no guest of the wave comes in, and the
    // customers handled here are the ones the test spawns.
    level.flow->sceneObject()->SetActive(false);
    Step(1);
    bistro::CustomerID* c = Spawn(1, {1, 11});
    // The id is copied because the same object is expected to carry a different one in its second
    // life.
    const std::string firstId = c->id;
    bistro::CustomerFoodManager* food = c->GetCustomerFoodManager();
    // A life: served, a big success, a tally, seated, impatient, tapped.
    food->ReduceFood(3, 20);
    // The values set in this life differ from the clean ones expected later, for instance last
    // food 3 against -1, seat 2 against -1 and a tally of 20 against 0, so a forgotten reset
    // shows.
    food->SetLastFoodId(3);
    food->SetFoodState(bistro::CustomerFoodManager::Big_Succeed_Food_State);
    c->SetMySeatId(2);
    c->SwiftMyState(CustomerConstant::State_Eat_Food);
    c->GetPatientManager()->EntryWaitProcess();
    c->GetPatientManager()->SetupComboFlag(true);
    c->MyOnClick();
    c->MyOnClick();
    c->MyOnClick();
    level.roles->DespawnCustomer(c);

    bistro::CustomerID* again = nullptr;
    // The pool may hand out other objects first, so up to 16 are taken until the old one turns up.
    // The assertion after the loop is essential: on a different object the checks below would
    // prove nothing, and food would still point at the first one's component.
    for (int i = 0; i < 16 && again != c; ++i) again = level.roles->SpawnCustomer(level.customers->GetCustomerData(2));
    ASSERT_EQ(again, c);
    again->InitCustomerData(level.customers->GetCustomerData(2), {2, {2}}, 3);
    // The dining flow finds customers by id, so a reused object must not answer to its former one.
    EXPECT_NE(again->id, firstId);
    EXPECT_EQ(food->GetLastFoodId(), -1);
    EXPECT_EQ(food->foodState, bistro::CustomerFoodManager::Succeed_Food_State);
    EXPECT_FALSE(food->IsBigSucceedFoodState());
    EXPECT_EQ(food->GetAllGoldNum(), 0);
    // The first life had two orders and this one has one; a size of 1 shows that the list was
    // replaced and not added to.
    ASSERT_EQ(food->orderFoodList.size(), 1u);
    EXPECT_EQ(food->orderFoodList[0].foodId, 5);  // cook position 2 of the level
    EXPECT_EQ(food->tempOrderFoodIdList.size(), 1u);
    EXPECT_EQ(again->GetMySeatId(), -1);
    EXPECT_EQ(again->GetMyState(), CustomerConstant::State_Waiting_OutSide);
    EXPECT_EQ(again->GetBoNumber(), 3);
    EXPECT_EQ(again->audioCount, 0);
    EXPECT_FALSE(again->makeDishesSwitch);
    EXPECT_FALSE(again->IsArrived());
    // This is the x of way point 0, the street start, so the position is reset as well.
    EXPECT_FLOAT_EQ(again->transform().localPosition().x, -4.0f);
    bistro::PatientManager* p = again->GetPatientManager();
    EXPECT_FALSE(p->IsEntryWaitProcess());
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Init);
    EXPECT_FALSE(p->IsCombo());
}

// The wave counts from 1 and the times are in seconds. The name becomes part of the test's name,
// so it may hold only letters, digits and underscores and must be unique.
struct MealCase {
    const char* name;
    int wave;
    float eat, extra;
};

// Joins the customer fixture with the parameter interface, so that a case from GetParam can be
// used together with Spawn and the level.
class MealTimeTest : public CustomerTest, public ::testing::WithParamInterface<MealCase> {};

// A customer of the last wave eats 4 s and sits 1.25 s more; any other eats 8 s and sits 2.5 s more.
TEST_P(MealTimeTest, EatingTimeDependsOnTheWave) {
    const MealCase& m = GetParam();
    // Three waves are the fewest that give a first, a middle and a last one. Wave 3 counts as the
    // last here because the level has three.
    level.Build(2, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1}), Wave({1}), Wave({1})}));
    bistro::CustomerID* c = Spawn(1, {1}, m.wave);
    EXPECT_FLOAT_EQ(c->GetEatFoodTime(), m.eat);
    EXPECT_FLOAT_EQ(c->GetEatHappyExtraTime(), m.extra);
    EXPECT_EQ(c->IsLastBoNumber(), m.wave == 3);
    EXPECT_EQ(c->IsFirstBoNumer(), m.wave == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MealTimeTest,
                         ::testing::Values(MealCase{"First", 1, 8.0f, 2.5f}, MealCase{"Middle", 2, 8.0f, 2.5f},
                                           MealCase{"Last", 3, 4.0f, 1.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomerTest, TheOrderBubbleLeansTowardsTheMiddleNearTheWalls) {
    level.Build(2, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    bistro::CustomerID* c = Spawn(1, {1, 2, 11});
    // Three orders are given because the bubble for three is the one measured; it has an arrow of
    // its own.
    engine::SceneObject* three = c->GetCustomerFoodManager()->GetOrderStyle(3);
    ASSERT_NE(three, nullptr);
    const struct {
        float x;
        float offset;
    } cases[] = {{4.0f, 0.3f}, {6.0f, 0.3f}, {16.0f, 0.0f}, {26.0f, -0.3f}, {30.0f, -0.3f}};
    for (const auto& k : cases) {
        // The offset goes back to 0 before every case. Otherwise the customer at x 16, who expects
        // 0, could inherit the 0.3 of the case before. The new position has to be set before
        // CheckOrderStyle, which chooses the side from it.
        c->GetCustomerFoodManager()->SetupOrderStylePosition(0);
        c->transform().SetPosition({k.x, 5, 0});
        c->CheckOrderStyle();
        EXPECT_FLOAT_EQ(three->transform().localPosition().x, k.offset) << "at x " << k.x;
        // The arrow moves against the bubble by the same amount: at x 4 the bubble shifts by 0.3
        // and the arrow inside it by -0.3, which add up to 0 and keep the arrow over the customer.
        EXPECT_FLOAT_EQ(three->Find("Arrow")->transform().localPosition().x, -k.offset) << "at x " << k.x;
    }
}

TEST_F(CustomerTest, ServingShrinksTheBubbleAndAddsUpTheTally) {
    level.Build(2, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    // Position 1 is ordered twice, so food 3 is open two times and item 101 once.
    bistro::CustomerID* c = Spawn(1, {1, 1, 11});
    bistro::CustomerFoodManager* food = c->GetCustomerFoodManager();
    EXPECT_EQ(food->GetOrderFoodNum(3), 2);
    EXPECT_TRUE(food->IsOrderFood(101));
    EXPECT_TRUE(food->IsOrderFood(0)) << "the failed dish is always taken";
    EXPECT_FALSE(food->IsShowBigGlass());
    food->ReduceFood(3, 20);
    food->ReduceFood(101, 2);
    EXPECT_EQ(food->GetOrderFoodNum(3), 1);
    EXPECT_FALSE(food->IsOrderFood(101));
    EXPECT_EQ(food->GetAllGoldNum(), 22);
    // One food 3 is still open at this point. The tally stands at 20 + 2 = 22, and the failed dish
    // served next brings 0 and leaves it there.
    EXPECT_FALSE(food->IsEatFinish());
    food->ReduceFood(0, 0);
    EXPECT_EQ(food->GetAllGoldNum(), 22);
    food->ReduceFood(3, 10);
    EXPECT_TRUE(food->IsEatFinish());
    EXPECT_EQ(food->GetCustomerOrderFoodNum(), 3) << "all orders are kept";
}

TEST_F(CustomerTest, ACustomerLetInWithoutASeatWalksToItsPlaceInLineAtItsStreetSpeed) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    // Waits for the flow to let the wave in, for 60 frames at most, and stops at the first frame
    // with a customer in the scene so that the walk can be measured from near its start.
    for (int i = 0; i < 60 && level.flow->GetCustomerInSceneList().empty(); ++i) Step(1);
    ASSERT_EQ(level.flow->GetCustomerInSceneList().size(), 1u);
    Step(1);
    bistro::CustomerID* c = level.flow->GetCustomerInSceneList().front().get();
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Enter_Scene);
    // 6 units from the street start to place 1 at 0.1 units a frame.
    const float x0 = c->transform().localPosition().x;
    Step(10);
    // Ten frames at 0.1 make 1.0 unit; the tolerance of 0.11 allows for one frame more or less.
    EXPECT_NEAR(c->transform().localPosition().x - x0, 1.0f, 0.11f);
    // Together with the ten frames before, this gives 70 frames for a walk that needs 60.
    Step(60);
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Waiting_Line);
    EXPECT_EQ(c->waitingNum, 0);
}

// A whole visit on a floor without a walking grid: let in, seated, ordering, served, eating for the
// last wave's 4 s (the seat is freed then) and sitting 1.25 s more, then out and back to the pool.
TEST_F(CustomerTest, AServedCustomerOfTheLastWaveEatsFreesItsSeatLeavesAndReturnsToThePool) {
    level.Build(1, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    bistro::CustomerID* c = nullptr;
    // Runs until the customer is in the ordering state with its arrival flag down again, or gives
    // up after 600 frames. The pointer is taken once and kept, because the customer later leaves
    // the scene list while its object lives on in the pool.
    for (int i = 0; i < 600 && !(c && c->IsState(CustomerConstant::State_Make_Order) && !c->IsArrived()); ++i) {
        Step(1);
        if (!c && !level.flow->GetCustomerInSceneList().empty()) c = level.flow->GetCustomerInSceneList().front().get();
    }
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GetMyState(), CustomerConstant::State_Make_Order);
    ASSERT_NE(level.flow->GetOrder(c->id), nullptr) << "the order is queued for a waiter";
    // The level has no waiters, so the test does their part: it takes the order off the queue,
    // ends the wait for a waiter and moves the customer on to waiting for its food.
    level.flow->CleanOrder(c->id);
    c->GetPatientManager()->ExitWaitProcess();
    c->EnterWaitForFood();
    // The kitchen serves its only dish and moves it on to eating.
    c->GetCustomerFoodManager()->ReduceFood(3, 12);
    c->SwiftMyStateToNext();
    ASSERT_EQ(c->GetMyState(), CustomerConstant::State_Eat_Food);

    // The checks at 3.9 s and 4.1 s enclose the end of the 4 s meal: the seat is taken just before
    // it and free just after.
    StepSeconds(3.9f);
    EXPECT_FALSE(level.seats->GetSeat(1)->isFree());
    StepSeconds(0.2f);
    EXPECT_TRUE(level.seats->GetSeat(1)->isFree()) << "the seat is free while the customer still sits";
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Eat_Food);
    // This makes 5.3 s in all, just past 4 + 1.25 = 5.25 s. The state is compared with GE because
    // states are numbered in order and the customer may already be beyond the first leaving state.
    StepSeconds(1.2f);
    EXPECT_GE(c->GetMyState(), CustomerConstant::State_Exit_Map);
    EXPECT_TRUE(level.flow->IsCustomerListEmpty());
    // The customer counts as gone from the dining list when it gets up, but it stays in the scene
    // until it has walked out, so the pool is checked only after a generous 20 s.
    StepSeconds(20.0f);
    EXPECT_TRUE(level.flow->GetCustomerInSceneList().empty());
    EXPECT_FALSE(c->sceneObject()->activeSelf()) << "back in the pool";
}

TEST_F(CustomerTest, ABigSuccessCustomerFreesItsSeatOnlyWhenItsFlightStarts) {
    level.Build(1, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1}), Wave({1})}));
    // The flow stays off until the customer is seated by hand, otherwise a guest of the waves
    // could take the only seat first. The second wave makes wave 1 not the last, which gives the
    // longer meal.
    level.flow->sceneObject()->SetActive(false);
    Step(1);
    bistro::CustomerID* c = Spawn(1);
    // Seating by hand takes four entries that must agree: the scene list, the dining list, the
    // customer's seat number and the id stored in the seat. The flow and the seats know the
    // customer by its id alone.
    level.flow->customerInSceneList.emplace_back(c);
    level.flow->customerInDiningList.push_back(c->id);
    c->SetMySeatId(1);
    level.seats->SetSeatState(1, c->id);
    c->GetCustomerFoodManager()->SetFoodState(bistro::CustomerFoodManager::Big_Succeed_Food_State);
    c->GetCustomerFoodManager()->ReduceFood(3, 20);
    c->SwiftMyState(CustomerConstant::State_Eat_Food);
    level.flow->sceneObject()->SetActive(true);

    StepSeconds(8.1f);  // not the last wave: 8 s of eating
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Fly);
    // The customer is already in its flying state but still holds the seat; the seat passes on
    // within the next 0.7 s.
    EXPECT_EQ(level.seats->GetSeat(1)->CustomerId(), c->id);
    StepSeconds(0.7f);
    // Freed, and at once given to the first guest waiting in line.
    EXPECT_NE(level.seats->GetSeat(1)->CustomerId(), c->id);
    EXPECT_FALSE(level.seats->GetSeat(1)->CustomerId().empty());
    const auto& inside = level.flow->customerInDiningList;
    EXPECT_EQ(std::find(inside.begin(), inside.end(), c->id), inside.end());
    // The id is copied because the object goes back to the pool, where it can be given another
    // one.
    const std::string flownId = c->id;
    StepSeconds(10.0f);
    EXPECT_EQ(level.flow->GetCustomerInScene(flownId), nullptr) << "the flight ends in the pool";
}

// During a power cut a customer reaching its seat orders nothing and leaves angry, once.
TEST_F(CustomerTest, ACustomerArrivingAtItsSeatDuringAPowerCutLeavesWithoutOrdering) {
    level.Build(2, MakeLevel(GenerationConstant::Sequence_Type, {Wave({2})}));
    engine::SceneObject* eventsObj = engine::SceneObject::Create("GameEventManager");
    // Both event managers sit on inactive objects, so they start no events of their own and the
    // power cut is only what the test sets.
    eventsObj->SetActive(false);
    auto* events = eventsObj->AddComponent<bistro::GameEventManager>();
    engine::SceneObject* powerObj = engine::SceneObject::Create("PowerEventManager");
    powerObj->SetActive(false);
    auto* power = powerObj->AddComponent<bistro::PowerEventManager>();
    // The power manager is linked as the current small event, and the event manager is linked to
    // the hub, which gives the customer a way to find the cut.
    events->smallEventManager = power;
    level.hub->gameEventManager = events;
    Step(1);

    bistro::CustomerID* c = Spawn(1);
    level.flow->customerInSceneList.emplace_back(c);
    level.flow->customerInDiningList.push_back(c->id);
    c->SetMySeatId(1);
    level.seats->SetSeatState(1, c->id);
    c->SwiftMyState(CustomerConstant::State_Make_Order);
    // The cut must be in place before the arrival is raised, since the following frames handle the
    // arrival and would otherwise queue an order.
    power->isPowerCut = true;
    c->SetArrived(true);
    Step(3);
    EXPECT_GE(c->GetMyState(), CustomerConstant::State_Exit_Map);
    // Leaving has to undo everything at once: no order is queued, the seat is free, the dining
    // list is empty and no patience is running.
    EXPECT_TRUE(level.flow->orderList.empty());
    EXPECT_TRUE(level.seats->GetSeat(1)->isFree());
    EXPECT_TRUE(level.flow->IsCustomerListEmpty());
    EXPECT_FALSE(c->GetPatientManager()->IsEntryWaitProcess());
}

}  // namespace
}  // namespace bistro_test
