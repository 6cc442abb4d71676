// The two waiters: greeting, being free for an order, the 4 s order-taking at the table on game time,
// falling asleep with an order, and a customer who is gone before the order is taken.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/grid.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/role/face_direction.h"
#include "level/role/role_constant.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_constant.h"
#include "level/waiter/waiter_id.h"
#include "level/waiter/waiter_state.h"
#include "shell/config/language_type.h"
#include "shell/game_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/save/player_suite_data.h"
#include "engine/anim/skeleton_animator.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameWaiterManager;
using bistro::WaiterConstant;
using bistro::WaiterID;

// Short names for the two waiter types. The manager makes this one first, so it is at index 0 of
// the waiter list.
constexpr uint8_t kPudding = bistro::RoleConstant::BuDing_Role_Type;
constexpr uint8_t kNuoMi = bistro::RoleConstant::NuoMi_Role_Type;
// Twice the template's 1 s greeting clip, and a little more for the fifth-frame cadence.
constexpr float kGreeting = 2.0f;

// A level with an open floor, one table seat whose service point stands at (14, 10), a hub that
// reaches the dining flow and the seats, and the manager with its two waiters.
class WaiterTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();

        engine::SceneObject* floor = Make("Floor");
        floor->SetTag("MapBlock");
        // The empty argument leaves the floor open, so a waiter can reach the table from either
        // start position.
        floor->AddComponent<bistro::Grid>()->BuildMap({});

        // The hub and the dining flow stay switched off: the test is the dining flow, handing
        // out orders by hand, and nothing else of a level runs.
        engine::SceneObject* hubObj = Make("EventCenter");
        hubObj->SetActive(false);
        hub = hubObj->AddComponent<bistro::EventCenter>();
        bistro::EventCenter::instance = hub;
        engine::SceneObject* flowObj = Make("GameDiningFlowManager");
        flowObj->SetActive(false);
        flow = flowObj->AddComponent<bistro::GameDiningFlowManager>();
        hub->gameDiningFlowManager = flow;

        engine::SceneObject* seatsObj = Make("SeatManager");
        seats = seatsObj->AddComponent<bistro::SeatManager>();
        hub->seatManager = seats;
        engine::SceneObject* seatObj = Make("Seat_1", seatsObj);
        bistro::Seat* seat = seatObj->AddComponent<bistro::Seat>();
        // Seat 1 is the one HandOrder uses by default. The id and the key in allSeatDict have to
        // agree, because an order names its seat by number.
        seat->seatId = 1;
        engine::SceneObject* point = Make("SeverPoint", seatObj);
        // A waiter stops at the service point + (1, 1), so 13 and 9 give the place (14, 10).
        point->transform().SetPosition({13, 9, 0});
        point->AddComponent<bistro::FaceDirection>()->faceDirection = -1;
        seat->SetSeverPointObj(point);
        seats->allSeatDict[1] = seat;

        // Made last, when the hub already reaches the dining flow and the seats. Both waiters
        // exist as soon as the component is added, before any frame.
        manager = Make("GameWaiterManager")->AddComponent<GameWaiterManager>();
    }

    void TearDown() override {
        // The instance is static and would otherwise carry this test's hub into the next one. It
        // is let go before the base takes the scene down.
        bistro::EventCenter::instance.Reset();
        HeadlessFixture::TearDown();
    }

    WaiterID* Waiter(uint8_t type) { return manager->GetWaiter(type); }

    // A customer standing in the scene, known to the dining flow.
    bistro::CustomerID* AddCustomer() {
        auto* customer = Make("Customer")->AddComponent<bistro::CustomerID>();
        // Being in this list is what makes a customer findable when its order is taken; an order
        // for an id outside it just sends the waiter back to idle.
        flow->customerInSceneList.push_back(customer);
        return customer;
    }

    // What the dining flow does when it hands an order over.
    void HandOrder(WaiterID* waiter, const std::string& customerId, int seatId = 1) {
        waiter->order = std::make_shared<bistro::Order>(customerId, seatId);
        // The switch takes effect inside this call, so a test can check isFree, or wait for idle,
        // without stepping a frame first.
        waiter->GetFSM()->ChangeState(bistro::WaiterState_GetOrder::Instance());
    }

    // Steps single frames until the predicate holds; false when it did not within the frames.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames) {
        // The predicate is tested before each frame and once more after the last. One that already
        // holds costs no frame, and one that comes true on the final frame still counts.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }

    bool IsIdle(WaiterID* w) const {
        // States are shared objects, one Instance for all waiters, so comparing pointers is
        // enough. A waiter whose state machine does not exist yet counts as not idle.
        return w->GetFSM() && w->GetFSM()->CurrentState() == bistro::WaiterState_Idle::Instance();
    }

    engine::Ref<bistro::EventCenter> hub;
    engine::Ref<bistro::GameDiningFlowManager> flow;
    engine::Ref<bistro::SeatManager> seats;
    engine::Ref<GameWaiterManager> manager;
};

TEST_F(WaiterTest, BothWaitersAreMadeAtTheirStartPositionsInCreationOrder) {
    auto list = manager->GetWaiterList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->waiterType, kPudding);
    EXPECT_EQ(list[1]->waiterType, kNuoMi);
    EXPECT_FLOAT_EQ(list[0]->transform().localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(list[0]->transform().localPosition().y, 14.2f);
    EXPECT_FLOAT_EQ(list[1]->transform().localPosition().x, 21.8f);
    EXPECT_FLOAT_EQ(list[1]->transform().localPosition().y, 14.4f);
    EXPECT_TRUE(manager->IsExistWaiter(kPudding));
    // Type 7 belongs to neither waiter. Asking for it gives false or null and creates nothing.
    EXPECT_FALSE(manager->IsExistWaiter(7));
    EXPECT_EQ(manager->GetWaiter(7), nullptr);
}

TEST_F(WaiterTest, AGreetingWaiterIsNotFreeForAnOrder) {
    // Before its first frame and all through the greeting no waiter may be handed an order: the
    // end of the greeting would switch it to idle and drop the order.
    EXPECT_EQ(manager->GetRandomWaiterForFree(), nullptr);
    Step();
    EXPECT_EQ(Waiter(kPudding)->myState, WaiterConstant::State_Welcome);
    // Stops just short of the end of the greeting, at 1.8 s plus the first frame. The 0.3 s below
    // carry it over the 2 s and the few frames until the next check.
    StepSeconds(kGreeting - 0.2f);
    EXPECT_EQ(manager->GetRandomWaiterForFree(), nullptr);
    EXPECT_FALSE(Waiter(kPudding)->isFree);
    EXPECT_FALSE(Waiter(kNuoMi)->isFree);

    StepSeconds(0.3f);
    EXPECT_NE(manager->GetRandomWaiterForFree(), nullptr);
    EXPECT_TRUE(Waiter(kPudding)->isFree);
    EXPECT_EQ(Waiter(kPudding)->myState, WaiterConstant::State_Idle);
}

TEST_F(WaiterTest, TheGreetingLastsTwiceTheWelcomeClipOfGameTime) {
    Step();
    // With time scale 0, five seconds of frames pass but no game time, so the greeting may not
    // advance. Afterwards it still needs its full length.
    engine::Application::Current().clock().timeScale = 0;
    StepSeconds(5);
    EXPECT_EQ(Waiter(kPudding)->myState, WaiterConstant::State_Welcome) << "the greeting waits on game time";
    engine::Application::Current().clock().timeScale = 1;
    StepSeconds(kGreeting + 0.1f);
    EXPECT_TRUE(IsIdle(Waiter(kPudding)));
}

TEST_F(WaiterTest, AnOrderIsTakenInFourSecondsOfGameTimeAfterArrival) {
    bistro::CustomerID* customer = AddCustomer();
    // The greeting has to be over before an order is handed out, since its end would throw the
    // order away. The tests with orders all begin this way.
    StepSeconds(kGreeting + 0.2f);
    WaiterID* waiter = Waiter(kPudding);
    HandOrder(waiter, customer->id);
    EXPECT_FALSE(waiter->isFree);
    EXPECT_EQ(manager->GetServerWaiter(customer->id), waiter);

    // It walks to the service point + (1, 1) and starts timing on the first fifth frame there.
    ASSERT_TRUE(StepUntil([&] { return waiter->orderStarted; }, 60 * 20));
    EXPECT_NEAR(waiter->transform().position().x, 14.0f, 0.01f);
    EXPECT_NEAR(waiter->transform().position().y, 10.0f, 0.01f);
    const float start = waiter->orderStartTime;
    EXPECT_FLOAT_EQ(start, engine::Time::time());

    ASSERT_TRUE(StepUntil([&] { return IsIdle(waiter); }, 60 * 6));
    const float taken = engine::Time::time();
    EXPECT_GE(taken - start, WaiterConstant::Order_Interval_Time);
    // The waiter looks at the time on each fifth frame, so it can be up to 5 frames late. 5.5 / 60
    // is about 0.092 s, the 5 frames plus half a frame for rounding.
    EXPECT_LT(taken - start, WaiterConstant::Order_Interval_Time + 5.5f / 60.0f) << "the first fifth frame at 4 s";
    EXPECT_EQ(customer->myState, bistro::CustomerConstant::State_Wait_Food);
    EXPECT_TRUE(waiter->isFree);
    // The order is let go together with the return to idle; a waiter that kept it would still
    // count as serving this customer.
    EXPECT_EQ(waiter->order, nullptr);
}

TEST_F(WaiterTest, APauseAddsNothingToTheOrderTime) {
    bistro::CustomerID* customer = AddCustomer();
    StepSeconds(kGreeting + 0.2f);
    WaiterID* waiter = Waiter(kNuoMi);
    HandOrder(waiter, customer->id);
    ASSERT_TRUE(StepUntil([&] { return waiter->orderStarted; }, 60 * 20));
    const float start = waiter->orderStartTime;
    // 1 s runs, 3 s are paused and 2.9 s run again: 6.9 s of frames but 3.9 s of game time. The
    // last 30 frames, half a second, are enough to reach the 4 s.
    StepSeconds(1.0f);
    engine::Application::Current().clock().timeScale = 0;
    StepSeconds(3.0f);
    EXPECT_FALSE(IsIdle(waiter));
    engine::Application::Current().clock().timeScale = 1;
    StepSeconds(2.9f);
    EXPECT_FALSE(IsIdle(waiter)) << "only 3.9 s of game time have passed";
    ASSERT_TRUE(StepUntil([&] { return IsIdle(waiter); }, 30));
    EXPECT_GE(engine::Time::time() - start, WaiterConstant::Order_Interval_Time);
}

TEST_F(WaiterTest, TwoWaitersEachTakeTheirOwnFourSeconds) {
    bistro::CustomerID* first = AddCustomer();
    bistro::CustomerID* second = AddCustomer();
    StepSeconds(kGreeting + 0.2f);
    WaiterID* a = Waiter(kPudding);
    WaiterID* b = Waiter(kNuoMi);
    HandOrder(a, first->id);
    ASSERT_TRUE(StepUntil([&] { return a->orderStarted; }, 60 * 20));
    // The second order goes out while the first is being taken. Each waiter keeps its own start
    // time, so neither the later start nor the first finish may shorten the other's 4 s.
    StepSeconds(1.5f);
    HandOrder(b, second->id);
    ASSERT_TRUE(StepUntil([&] { return b->orderStarted; }, 60 * 20));
    const float startA = a->orderStartTime;
    const float startB = b->orderStartTime;
    EXPECT_GT(startB, startA);

    ASSERT_TRUE(StepUntil([&] { return IsIdle(a); }, 60 * 8));
    EXPECT_GE(engine::Time::time() - startA, WaiterConstant::Order_Interval_Time);
    // The waiter that started later may still be busy when the first is done, so it gets a wait of
    // its own.
    if (!IsIdle(b)) {
        ASSERT_TRUE(StepUntil([&] { return IsIdle(b); }, 60 * 8));
    }
    EXPECT_GE(engine::Time::time() - startB, WaiterConstant::Order_Interval_Time);
    EXPECT_EQ(first->myState, bistro::CustomerConstant::State_Wait_Food);
    EXPECT_EQ(second->myState, bistro::CustomerConstant::State_Wait_Food);
}

TEST_F(WaiterTest, AWaiterFallingAsleepAtTheTableGivesTheOrderBack) {
    bistro::CustomerID* customer = AddCustomer();
    StepSeconds(kGreeting + 0.2f);
    WaiterID* sleeper = Waiter(kPudding);
    HandOrder(sleeper, customer->id);
    ASSERT_TRUE(StepUntil([&] { return sleeper->orderStarted; }, 60 * 20));
    StepSeconds(2.0f);
    // Keeps a share of the order, since falling asleep clears the waiter's own pointer. With it
    // the test can prove that the very same object went back to the dining flow, not a new one
    // with equal contents.
    const bistro::OrderPtr order = sleeper->order;

    sleeper->GetFSM()->ChangeState(bistro::WaiterState_Sleep::Instance());
    EXPECT_EQ(sleeper->myState, WaiterConstant::State_Sleep);
    EXPECT_EQ(sleeper->order, nullptr);
    EXPECT_FALSE(sleeper->isFree);
    ASSERT_EQ(flow->orderList.size(), 1u);
    EXPECT_EQ(flow->orderList.front(), order);
    // With the order given back nobody serves this customer, so the dining flow can hand it to
    // another waiter.
    EXPECT_EQ(manager->GetServerWaiter(customer->id), nullptr);
    EXPECT_EQ(manager->GetRandomWaiterForFree(), Waiter(kNuoMi)) << "only the other waiter is free";

    // The other waiter takes it and spends its full 4 s, from its own arrival.
    WaiterID* other = Waiter(kNuoMi);
    // Builds a fresh order for the same customer and seat; the one given back stays in the flow's
    // list, since the flow itself is switched off and does not take it out.
    HandOrder(other, customer->id);
    ASSERT_TRUE(StepUntil([&] { return other->orderStarted; }, 60 * 20));
    const float start = other->orderStartTime;
    ASSERT_TRUE(StepUntil([&] { return IsIdle(other); }, 60 * 6));
    // Counted from the second waiter's own arrival: the 2 s the sleeper had already spent are not
    // credited.
    EXPECT_GE(engine::Time::time() - start, WaiterConstant::Order_Interval_Time);
    EXPECT_EQ(sleeper->myState, WaiterConstant::State_Sleep) << "asleep until the event wakes it";

    // The test wakes the waiter by hand. Entering idle is what makes it free again.
    sleeper->GetFSM()->ChangeState(bistro::WaiterState_Idle::Instance());
    EXPECT_TRUE(sleeper->isFree);
}

TEST_F(WaiterTest, TheEndOfTheGreetingDoesNotWakeAWaiterPutToSleepMeanwhile) {
    Step();
    WaiterID* waiter = Waiter(kPudding);
    // Sleep begins one frame into the greeting. The 2.5 s that follow pass the moment at which the
    // greeting would have switched it to idle.
    waiter->GetFSM()->ChangeState(bistro::WaiterState_Sleep::Instance());
    StepSeconds(kGreeting + 0.5f);
    EXPECT_EQ(waiter->myState, WaiterConstant::State_Sleep);
    EXPECT_FALSE(waiter->isFree);
}

TEST_F(WaiterTest, AnOrderWhoseCustomerIsGoneFreesTheWaiter) {
    StepSeconds(kGreeting + 0.2f);
    WaiterID* waiter = Waiter(kPudding);
    // No customer has this id. The waiter must come back to idle without ever being stuck with the
    // order, and with orderStarted off.
    HandOrder(waiter, "nobody");
    ASSERT_TRUE(StepUntil([&] { return IsIdle(waiter); }, 60 * 20));
    EXPECT_TRUE(waiter->isFree);
    EXPECT_FALSE(waiter->orderStarted);
}

TEST_F(WaiterTest, AnOrderAtASeatWithoutServicePointIsStillTaken) {
    bistro::CustomerID* customer = AddCustomer();
    StepSeconds(kGreeting + 0.2f);
    WaiterID* waiter = Waiter(kPudding);
    // Seat 9 is not in allSeatDict, so there is no service point to walk to. The limit is 6 s
    // here, not 20: the 4 s of order-taking and a little more.
    HandOrder(waiter, customer->id, 9);
    ASSERT_TRUE(StepUntil([&] { return IsIdle(waiter); }, 60 * 6));
    EXPECT_EQ(customer->myState, bistro::CustomerConstant::State_Wait_Food);
}

TEST_F(WaiterTest, AFreeWaiterIsDrawnUniformly) {
    StepSeconds(kGreeting + 0.2f);
    int pudding = 0;
    // Half of 400 draws is 200, with a standard deviation of 10. The limits of 160 and 240 are
    // four deviations away, so a fair draw hardly ever fails, while a strong leaning to one waiter
    // does.
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        WaiterID* w = manager->GetRandomWaiterForFree();
        ASSERT_NE(w, nullptr);
        if (w->waiterType == kPudding) ++pudding;
    }
    EXPECT_GT(pudding, kDraws * 4 / 10);
    EXPECT_LT(pudding, kDraws * 6 / 10);

    // The draw goes by isFree. With one flag off the other waiter comes up in all 20 draws, and
    // with both off the answer is null.
    Waiter(kPudding)->isFree = false;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->GetRandomWaiterForFree(), Waiter(kNuoMi));
    Waiter(kNuoMi)->isFree = false;
    EXPECT_EQ(manager->GetRandomWaiterForFree(), nullptr);
}

TEST_F(WaiterTest, OutfitBonusesAreZeroWithoutOutfitsAndForOtherKinds) {
    EXPECT_FLOAT_EQ(manager->GetWaiterSuiteBuff(GameWaiterManager::Glod_Buff), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetWaiterSuiteBuff(GameWaiterManager::Patience_Buff), 0.0f);
    // Even with a value stored under kind 3 the answer stays 0: the getter knows the two named
    // kinds and does not simply look a number up.
    manager->allSuiteBuffDict[3] = 5.0f;
    EXPECT_FLOAT_EQ(manager->GetWaiterSuiteBuff(3), 0.0f);
}

TEST_F(WaiterTest, ShowWelcomeHidesAndShowsEveryBubble) {
    manager->ShowWelcome(false);
    for (WaiterID* w : manager->GetWaiterList()) EXPECT_FALSE(w->welcomeTranform->activeSelf());
    manager->ShowWelcome(true);
    for (WaiterID* w : manager->GetWaiterList()) EXPECT_TRUE(w->welcomeTranform->activeSelf());
}

TEST_F(WaiterTest, WaitersWearTheChosenOutfitsAndCarryTheOwnedOutfitsBonuses) {
    // Init hands back a value when it fails, so an empty result is the good case. The outfit data
    // has to be loaded before a suite can be turned into a skin.
    ASSERT_FALSE(bistro::GameDataManager::GetInstance().Init().has_value());
    auto* core = Make("GameManager")->AddComponent<bistro::GameManager>();
    // Starts from an empty save, so the outfits set below are the ones that count.
    core->ClearCounterData();
    bistro::PlayerSuiteData* suites = core->GetPlayerSuiteData();
    ASSERT_NE(suites, nullptr);
    suites->unlockedSuiteList = {"skinSuite_3", "skinSuite_2"};
    suites->equippedSuite_1 = "skinSuite_3";  // skin 2 of the first waiter
    suites->equippedSuite_2 = "";

    // A suite's number is not its skin's number: skinSuite_3 is skin 2. An unknown suite gives an
    // empty text.
    EXPECT_EQ(GameWaiterManager::SkinOfSuite("skinSuite_3"), "2");
    EXPECT_EQ(GameWaiterManager::SkinOfSuite("noSuchSuite"), "");
    // A second manager, because the fixture's own made its waiters before any outfit was chosen.
    // Outfits and bonuses are taken up while the waiters are made.
    auto* dressed = Make("DressedWaiters")->AddComponent<GameWaiterManager>();
    auto skinOf = [](WaiterID* w) {
        return w->sceneObject()->Find("Animator")->GetComponent<engine::SkeletonAnimator>()->skinName();
    };
    EXPECT_EQ(skinOf(dressed->GetWaiter(kPudding)), "2");
    EXPECT_EQ(skinOf(dressed->GetWaiter(kNuoMi)), "default") << "no outfit: the template's own clothes";
    EXPECT_GT(dressed->GetWaiterSuiteBuff(GameWaiterManager::Glod_Buff), 0.0f) << "skinSuite_3 carries a gold bonus";
    for (int kind : {GameWaiterManager::Glod_Buff, GameWaiterManager::Patience_Buff})
        EXPECT_FLOAT_EQ(dressed->GetWaiterSuiteBuff(kind), suites->GetSuiteBuff(kind)) << "kind " << kind;
}

TEST_F(WaiterTest, GermanShrinksTheGreetingLabelOtherLanguagesKeepIt) {
    // Measured on the fixture's waiters, made before there was a GameManager to name a language.
    const engine::Vec3 english = Waiter(kPudding)->sceneObject()->Find("Welcome/Text_Weclome")->transform().localScale();
    // The language is set before the second manager is made, since the label gets its scale while
    // the waiters are created.
    Make("GameManager")->AddComponent<bistro::GameManager>()->curLanguageType = bistro::LanguageType::de_DE;
    auto* german = Make("GermanWaiters")->AddComponent<GameWaiterManager>();
    const engine::Vec3 scale =
        german->GetWaiter(kPudding)->sceneObject()->Find("Welcome/Text_Weclome")->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, GameWaiterManager::German_Label_Scale);
    EXPECT_FLOAT_EQ(scale.y, GameWaiterManager::German_Label_Scale);
    // Shows that the template's own scale differs from the German one; if they were equal, the two
    // checks above would prove nothing.
    EXPECT_NE(english.x, GameWaiterManager::German_Label_Scale);
}

}  // namespace
