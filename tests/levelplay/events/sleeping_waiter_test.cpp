// The sleeping waiter of our levels: waiter 4 falls asleep after the day's interval of standing or
// walking about (also in a timed pause, never while the pause window is open); asleep he takes no
// orders; the asked number of taps on him wakes him, a run of taps lapsing after 2 s; a finger
// points at him after 5 s; the level's end wakes him; on the waiter challenge each sleep runs the
// countdown.
#include "engine/anim/animator.h"
#include "event_level_fixture.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/pause/game_time_manager.h"
#include "level/pause/pause_window.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_id.h"
#include "level/waiter/waiter_state.h"
#include "levelplay/aims/chanllenge_aim.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/event_sleep_manager.h"
#include "levelplay/events/hit_loading.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "engine/ui/image.h"

namespace {

using bistro::EventSleepManager;
using bistro::WaiterID;

// The fixture reads the sleep manager and its owner directly. Only Waiter() and FingerShown()
// check for null, so a test has to enter a level before it uses Asleep(), TapWaiter(), Bar() or
// Animator().
class SleepingWaiterTest : public event_test::EventLevelFixture {
protected:
    // num carries the number of taps and intervalTime the seconds before he sleeps. The other
    // fields of the row keep their defaults.
    static std::shared_ptr<bistro::SleepEventData> Row(int taps, float interval) {
        auto row = std::make_shared<bistro::SleepEventData>();
        row->type = bistro::SmallEventType::Sleep;
        row->num = taps;
        row->intervalTime = interval;
        return row;
    }
    // Level 1-10 with a sleep row of its own numbers.
    void EnterDay(int taps, float interval) {
        // A failed ASSERT below ends only this helper, not the calling test, which would then go
        // on with a null manager or waiter.
        EnterEventLevel(1, 10, false, WithRow(Row(taps, interval)));
        ASSERT_NE(Sleep(), nullptr);
        ASSERT_NE(Waiter(), nullptr);
    }
    EventSleepManager* Sleep() { return Manager<EventSleepManager>(); }
    // The owner may be null even with a manager present, as when the level has no waiter of type
    // 4.
    WaiterID* Waiter() { return Sleep() ? Sleep()->owner.get() : nullptr; }
    bool Asleep() { return Waiter()->IsEnterEventSleep(); }
    // The seconds are an upper limit and the stepping ends as soon as he sleeps. Callers pass more
    // than the interval, for instance 12 for an interval of 4, because his clock stands during the
    // greeting.
    bool FallAsleep(float seconds) {
        return StepUntil([this] { return Asleep(); }, seconds);
    }
    bool TapWaiter() { return TapOn(Waiter()->sceneObject()->Find("Button")); }
    bistro::HitLoading* Bar() { return Sleep()->hitLoading.get(); }
    bool BarShown() { return Bar()->content->activeInHierarchy(); }
    engine::Animator* Animator() { return Waiter()->animatorObj->GetComponent<engine::Animator>(); }
    bistro::TutorialWindow* Overlay() { return Hub()->gameTutorialManager->GetTutorialWindow(); }
    // A missing overlay counts as no finger, so the check also works before the tutorial window
    // exists.
    bool FingerShown() { return Overlay() && Overlay()->IsFingerShown(); }
};

TEST_F(SleepingWaiterTest, TheWaiterOfTypeFourFallsAsleepAfterTheIntervalAndTakesNoOrders) {
    EnterDay(3, 4);
    EXPECT_EQ(Waiter()->GetWaiterType(), EventSleepManager::Sleeping_Waiter_Type);
    EXPECT_FALSE(Sleep()->GetHitLoading()->activeSelf());
    ASSERT_TRUE(FallAsleep(12)) << "after four seconds of standing or walking about";
    EXPECT_EQ(Waiter()->GetFSM()->CurrentState(), bistro::WaiterState_Sleep::Instance());
    EXPECT_FALSE(Waiter()->IsFree()) << "no order goes to him";
    EXPECT_EQ(Animator()->GetInteger("Action"), bistro::WaiterConstant::Waiter_Animation_Fall);
    // Two levels of visibility are checked: the loading object is switched on with the sleep,
    // while its content stays hidden until a tap.
    EXPECT_TRUE(Sleep()->GetHitLoading()->activeSelf());
    EXPECT_FALSE(BarShown()) << "the bar waits for the first tap";
    EXPECT_TRUE(Bar()->sleepMark->activeInHierarchy());
    for (WaiterID* other : Hub()->gameWaiterManager->GetWaiterList())
        if (other != Waiter()) {
            EXPECT_FALSE(other->IsEnterEventSleep()) << "only waiter 4 sleeps";
        }
    // Ten seconds are more than two intervals of 4 s and go past the moment the finger appears, so
    // neither wakes him.
    StepSeconds(10);
    EXPECT_TRUE(Asleep()) << "he sleeps until woken";
}

TEST_F(SleepingWaiterTest, TheAskedTapsWakeHimAndARunLapsesAfterTwoSecondsWithoutATap) {
    EnterDay(3, 2);
    ASSERT_TRUE(FallAsleep(10));
    ASSERT_TRUE(TapWaiter());
    Step();
    EXPECT_TRUE(BarShown());
    // The fill is the taps so far over the taps asked: 1 of 3 here, 2 of 3 after the next tap.
    EXPECT_NEAR(Bar()->bar->fillAmount, 1.0f / 3, 1e-4f);
    EXPECT_EQ(Animator()->currentStateName(), "TmpHit") << "he flinches";
    StepSeconds(0.3f);
    ASSERT_TRUE(TapWaiter());
    Step();
    EXPECT_NEAR(Bar()->bar->fillAmount, 2.0f / 3, 1e-4f);
    // With 2.2 s gone since the second tap the run is over the 2 s limit. The count falls to 0,
    // but he goes on sleeping.
    StepSeconds(2.2f);
    EXPECT_FALSE(BarShown()) << "the run lapsed";
    EXPECT_EQ(Sleep()->count, 0);
    EXPECT_EQ(Animator()->currentStateName(), "Fall") << "back asleep after the flinch";
    EXPECT_TRUE(Asleep());
    // The two lapsed taps must not count. Had they been kept, the first tap here would fill the
    // bar to 3/3 instead of 1/3.
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(TapWaiter());
        Step();
        EXPECT_NEAR(Bar()->bar->fillAmount, k / 3.0f, 1e-4f) << "tap " << k << " of a new run";
        StepSeconds(0.2f);
    }
    // The last tap only marks him for waking. He gets up a moment later, so this is checked 0.2 s
    // after the tap and the waking itself after another 0.3 s.
    EXPECT_TRUE(Sleep()->waitForExit);
    StepSeconds(0.3f);
    EXPECT_FALSE(Asleep()) << "up 0.33 s after the last tap";
    EXPECT_EQ(Waiter()->GetFSM()->CurrentState(), bistro::WaiterState_Idle::Instance());
    EXPECT_TRUE(Waiter()->IsFree());
    EXPECT_FALSE(Bar()->sleepMark->activeInHierarchy());
    // He sleeps again after another interval of standing or walking.
    ASSERT_TRUE(FallAsleep(10));
}

TEST_F(SleepingWaiterTest, ARowAskingForNoTapStillTakesOne) {
    EnterDay(0, 2);
    // A row with 0 taps is raised to 1, so the single tap below fills the bar to 1/1 and wakes
    // him.
    EXPECT_EQ(Sleep()->needHitCount, 1);
    ASSERT_TRUE(FallAsleep(10));
    ASSERT_TRUE(TapWaiter());
    Step();
    EXPECT_NEAR(Bar()->bar->fillAmount, 1, 1e-4f);
    StepSeconds(0.4f);
    EXPECT_FALSE(Asleep());
}

TEST_F(SleepingWaiterTest, ATimedPauseDoesNotHoldHisClockButThePauseWindowDoes) {
    EnterDay(3, 3);
    // Past the greeting (his clock stands while he welcomes the guests).
    ASSERT_TRUE(StepUntil([this] { return Sleep()->tiggeringTimer > 0; }, 5));
    // This pause sets the time scale to 0, yet his interval of 3 s must still run out within the 6
    // s allowed.
    Hub()->PauseGame();
    ASSERT_TRUE(FallAsleep(6)) << "the clock runs on the engine's step";
    // Pauses are counted, so this one has to be released before the pause window is tried on its
    // own.
    Hub()->ResumeGame();
    ASSERT_TRUE(TapWaiter());
    Step();
    // The taps come 0.2 s apart, well inside the 2 s in which a run lapses, so all three belong to
    // one run.
    StepSeconds(0.2f);
    ASSERT_TRUE(TapWaiter());
    Step();
    StepSeconds(0.2f);
    ASSERT_TRUE(TapWaiter());
    Step();
    StepSeconds(0.5f);
    ASSERT_FALSE(Asleep());

    // The player's pause window open: nothing moves, his clock neither.
    ASSERT_TRUE(TapOn(bistro_player::Reachable(app(), Hub()->canvasTransform.get(), "PauseButton")));
    StepSeconds(0.5f);
    bistro::PauseWindow* pause = Hub()->gameTimeManager->pauseWindow.get();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->sceneObject()->activeInHierarchy());
    // Eight seconds are more than twice his interval of 3 s; a running clock would have put him to
    // sleep.
    StepSeconds(8);
    EXPECT_FALSE(Asleep());
    // The timer may hold the short time between his waking and the window's opening, hence a limit
    // of 1 s and not 0.
    EXPECT_LT(Sleep()->tiggeringTimer, 1.0f);
}

TEST_F(SleepingWaiterTest, AFingerPointsAtHimAfterFiveSecondsUnlessTheChallengeIsLost) {
    EnterDay(3, 2);
    ASSERT_TRUE(FallAsleep(10));
    // The steps fall on both sides of the 5 s mark: 4.8 s without the finger, 5.2 s with it, and
    // 6.2 s when its one second is over.
    StepSeconds(4.8f);
    EXPECT_FALSE(FingerShown());
    StepSeconds(0.4f);
    EXPECT_TRUE(FingerShown());
    StepSeconds(1);
    EXPECT_FALSE(FingerShown()) << "one second of the six";
    ASSERT_TRUE(TapWaiter());
    Step();
    EXPECT_FALSE(FingerShown());
    // Counted from the tap, 4.5 s is too early and 5.5 s falls within the second in which the
    // finger shows.
    StepSeconds(4.5f);
    EXPECT_FALSE(FingerShown()) << "a tap starts the wait again";
    StepSeconds(1);
    EXPECT_TRUE(FingerShown());
    // The call stops further pointing, and the finger already on show is taken away separately.
    // Seven seconds then cover a full round of six.
    Sleep()->CloseNeedShowTutorial();
    Hub()->gameTutorialManager->HideFinger();
    StepSeconds(7);
    EXPECT_FALSE(FingerShown());
}

TEST_F(SleepingWaiterTest, TheLevelsEndWakesHimWithoutTapsAndHeSleepsNoMore) {
    EnterDay(5, 2);
    ASSERT_TRUE(FallAsleep(10));
    // Five taps are asked and none is given, so only the end of the level can have woken him.
    MarkReadyToEnd();
    StepSeconds(0.6f);
    EXPECT_FALSE(Asleep());
    StepSeconds(10);
    EXPECT_FALSE(Asleep());
}

TEST_F(SleepingWaiterTest, FallenAsleepWithAnOrderHeGivesItBackToTheQueue) {
    // An interval of 1000 s keeps the clock from putting him to sleep during the search, so that
    // Enter() below does it while he holds an order.
    EnterDay(3, 1000);
    // The next order handed to him is his when he drops off.
    ASSERT_TRUE(StepUntil(
        [this] {
            // The condition also serves the waiting customers at each check, which keeps new
            // orders coming until one is his.
            ServeWaitingCustomers();
            return Waiter()->order != nullptr;
        },
        60));
    // The order is kept here because Enter() clears the waiter's own pointer, and the queue is
    // then searched for this same order.
    const bistro::OrderPtr order = Waiter()->order;
    Sleep()->Enter();
    EXPECT_EQ(Waiter()->order, nullptr);
    bool queued = false;
    for (const auto& waiting : Hub()->gameDiningFlowManager->orderList) queued |= waiting == order;
    EXPECT_TRUE(queued || Hub()->gameDiningFlowManager->orderList.empty()) << "back in the queue (or already taken by the other)";
}

TEST_F(SleepingWaiterTest, WithoutAWaiterOfTypeFourNobodySleeps) {
    EnterDay(3, 1);
    // EnterDay() has already found the waiter, so he is taken out of the dictionary and InitData()
    // is run again to look for an owner and find none.
    Hub()->gameWaiterManager->allWaiterDict.erase(EventSleepManager::Sleeping_Waiter_Type);
    Sleep()->InitData(Row(3, 1));
    EXPECT_EQ(Sleep()->owner.get(), nullptr);
    StepSeconds(4);
    // Asleep() would go through the null owner, so each waiter in the list is asked instead.
    for (WaiterID* waiter : Hub()->gameWaiterManager->GetWaiterList()) EXPECT_FALSE(waiter->IsEnterEventSleep());
}

TEST_F(SleepingWaiterTest, OnTheWaiterChallengeEachSleepRunsTheCountdownUntilHeIsWoken) {
    EnterEventLevel(3, 8);  // challenge 45: woken within 12 s
    bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
    ASSERT_NE(challenge, nullptr);
    ASSERT_TRUE(StepUntil([challenge] { return !challenge->moveFlag; }, 3));
    ASSERT_TRUE(TapOn(challenge->sceneObject()->Find("Content/StartBtn/Button")));
    Step();
    // The cast gives null if the level's aim is of another type, and the timers are used through
    // this pointer below.
    auto* timers = dynamic_cast<bistro::TimerChanllengeAim*>(challenge->GetChanllengeAimModel());
    ASSERT_NE(timers, nullptr);
    // The level's own interval is replaced by 1 s to bring on the sleep quickly; the number of
    // taps stays as the level has it.
    Sleep()->triggeringTime = 1;
    ASSERT_TRUE(FallAsleep(10));
    // The countdown is filed under the name of the waiter's scene object. It exists while he
    // sleeps and is gone once he is woken.
    ASSERT_NE(timers->GetAimTimer(Waiter()->sceneObject()->name()), nullptr);
    for (int k = 0; k < Sleep()->needHitCount; ++k) {
        ASSERT_TRUE(TapWaiter());
        Step();
        StepSeconds(0.2f);
    }
    StepSeconds(0.5f);
    ASSERT_FALSE(Asleep());
    EXPECT_EQ(timers->GetAimTimer(Waiter()->sceneObject()->name()), nullptr);
    EXPECT_FALSE(challenge->IsFailure);
    ASSERT_TRUE(FallAsleep(10));
    // The second sleep is left alone for 13 s, one more than the 12 s the challenge allows.
    StepSeconds(13);
    EXPECT_TRUE(challenge->IsFailure) << "left asleep, he loses the challenge";
}

}  // namespace
