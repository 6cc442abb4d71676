// The dining flow: waves let in whole when the line has room, members entering 0.4 s apart, summon
// checks on game time, seats and the waiting line, and orders handed to free waiters.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_test_level.h"
#include "level/waiter/waiter_id.h"
#include "level/waiter/waiter_state.h"
#include "support/headless_fixture.h"

namespace bistro_test {
namespace {

using bistro::CustomerConstant;
using bistro::GenerationConstant;

// Each test builds its own level and then steps frames, reading the flow's lists to see what
// happened. The scene list holds everyone let in, the dining list those who have entered, and the
// waiting list those without a seat.
class DiningFlowTest : public HeadlessFixture {
protected:
    CustomerTestLevel level;

    // Five frames hold exactly one fifth frame.
    void StepToInterval() { Step(5); }
};

// A wave is let in when alreadyWaiting plus waveSize is at most 4, the number of places in line.
struct RoomCase {
    int alreadyWaiting;
    int waveSize;
    bool letIn;
};

class WaveRoomTest : public DiningFlowTest, public ::testing::WithParamInterface<RoomCase> {};

// A wave enters only as a whole and only when every member has a place in the four-place line.
TEST_P(WaveRoomTest, WaveIsLetInOnlyWhenTheLineHasRoomForAllOfIt) {
    const RoomCase& c = GetParam();
    std::vector<int> members(static_cast<std::size_t>(c.waveSize), 1);
    // Without seats, the room in the line is all that decides.
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave(members)}));
    // These ids have no customers behind them; they only take up places.
    for (int i = 0; i < c.alreadyWaiting; ++i) level.flow->waitingList.push_back("someone_" + std::to_string(i));
    StepSeconds(2.0f);
    // An empty queue means that the wave was taken. When it is refused nobody comes in at all:
    // with 2 waiting and 3 arriving, two would fit, yet the scene list stays empty.
    EXPECT_EQ(level.waves->GetNextCustomerListCount() == 0, c.letIn);
    EXPECT_EQ(static_cast<int>(level.flow->GetCustomerInSceneList().size()), c.letIn ? c.waveSize : 0);
}

// Each case sits right at the limit: the sums are 4 for those let in and 5 for those refused, so a
// rule off by one fails.
INSTANTIATE_TEST_SUITE_P(Cases, WaveRoomTest,
                         ::testing::Values(RoomCase{0, 4, true}, RoomCase{1, 4, false}, RoomCase{2, 2, true},
                                           RoomCase{3, 2, false}, RoomCase{1, 3, true}, RoomCase{2, 3, false},
                                           RoomCase{3, 1, true}, RoomCase{4, 1, false}));

TEST_F(DiningFlowTest, MembersEnterFourTenthsOfASecondApartAndTheNextWaveWaitsForTheLastOne) {
    // Eight seats for four guests keep the line empty, so only the timing of the entries holds
    // anyone back.
    level.Build(8, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1, 2, 1}), Wave({2})}));
    std::vector<float> entries;
    float wave2LetIn = -1;
    for (int frame = 0; frame < 180; ++frame) {
        // New entries are found by comparing the dining list's size before and after each frame.
        // Two guests entering in one frame would get the same time and fail the 0.4 s check below.
        const std::size_t before = level.flow->customerInDiningList.size();
        Step(1);
        for (std::size_t i = before; i < level.flow->customerInDiningList.size(); ++i) entries.push_back(engine::Time::time());
        // A wave joins the scene list as a whole when it is let in, so the size reaches 3 + 1 = 4
        // at the moment wave 2 is accepted. By then the three members of wave 1 must have entered.
        if (wave2LetIn < 0 && level.flow->GetCustomerInSceneList().size() == 4) {
            wave2LetIn = engine::Time::time();
            EXPECT_GE(entries.size(), 3u) << "wave 2 was let in before wave 1 had entered";
        }
    }
    ASSERT_EQ(entries.size(), 4u);
    // The tolerance of 0.02 s covers the rounding of the interval to whole frames.
    EXPECT_NEAR(entries[1] - entries[0], 0.4f, 0.02f);
    EXPECT_NEAR(entries[2] - entries[1], 0.4f, 0.02f);
    EXPECT_GE(wave2LetIn, entries[2]);
    EXPECT_FALSE(level.flow->flag);
    // Every one of them had a seat: they walk in through the door.
    for (const auto& ref : level.flow->GetCustomerInSceneList()) {
        EXPECT_NE(ref->GetMySeatId(), -1);
        // States are numbered in order, so this accepts guests who are already further on their
        // way than the door.
        EXPECT_GE(ref->GetMyState(), CustomerConstant::State_Enter_Map);
    }
}

TEST_F(DiningFlowTest, SummonChecksRunAtMostOncePerFifthOfASecondOfGameTimeAndNotAtAllInPause) {
    level.Build(8, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    // At scale 0 frames still run but game time stands still. The wave must stay queued, which
    // shows that the checks do not count frames or real time.
    engine::Time::SetTimeScale(0);
    StepSeconds(3.0f);
    EXPECT_TRUE(level.flow->GetCustomerInSceneList().empty());
    EXPECT_EQ(level.waves->GetNextCustomerListCount(), 1);

    engine::Time::SetTimeScale(1);
    std::vector<float> checks;
    // The flow stores the time of its latest check here, so a changed value means that a check has
    // run.
    float last = level.flow->SummonCustomerTime;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        if (level.flow->SummonCustomerTime != last) {
            last = level.flow->SummonCustomerTime;
            checks.push_back(last);
        }
    }
    // Five checks give at least four gaps to compare; with none the loop below would pass without
    // testing anything. The small allowance there is for float rounding.
    ASSERT_GE(checks.size(), 5u);
    for (std::size_t i = 1; i < checks.size(); ++i) EXPECT_GE(checks[i] - checks[i - 1], 0.2f - 1e-4f);
    EXPECT_EQ(level.flow->GetCustomerInSceneList().size(), 1u);
}

TEST_F(DiningFlowTest, WithoutAFreeSeatCustomersLineUpAtTheirPlaces) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1, 2})}));
    // Time enough for the second guest to enter 0.4 s after the first and for both to reach their
    // places.
    StepSeconds(6.0f);
    ASSERT_EQ(level.flow->waitingList.size(), 2u);
    std::vector<bistro::CustomerID*> line = level.flow->GetWaitingLineCustomer();
    ASSERT_EQ(line.size(), 2u);
    for (int place = 1; place <= 2; ++place) {
        bistro::CustomerID* c = line[static_cast<std::size_t>(place - 1)];
        EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Waiting_Line);
        // Place 1 is way point 1 at x 2 and place 2 is way point 2 at x 3; the list itself counts
        // from 0.
        EXPECT_NEAR(c->transform().localPosition().x, level.scene->wayPoints[static_cast<std::size_t>(place)]->transform().localPosition().x, 0.01f);
    }
    EXPECT_EQ(level.flow->GetLeftWaittingCount(), 2);
}

TEST_F(DiningFlowTest, AFreedSeatCallsTheFirstInLineAndTheOthersMoveUp) {
    level.Build(1, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1, 2, 1, 2})}));
    // The first of the four guests takes the only seat and the other three line up.
    StepSeconds(3.0f);
    ASSERT_EQ(level.flow->waitingList.size(), 3u);
    // A copy, because the calls below change the list while the old order is still needed to tell
    // who was first.
    const std::vector<std::string> line = level.flow->waitingList;

    // Nobody frees a seat: the first keeps its place rather than standing nowhere.
    level.flow->CallWaitingCustomer();
    EXPECT_EQ(level.flow->waitingList, line);

    // No frame runs between freeing the seat and the checks, so what changes is the work of
    // CallWaitingCustomer alone.
    level.seats->releaseSeat(level.seats->GetSeat(1));
    level.flow->CallWaitingCustomer();
    bistro::CustomerID* first = level.flow->GetCustomerInScene(line[0]);
    EXPECT_EQ(first->GetMySeatId(), 1);
    EXPECT_EQ(first->GetMyState(), CustomerConstant::State_Enter_Map);
    ASSERT_EQ(level.flow->waitingList.size(), 2u);
    // Places count from 1: the former second guest now heads the line and the third stands behind
    // it.
    EXPECT_EQ(level.flow->GetCustomerInScene(line[1])->waitingNum, 1);
    EXPECT_EQ(level.flow->GetCustomerInScene(line[2])->waitingNum, 2);
}

TEST_F(DiningFlowTest, OrdersGoOldestFirstOnePerFifthFrameAndOnlyToFreeWaiters) {
    level.Build(4, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    std::vector<bistro::WaiterID*> staff;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* obj = engine::SceneObject::Create("Waiter_" + std::to_string(i));
        auto* waiter = obj->AddComponent<bistro::WaiterID>();
        waiter->waiterType = static_cast<uint8_t>(4 + i);
        level.waiters->allWaiterList.emplace_back(waiter);
        staff.push_back(waiter);
    }
    // The waiters get one frame to start before the test sets their states by hand.
    Step(1);
    staff[0]->isFree = true;
    staff[1]->isFree = true;
    // The third waiter is busy with an order of its own.
    const auto busy = std::make_shared<bistro::Order>("x", 4);
    staff[2]->order = busy;
    staff[2]->GetFSM()->ChangeState(bistro::WaiterState_GetOrder::Instance());
    level.flow->MakeOrder("a", 1);
    level.flow->MakeOrder("b", 2);
    level.flow->MakeOrder("c", 3);
    // The orders are fetched now because they leave the queue once they are handed out, and the
    // waiters are compared with them later.
    const bistro::OrderPtr a = level.flow->GetOrder("a");
    const bistro::OrderPtr b = level.flow->GetOrder("b");

    // These preconditions are asserted first, so that a setup problem is not mistaken for an order
    // that was handed out late.
    ASSERT_NE(staff[0]->GetFSM(), nullptr);
    ASSERT_NE(level.hub->gameWaiterManager.get(), nullptr);
    ASSERT_NE(level.waiters->GetRandomWaiterForFree(), nullptr);
    StepToInterval();
    ASSERT_EQ(level.flow->orderList.size(), 2u);
    int holding = 0;
    // Exactly one waiter may hold the oldest order, and the queue has shrunk from 3 to 2, not
    // further, although two waiters were free.
    for (auto* w : staff) holding += w->order == a ? 1 : 0;
    EXPECT_EQ(holding, 1);

    StepToInterval();
    ASSERT_EQ(level.flow->orderList.size(), 1u);
    EXPECT_EQ(level.flow->orderList.front()->GetCustomerId(), "c");
    // The free waiter is picked at random, so both ways of sharing out a and b are right.
    EXPECT_TRUE((staff[0]->order == a && staff[1]->order == b) || (staff[0]->order == b && staff[1]->order == a));
    EXPECT_EQ(staff[2]->order, busy);

    // No waiter is free: "c" waits and is offered again later.
    StepToInterval();
    StepToInterval();
    EXPECT_EQ(level.flow->orderList.size(), 1u);
    EXPECT_EQ(staff[2]->order, busy);
}

TEST_F(DiningFlowTest, CustomersGoBackToThePoolAndUnknownIdsAreLogged) {
    level.Build(4, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    StepSeconds(1.0f);
    ASSERT_EQ(level.flow->GetCustomerInSceneList().size(), 1u);
    bistro::CustomerID* c = level.flow->GetCustomerInSceneList().front().get();
    // The id is copied before the customer is given back, since it is used again for the second
    // call.
    const std::string id = c->id;
    level.flow->DestoryCustomerInScene(id);
    EXPECT_TRUE(level.flow->GetCustomerInSceneList().empty());
    EXPECT_FALSE(c->sceneObject()->activeSelf());
    // The id is no longer in the scene, so the call finds nobody and must report it in the log.
    level.flow->DestoryCustomerInScene(id);
    EXPECT_TRUE(engine::Log::Contains("error = " + id));
}

}  // namespace
}  // namespace bistro_test
