// Patience: the stages of a waiting customer on game time, the restart when the waiter arrives, the
// patience bonus, the special customer's bar, and the angry leave from a seat or from the line.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "level/order/customer_food_manager.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_test_level.h"
#include "level/customer/patient_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "support/headless_fixture.h"

namespace bistro_test {
namespace {

using bistro::CustomerConstant;
using bistro::GenerationConstant;

class PatienceTest : public HeadlessFixture {
protected:
    CustomerTestLevel level;

    // One wave of two guests with the dining flow stopped: nobody comes in unless a test seats them.
    void BuildStillLevel() {
        level.Build(2, MakeLevel(GenerationConstant::Sequence_Type, {Wave({2})}));
        level.flow->sceneObject()->SetActive(false);
    }

    // A customer of that guest number seated at seat 1, ordering now (state 6).
    bistro::CustomerID* SeatedCustomer(int guest) {
        bistro::CustomerID* c = level.roles->SpawnCustomer(level.customers->GetCustomerData(guest));
        c->InitCustomerData(level.customers->GetCustomerData(guest), {guest, {1}}, 1);
        level.flow->customerInSceneList.emplace_back(c);
        level.flow->customerInDiningList.push_back(c->id);
        c->SetMySeatId(1);
        level.seats->SetSeatState(1, c->id);
        c->SwiftMyState(CustomerConstant::State_Make_Order);
        return c;
    }

    // Seconds of game time until the stage changes to at least `stage` (or the customer leaves).
    float SecondsUntil(bistro::PatientManager* p, bistro::CustomerID* c, int stage, float limit = 60) {
        const float start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            Step(1);
            if (stage < 0 ? c->GetMyState() >= CustomerConstant::State_Exit_Map : p->GetState() >= stage) break;
        }
        return engine::Time::time() - start;
    }
};

struct StageCase {
    const char* name;
    float bonus;
    float impatient, red, leave;
};

class PatienceStageTest : public PatienceTest, public ::testing::WithParamInterface<StageCase> {};

// Waiting 5, impatient 10, extreme 6: impatient after 5 s, red after 15 s, gone after 21 s; with a
// bonus of one half the two later stages stretch to 20 s and 29 s.
TEST_P(PatienceStageTest, StagesFollowTheRecordAndTheBonus) {
    const StageCase& c = GetParam();
    level.Build(2, MakeLevel(GenerationConstant::Sequence_Type, {Wave({2})}));
    level.waiters->allSuiteBuffDict[bistro::GameWaiterManager::Patience_Buff] = c.bonus;
    level.flow->sceneObject()->SetActive(false);
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(1);
    bistro::PatientManager* p = customer->GetPatientManager();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Init);
    level.flow->MakeOrder(customer->id, 1);
    p->EntryWaitProcess();
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Wait);

    const float t1 = SecondsUntil(p, customer, CustomerConstant::Patient_Impatient);
    EXPECT_NEAR(t1, c.impatient, 0.05f);
    const float t2 = t1 + SecondsUntil(p, customer, CustomerConstant::Patient_ExtremeImpatient);
    EXPECT_NEAR(t2, c.red, 0.05f);
    const float t3 = t2 + SecondsUntil(p, customer, -1);
    EXPECT_NEAR(t3, c.leave, 0.05f);

    // Gone angry: no seat, its order withdrawn, out of the customers inside, patience stopped.
    EXPECT_GE(customer->GetMyState(), CustomerConstant::State_Exit_Map);
    EXPECT_EQ(customer->GetMySeatId(), -1);
    EXPECT_TRUE(level.seats->GetSeat(1)->isFree());
    EXPECT_EQ(level.flow->GetOrder(customer->id), nullptr);
    EXPECT_TRUE(level.flow->IsCustomerListEmpty());
    EXPECT_FALSE(p->IsEntryWaitProcess());
}

INSTANTIATE_TEST_SUITE_P(Cases, PatienceStageTest,
                         ::testing::Values(StageCase{"NoBonus", 0.0f, 5, 15, 21}, StageCase{"HalfBonus", 0.5f, 5, 20, 29}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatienceTest, TheWaitersArrivalRestartsTheCycleFromTheFirstStage) {
    BuildStillLevel();
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(1);
    bistro::PatientManager* p = customer->GetPatientManager();
    p->EntryWaitProcess();
    StepSeconds(14.0f);
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Impatient);
    // The waiter arrives (patience stops) and takes the order: the wait for food starts afresh.
    p->ExitWaitProcess();
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Init);
    customer->EnterWaitForFood();
    EXPECT_EQ(customer->GetMyState(), CustomerConstant::State_Wait_Food);
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Wait);
    EXPECT_NEAR(SecondsUntil(p, customer, CustomerConstant::Patient_Impatient), 5.0f, 0.05f);
    EXPECT_NEAR(SecondsUntil(p, customer, CustomerConstant::Patient_ExtremeImpatient), 10.0f, 0.05f);
}

TEST_F(PatienceTest, PatienceStandsStillInPause) {
    BuildStillLevel();
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(1);
    bistro::PatientManager* p = customer->GetPatientManager();
    p->EntryWaitProcess();
    StepSeconds(4.0f);
    engine::Time::SetTimeScale(0);
    StepSeconds(30.0f);
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Wait);
    engine::Time::SetTimeScale(1);
    StepSeconds(1.2f);
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Impatient);
}

TEST_F(PatienceTest, ASpecialCustomersBarStartsAtHalfAndTurnsExtremeAsSoonAsTheSecondTimerRuns) {
    BuildStillLevel();
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(4);  // impatient time 0
    ASSERT_TRUE(customer->IsSpeicalCustomer());
    bistro::PatientManager* p = customer->GetPatientManager();
    p->EntryWaitProcess();
    Step(1);
    EXPECT_NEAR(p->GetBarValue(), 0.5f, 1e-4f);
    EXPECT_NEAR(SecondsUntil(p, customer, CustomerConstant::Patient_Impatient), 5.0f, 0.05f);
    Step(1);
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_ExtremeImpatient);
    EXPECT_LT(p->GetBarValue(), 0.5f);
}

TEST_F(PatienceTest, ReusedObjectReachesTheExtremeStageAtTheNewCustomersOwnTime) {
    BuildStillLevel();
    Step(1);
    bistro::CustomerID* first = SeatedCustomer(1);
    first->GetPatientManager()->EntryWaitProcess();
    StepSeconds(16.0f);
    ASSERT_EQ(first->GetPatientManager()->GetState(), CustomerConstant::Patient_ExtremeImpatient);
    bistro::CustomerID* firstPtr = first;
    level.flow->DestoryCustomerInScene(first->id);
    level.seats->releaseSeat(level.seats->GetSeat(1));

    // The pool hands out its idle objects in turn; take them until the first one comes back.
    bistro::CustomerID* second = nullptr;
    for (int i = 0; i < 16 && second != firstPtr; ++i) {
        second = level.roles->SpawnCustomer(level.customers->GetCustomerData(4));
    }
    ASSERT_EQ(second, firstPtr);
    second->InitCustomerData(level.customers->GetCustomerData(4), {4, {1}}, 1);
    second->SetMySeatId(1);
    level.seats->SetSeatState(1, second->id);
    second->SwiftMyState(CustomerConstant::State_Make_Order);
    bistro::PatientManager* p = second->GetPatientManager();
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Init);
    p->EntryWaitProcess();
    // Guest 4 has no impatient time: the extreme stage comes right after its 5 s of calm wait.
    EXPECT_NEAR(SecondsUntil(p, second, CustomerConstant::Patient_ExtremeImpatient), 5.0f, 0.05f);
}

struct AddCase {
    const char* name;
    float added;
    float secondsLeft;  // from the moment of the change until the customer leaves
};

class AddPatienceTest : public PatienceTest, public ::testing::WithParamInterface<AddCase> {};

// Four seconds into the 16 s of its second stage, a customer's patience gains or loses time: the
// thief's -1 takes a second away, a gain never takes the elapsed time below nothing.
TEST_P(AddPatienceTest, ChangesTheTimeLeftOfTheSecondStageNeverBelowItsStart) {
    BuildStillLevel();
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(1);
    bistro::PatientManager* p = customer->GetPatientManager();
    p->EntryWaitProcess();
    ASSERT_NEAR(SecondsUntil(p, customer, CustomerConstant::Patient_Impatient), 5.0f, 0.05f);
    StepSeconds(4.0f);
    p->AddPatientTime(GetParam().added);
    EXPECT_NEAR(SecondsUntil(p, customer, -1), GetParam().secondsLeft, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddPatienceTest,
                         ::testing::Values(AddCase{"TheThiefTakesASecond", -1, 11}, AddCase{"TwoMore", 2, 14},
                                           AddCase{"NeverBelowTheStart", 10, 16}, AddCase{"Nothing", 0, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatienceTest, TimeAddedWhilePatienceDoesNotRunChangesNothing) {
    BuildStillLevel();
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(1);
    bistro::PatientManager* p = customer->GetPatientManager();
    p->AddPatientTime(-30);
    p->EntryWaitProcess();
    EXPECT_NEAR(SecondsUntil(p, customer, -1), 21.0f, 0.05f);
}

struct RecoverCase {
    const char* name;
    int guest;
    float bar;  // the bar's fill after the refill
};

class RecoverPatienceTest : public PatienceTest, public ::testing::WithParamInterface<RecoverCase> {};

// After the fever stage an extremely impatient customer is calmed: its timers stand while the bar
// refills over 2 s (its plate takes nothing meanwhile), then patience starts again from the first
// stage; a special customer's bar refills to one half.
TEST_P(RecoverPatienceTest, RefillsTheBarThenStartsAgainFromTheFirstStage) {
    BuildStillLevel();
    // Seat 1's plate on its table's drop target.
    engine::SceneObject* target = engine::SceneObject::Create("DishObject_1");
    auto* box = target->AddComponent<engine::BoxCollider2D>();
    level.seats->GetSeat(1)->SetDishObject(engine::SceneObject::Create("Dishes", target));
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(GetParam().guest);
    bistro::PatientManager* p = customer->GetPatientManager();
    p->EntryWaitProcess();
    ASSERT_LT(SecondsUntil(p, customer, CustomerConstant::Patient_ExtremeImpatient), 20.0f);
    StepSeconds(2.0f);
    ASSERT_EQ(p->GetState(), CustomerConstant::Patient_ExtremeImpatient);

    p->RecoverPatient();
    EXPECT_FALSE(box->enabled()) << "no serving while the bar refills";
    const float start = engine::Time::time();
    while (p->GetState() != CustomerConstant::Patient_Wait && engine::Time::time() - start < 5) Step(1);
    EXPECT_NEAR(engine::Time::time() - start, 2.0f, 0.05f) << "the customer neither leaves nor waits on meanwhile";
    EXPECT_NEAR(p->colorImage->fillAmount, GetParam().bar, 1e-4f);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(customer->GetMyState(), CustomerConstant::State_Make_Order);
    EXPECT_NEAR(SecondsUntil(p, customer, CustomerConstant::Patient_Impatient), 5.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecoverPatienceTest,
                         ::testing::Values(RecoverCase{"Ordinary", 1, 1.0f}, RecoverCase{"Special", 4, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatienceTest, RecoveringACustomerWhosePatienceDoesNotRunChangesNothing) {
    BuildStillLevel();
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(1);
    bistro::PatientManager* p = customer->GetPatientManager();
    p->RecoverPatient();
    StepSeconds(3.0f);
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Init);
    EXPECT_FALSE(p->IsEntryWaitProcess());
}

// The order bubble stops shaking after the fever stage; a special customer's starts again 0.4 s later.
TEST_F(PatienceTest, RecoveringTheOrderStopsTheShakeAndASpecialCustomersResumes) {
    level.Build(3, MakeLevel(GenerationConstant::Sequence_Type, {Wave({2})}));
    level.flow->sceneObject()->SetActive(false);
    Step(1);
    bistro::CustomerID* ordinary = SeatedCustomer(1);
    bistro::CustomerID* special = level.roles->SpawnCustomer(level.customers->GetCustomerData(4));
    special->InitCustomerData(level.customers->GetCustomerData(4), {4, {1}}, 1);
    for (bistro::CustomerID* c : {ordinary, special}) {
        c->GetCustomerFoodManager()->ShakeLoopOrderStyle();
        ASSERT_TRUE(engine::IsTweening(c->orderStyleObj->transform(), true));
        c->GetPatientManager()->RecoverOrder();
        EXPECT_FALSE(engine::IsTweening(c->orderStyleObj->transform(), true)) << c->id;
    }
    StepSeconds(0.3f);
    EXPECT_FALSE(engine::IsTweening(special->orderStyleObj->transform(), true));
    StepSeconds(0.2f);
    EXPECT_TRUE(engine::IsTweening(special->orderStyleObj->transform(), true)) << "the special guest shakes again";
    StepSeconds(2.0f);
    EXPECT_FALSE(engine::IsTweening(ordinary->orderStyleObj->transform(), true)) << "an ordinary guest stays still";
}

TEST_F(PatienceTest, OnTheFirstLevelNoCustomerLeavesForLackOfPatience) {
    BuildStillLevel();
    engine::SceneObject* tutorialObj = engine::SceneObject::Create("GameTutorialManager");
    tutorialObj->SetActive(false);
    auto* tutorial = tutorialObj->AddComponent<bistro::GameTutorialManager>();
    tutorial->tutorialType = 1;
    tutorial->tutorialID = 6;
    level.hub->gameTutorialManager = tutorial;
    Step(1);
    bistro::CustomerID* customer = SeatedCustomer(1);
    bistro::PatientManager* p = customer->GetPatientManager();
    p->EntryWaitProcess();
    StepSeconds(60.0f);
    EXPECT_EQ(p->GetState(), CustomerConstant::Patient_Impatient);
    EXPECT_EQ(customer->GetMyState(), CustomerConstant::State_Make_Order);
    EXPECT_EQ(customer->GetMySeatId(), 1);
}

TEST_F(PatienceTest, ACustomerLeavingTheLineAngryLeavesItsPlaceAndTheOthersMoveUp) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1, 2, 1})}));
    StepSeconds(6.0f);
    ASSERT_EQ(level.flow->waitingList.size(), 3u);
    const std::vector<std::string> line = level.flow->waitingList;
    bistro::CustomerID* first = level.flow->GetCustomerInScene(line[0]);
    engine::Log::Clear();
    first->GetPatientManager()->leaveDiningRoom();
    EXPECT_EQ(first->GetMyState(), CustomerConstant::State_Exit_Door);
    // An angry guest is ordinary play: noted, but not logged as an error (the soak counts those).
    for (const auto& entry : engine::Log::Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    EXPECT_EQ(level.flow->waitingList, (std::vector<std::string>{line[1], line[2]}));
    EXPECT_EQ(level.flow->GetCustomerInScene(line[1])->waitingNum, 1);
    EXPECT_EQ(level.flow->GetCustomerInScene(line[2])->waitingNum, 2);
    // It no longer counts among the customers inside (the level's end waits for those only).
    EXPECT_EQ(level.flow->customerInDiningList.size(), 2u);
    // It walks out by the door and down the street, then goes back to the pool.
    StepSeconds(10.0f);
    EXPECT_EQ(level.flow->GetCustomerInScene(line[0]), nullptr);
    EXPECT_EQ(level.flow->GetCustomerInSceneList().size(), 2u);
}

}  // namespace
}  // namespace bistro_test
