/*
 * Exercises timers by feeding them time steps by hand, then through a manager that a component
 * updates once per frame. A running timer adds each step to its elapsed time, fires the alarms it
 * has passed and then, once beyond its trigger, stops and runs its own handlers. An alarm carries
 * a mark that keeps it from firing again until an advance finds the elapsed time no longer past
 * it. The frame tests set scaled time against the pause-proof step, which goes on while the time
 * scale is 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "framework/base/base_base_behavior.h"
#include "framework/base/timer.h"
#include "framework/base/timer_manager.h"
#include "support/headless_fixture.h"

namespace bistro {
namespace {

using Log = std::vector<std::string>;

// The handler keeps a reference to the log but its own copy of the name, so the log has to live as
// long as the alarm can fire.
std::shared_ptr<TickEvent> Alarm(float at, Log& log, std::string name) {
    auto alarm = std::make_shared<TickEvent>(at);
    alarm->tick.Add([&log, name] { log.push_back(name); });
    return alarm;
}

TEST(TimerTest, ExpiresOnlyWhenElapsedGoesStrictlyPastTheTrigger) {
    Timer t(2.0f);
    Log log;
    t.tick.Add([&] { log.push_back("first"); });
    t.tick.Add([&] { log.push_back("second"); });
    t.Start();
    // Four steps of 0.5 add up to exactly 2.0 in floating point, which equals the trigger without
    // passing it. The fifth step reaches 2.5 and expires the timer.
    for (int i = 0; i < 4; ++i) t.Update(0.5f);
    EXPECT_FLOAT_EQ(t.GetCurTime(), 2.0f);
    EXPECT_TRUE(t.IsStart());
    EXPECT_TRUE(log.empty());
    t.Update(0.5f);
    EXPECT_FLOAT_EQ(t.GetCurTime(), 2.5f);
    EXPECT_FALSE(t.IsStart());
    EXPECT_TRUE(t.IsSuspend());
    EXPECT_EQ(log, (Log{"first", "second"}));
    t.Update(0.5f);  // stopped: nothing more
    EXPECT_EQ(log.size(), 2u);
}

TEST(TimerTest, ZeroTriggerNeedsAPositiveStep) {
    Timer t(0.0f);
    int fired = 0;
    t.tick.Add([&] { ++fired; });
    t.Start();
    // Elapsed 0 is not greater than trigger 0, so a step of no length cannot expire the timer.
    t.Update(0.0f);
    EXPECT_EQ(fired, 0);
    t.Update(0.01f);
    EXPECT_EQ(fired, 1);
}

TEST(TimerTest, StoppedTimerIgnoresAdvancesAndKeepsAlarmMarks) {
    Timer t(5.0f);
    Log log;
    auto alarm = Alarm(1.0f, log, "alarm");
    t.AddTickEvent(alarm);
    t.Start();
    t.Update(1.5f);
    t.Stop();
    // The alarm was marked at 1.5. Resetting the time leaves that mark in place, because marks are
    // looked at during an advance and a stopped timer ignores those.
    t.ResetTime();  // elapsed back to 0, but no advance looks at the alarm
    t.Update(3.0f);
    EXPECT_FLOAT_EQ(t.GetCurTime(), 0.0f);
    EXPECT_TRUE(alarm->IsTrriger());
    EXPECT_EQ(log, (Log{"alarm"}));
}

TEST(TimerTest, AlarmsFireInTheOrderAddedAndBeforeTheExpiry) {
    Timer t(1.5f);
    Log log;
    t.AddTickEvent(Alarm(1.0f, log, "a"));
    t.AddTickEvent(Alarm(1.0f, log, "b"));
    t.tick.Add([&] { log.push_back("expired"); });
    t.Start();
    t.Update(1.0f);  // at 1.0 exactly: not past
    EXPECT_TRUE(log.empty());
    // This one step goes from 1.0 to 2.0, past both alarms and the 1.5 trigger, so the order
    // within a single update is visible.
    t.Update(1.0f);
    EXPECT_EQ(log, (Log{"a", "b", "expired"}));
}

TEST(TimerTest, AlarmAtZeroIsReArmedOnlyByAnAdvanceThatLeavesItBehindNothing) {
    Timer t(10.0f);
    Log log;
    t.AddTickEvent(Alarm(0.0f, log, "zero"));
    t.Start();
    t.Update(0.1f);
    t.Update(0.1f);
    EXPECT_EQ(log, (Log{"zero"}));  // once per crossing
    // Restart sets the elapsed time to 0 but leaves the mark. The next step lands at 0.1, already
    // past the alarm, so no advance ever saw it unpassed.
    t.Restart();
    t.Update(0.1f);  // still marked: no second firing
    EXPECT_EQ(log.size(), 1u);
    t.Restart();
    // A zero-length step lets the timer look at the alarm while elapsed is 0. As 0 is not past 0
    // the mark is cleared, and the following step fires it.
    t.Update(0.0f);  // at 0, not past: re-armed
    t.Update(0.1f);
    EXPECT_EQ(log, (Log{"zero", "zero"}));
}

TEST(TimerTest, GrantedTimeMovesElapsedBackAndReArmsPassedAlarms) {
    Timer t(4.0f);
    Log log;
    t.AddTickEvent(Alarm(1.0f, log, "alarm"));
    t.Start();
    t.Update(2.0f);
    // Granting 3 seconds at elapsed 2 would give -1, so elapsed stops at 0. The trigger itself
    // stays at 4, leaving 4 seconds to run.
    t.AddTriggerTime(3.0f);
    EXPECT_FLOAT_EQ(t.GetCurTime(), 0.0f);
    EXPECT_FLOAT_EQ(t.GetTriggerTime(), 4.0f);
    EXPECT_FLOAT_EQ(t.GetLeftTime(), 4.0f);
    // At 0.5 the alarm at 1.0 is ahead again and loses its mark; the next step reaches 1.5 and
    // fires it.
    t.Update(0.5f);  // back below the alarm: re-armed
    t.Update(1.0f);
    EXPECT_EQ(log, (Log{"alarm", "alarm"}));
}

TEST(TimerTest, NewTriggerBelowElapsedExpiresOnTheNextAdvance) {
    Timer t(3.0f);
    int fired = 0;
    t.tick.Add([&] { ++fired; });
    t.Start();
    t.Update(1.5f);
    // Elapsed stays at 1.5 and the timer keeps running, so even a zero step finds it past the new
    // trigger of 1.0.
    t.ResetTriggerTime(1.0f, true);
    t.Update(0.0f);
    EXPECT_EQ(fired, 1);
}

TEST(TimerTest, StartAfterExpiryExpiresAgainAtOnceButRestartCountsAfresh) {
    Timer t(1.0f);
    int fired = 0;
    t.tick.Add([&] { ++fired; });
    t.Start();
    t.Update(1.5f);
    // Continuing keeps the elapsed 1.5, which is still past the trigger of 1.0. Restart begins at
    // 0, so a step of 0.5 is not enough to fire.
    t.Continue();
    t.Update(0.0f);
    EXPECT_EQ(fired, 2);
    t.Restart();
    t.Update(0.5f);
    EXPECT_EQ(fired, 2);
}

TEST(TimerTest, HandlerThatRestartsMakesTheTimerRepeat) {
    Timer t(1.0f);
    int fired = 0;
    t.tick.Add([&] {
        ++fired;
        // This works because the timer is stopped before its handlers run; a stop that came
        // afterwards would undo the restart.
        t.Restart();
    });
    t.Start();
    // Expiry falls on the fifth and tenth steps, since the fourth and ninth reach exactly 1.0.
    for (int i = 0; i < 10; ++i) t.Update(0.25f);  // past 1 s at 1.25 s, again 1.25 s after the restart
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(t.IsStart());
}

TEST(TimerTest, SameAlarmAddedTwiceFiresTwicePerCrossing) {
    Timer t(5.0f);
    Log log;
    auto alarm = std::make_shared<TickEvent>(1.0f);
    alarm->tick.Add([&] { log.push_back("h"); });
    alarm->tick.Add([&] { log.push_back("h"); });
    // The count is of handlers, and both run on a single crossing, which gives the two "h"
    // entries.
    EXPECT_EQ(alarm->GetTickCount(), 2);
    t.AddTickEvent(alarm);
    auto other = Alarm(1.0f, log, "other");
    t.AddTickEvent(other);
    t.AddTickEvent(other);
    t.Start();
    t.Update(2.0f);
    // The shared alarm object is one alarm: marked by its first visit, its second visit is a no-op.
    EXPECT_EQ(log, (Log{"h", "h", "other"}));
}

TEST(TimerTest, RemovedHandlerNoLongerRuns) {
    Timer t(0.5f);
    Log log;
    // The token returned by Add identifies this handler for removal; the other one keeps running.
    int token = t.tick.Add([&] { log.push_back("gone"); });
    t.tick.Add([&] { log.push_back("kept"); });
    EXPECT_TRUE(t.tick.Remove(token));
    EXPECT_EQ(t.GetTickCount(), 1);
    t.Start();
    t.Update(1.0f);
    EXPECT_EQ(log, (Log{"kept"}));
}

TEST(TimerTest, RatesOfLeftAndPassedTime) {
    Timer t(4.0f);
    t.Start();
    EXPECT_FLOAT_EQ(t.GetLeftTimeRate(), 1.0f);
    t.Update(1.0f);
    EXPECT_FLOAT_EQ(t.GetLeftTimeRate(), 0.75f);
    EXPECT_FLOAT_EQ(t.GetPassTimeRate(), 0.25f);
    EXPECT_FLOAT_EQ(t.GetLeftTimeRateByRate(3), 0.25f);
    t.Update(5.0f);
    // Elapsed is now 6 against a trigger of 4, and the time left reads 0 instead of -2.
    EXPECT_FLOAT_EQ(t.GetLeftTime(), 0.0f);
    EXPECT_FLOAT_EQ(t.GetLeftTimeRate(), 0.0f);
}

TEST(TimerManagerTest, ReplacingATypeKeepsOneTimerAndUnknownTypesReadEmpty) {
    TimerManager m;
    auto first = std::make_shared<Timer>(uint8_t{2}, 0.5f);
    auto second = std::make_shared<Timer>(uint8_t{2}, 0.5f);
    m.AddTimer(first);
    // Timers are filed by their type, so the second one takes the place of the first. Later calls
    // for type 2 no longer reach the first timer.
    m.AddTimer(second);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.GetTimer(2), second.get());
    m.Restart(2);
    EXPECT_TRUE(second->IsStart());
    EXPECT_FALSE(first->IsStart());
    m.StopAllTimer();
    EXPECT_FALSE(second->IsStart());
    m.RemoveTimer(2);
    EXPECT_FALSE(m.isExistTimer(2));
    EXPECT_EQ(m.GetTimer(2), nullptr);
    EXPECT_FLOAT_EQ(m.GetLeftTime(2), 0.0f);
    m.Stop(9);  // never filed: ignored
}

TEST(TimerManagerTest, AddOrResetFilesAStoppedTimerOrStopsAndRetimesTheFiledOne) {
    TimerManager m;
    m.AddOrRestTimerSecond(3, 2.0f);
    Timer* t = m.GetTimer(3);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->IsStart());
    EXPECT_FLOAT_EQ(t->GetTriggerTime(), 2.0f);
    EXPECT_EQ(t->GetTimerType(), 3);
    t->Start();
    t->Update(0.5f);
    // Resetting a filed timer keeps the same object and its elapsed 0.5, so pointers and handlers
    // stay valid and 5.0 - 0.5 = 4.5 seconds are left.
    m.AddOrRestTimerSecond(3, 5.0f);
    EXPECT_EQ(m.GetTimer(3), t);
    EXPECT_FALSE(t->IsStart());
    EXPECT_FLOAT_EQ(t->GetCurTime(), 0.5f);
    EXPECT_FLOAT_EQ(m.GetLeftTime(3), 4.5f);
}

// Drives the manager from a component, as the game's owners do.
class TimerOwner : public BaseBaseBehavior {
public:
    TimerManager timers;
    bool fixedStep = false;

protected:
    // BaseUpdate runs once per frame even at time scale 0, so what differs between the two modes
    // is the length of the step.
    void BaseUpdate() override {
        if (fixedStep) timers.UpdateAllTimerFixedDeltaTime();
        else timers.UpdateAllTimerDeltaTime();
    }
    void IntervalUpdate() override {}
};

class TimerFrameTest : public bistro_test::HeadlessFixture {};

TEST_F(TimerFrameTest, ScaledTimersStandStillInPauseAndFixedStepTimersKeepRunning) {
    auto* scaled = Make("scaled")->AddComponent<TimerOwner>();
    auto* fixed = Make("fixed")->AddComponent<TimerOwner>();
    fixed->fixedStep = true;
    scaled->timers.AddOrRestTimerSecond(1, 1.0f);
    fixed->timers.AddOrRestTimerSecond(1, 1.0f);
    // Timers are filed stopped, so without a restart neither would advance.
    scaled->timers.Restart(1);
    fixed->timers.Restart(1);
    int scaledFired = 0, fixedFired = 0;
    scaled->timers.GetTimer(1)->tick.Add([&] { ++scaledFired; });
    fixed->timers.GetTimer(1)->tick.Add([&] { ++fixedFired; });

    Step(30);  // half a second of play
    engine::Time::SetTimeScale(0);
    float scaledAtPause = scaled->timers.GetTimer(1)->GetCurTime();
    Step(120);  // two seconds of pause
    EXPECT_FLOAT_EQ(scaled->timers.GetTimer(1)->GetCurTime(), scaledAtPause);
    // About half a second had passed before the pause, so the scaled timer is still short of its
    // 1.0 trigger.
    EXPECT_EQ(scaledFired, 0);
    // The fixed-step timer ran one pause-proof step per frame and expired during the pause.
    EXPECT_EQ(fixedFired, 1);

    engine::Time::SetTimeScale(1);
    // Half a second of play plus 40 frames takes the scaled timer past 1 second. Expiry stops it,
    // so it fires once.
    Step(40);
    EXPECT_EQ(scaledFired, 1);
}

TEST_F(TimerFrameTest, FixedStepTimerAdvancesOnePauseProofStepPerFrame) {
    auto* owner = Make("o")->AddComponent<TimerOwner>();
    owner->fixedStep = true;
    engine::Time::SetTimeScale(0);
    const float step = engine::Time::PauseProofStep();
    // A trigger halfway between the tenth and eleventh steps keeps rounding in the summed steps
    // from shifting the frame of expiry.
    owner->timers.AddOrRestTimerSecond(1, 10.5f * step);
    owner->timers.Restart(1);
    int fired = 0;
    owner->timers.GetTimer(1)->tick.Add([&] { ++fired; });
    Step(10);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(owner->timers.GetTimer(1)->GetCurTime(), 10 * step, 1e-5f);
    Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerFrameTest, ManagerAdvancesItsTimersInTheOrderTheirTypesWereFiled) {
    auto* owner = Make("o")->AddComponent<TimerOwner>();
    Log log;
    for (uint8_t type : {uint8_t{4}, uint8_t{1}, uint8_t{3}}) {
        // With a trigger of 0 all three expire on the same frame, so the log shows the filing
        // order 4, 1, 3 and not the numeric one.
        auto t = std::make_shared<Timer>(type, 0.0f);
        t->tick.Add([&log, type] { log.push_back(std::to_string(type)); });
        t->Start();
        owner->timers.AddTimer(t);
    }
    Step();
    EXPECT_EQ(log, (Log{"4", "1", "3"}));
}

}  // namespace
}  // namespace bistro
