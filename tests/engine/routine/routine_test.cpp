/*
 * Drives coroutine routines frame by frame on a headless engine and checks when they resume, how
 * their errors travel and when their frames are freed. A test puts a Host on a scene object,
 * starts a routine owned by it, then calls Step to move the clock on by about 1/60 s a frame at
 * time scale 1. The routine bodies report through pointers to the test's locals, so those locals
 * must outlive the routine. Host's hook lets a test act from inside a frame, and the parameterised
 * suites run one body over tables of waits, delays and ways to stop.
 */
#include "engine/routine/routine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

// Component that owns the routines under test. With events set it records the order of its two
// callbacks, and onUpdate runs test code in the middle of a frame. Both are optional: a null list
// or an empty hook is skipped.
struct Host : Component {
    std::vector<std::string>* events = nullptr;
    std::function<void()> onUpdate;
    void Update() override {
        if (events) events->push_back("update");
        if (auto fn = onUpdate) fn();  // a copy: the hook may replace itself
    }
    void LateUpdate() override {
        if (events) events->push_back("late");
    }
};

// Sets a flag when the routine's frame is destroyed.
struct FrameGuard {
    // Must point to something that outlives the routine, since the destructor writes through it
    // unconditionally.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Never ends by itself, so its frame goes away only when something stops it, and guard, a local of
// that frame, reports that. The count is one for the start plus one for each frame resumed: a
// start followed by two Steps gives 3.
Routine CountFrames(int* count, bool* destroyed) {
    FrameGuard guard{destroyed};
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

// Adds a quick way to get a routine owner; the engine and the Make and Step helpers come from the
// headless fixture.
class RoutineTest : public bistro_test::HeadlessFixture {
protected:
    // Each call makes a new object, so two hosts are separate owners. The fixture's scene owns the
    // result; the pointer dangles once a test destroys the object or component.
    Host* MakeHost(const std::string& name = "host", SceneObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    Host* h = MakeHost();
    std::vector<int> seen;
    // Takes a pointer parameter instead of capturing: coroutine parameters are copied into the
    // coroutine frame, while captures stay in the lambda object and would dangle if that object
    // died before the routine.
    auto body = [](std::vector<int>* out) -> Routine {
        out->push_back(1);
        co_await NextFrame();
        out->push_back(2);
    };
    // Started before any Step: a fresh host already accepts a routine, and the part before the
    // first wait runs inside this call.
    RoutineHandle r = StartRoutine(h, body(&seen));
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_TRUE(IsRunning(r));
    Step();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(IsRunning(r));
    // A routine that reaches its end also leaves the engine's list, so finished routines don't
    // pile up.
    EXPECT_EQ(app().routines().Count(), 0u);
}

// ---- Wait timing ----------------------------------------------------------------------------

enum class WaitWhat { Scaled, Real, Frame };

// One row of the timing table: the kind of wait, its length, the time scale set before the start,
// and the frame on which the routine should go on.
struct WaitCase {
    const char* name;
    WaitWhat what;
    float seconds;
    float timeScale;
    int resumesOnFrame;  // frames after the start; 0: not within 120 frames
};

class WaitTimingTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Does a single wait of the chosen kind and then sets done. The seconds are ignored for a plain
// frame wait.
Routine WaitThenMark(WaitWhat what, float seconds, bool* done) {
    if (what == WaitWhat::Scaled) co_await WaitSeconds(seconds);
    else if (what == WaitWhat::Real) co_await WaitRealSeconds(seconds);
    else co_await NextFrame();
    *done = true;
}

TEST_P(WaitTimingTest, ResumesOnTheFrameWhoseTimeReachesTheWait) {
    const WaitCase& c = GetParam();
    Host* h = MakeHost();
    Step();  // the host is running
    Time::SetTimeScale(c.timeScale);
    bool done = false;
    StartRoutine(h, WaitThenMark(c.what, c.seconds, &done));
    int resumedOn = 0;
    // Counts frames from 1 and stops at the first one that sees done. If a zero wait went on
    // inside StartRoutine, done would be true before the loop, resumedOn would stay 0 and the row
    // expecting 1 would fail.
    for (int f = 1; f <= 120 && !done; ++f) {
        Step();
        if (done) resumedOn = f;
    }
    EXPECT_EQ(resumedOn, c.resumesOnFrame);
}

// At 60 frames a second, 0.2 s is 12 frames and 0.21 s is 12.6, which rounds up to 13. At half
// speed 0.2 s of scaled time takes 0.4 s, so 24 frames. Real waits ignore the scale: 0.5 s stays
// 30 frames at double speed. Zero and negative lengths still cost one frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTimingTest,
    ::testing::Values(WaitCase{"scaled_0_2s_on_frame_12", WaitWhat::Scaled, 0.2f, 1, 12},
                      WaitCase{"scaled_1s_on_frame_60", WaitWhat::Scaled, 1.0f, 1, 60},
                      WaitCase{"scaled_0_21s_rounds_up", WaitWhat::Scaled, 0.21f, 1, 13},
                      WaitCase{"zero_wait_next_frame", WaitWhat::Scaled, 0.0f, 1, 1},
                      WaitCase{"negative_wait_next_frame", WaitWhat::Scaled, -1.0f, 1, 1},
                      WaitCase{"next_frame", WaitWhat::Frame, 0, 1, 1},
                      WaitCase{"half_speed_doubles", WaitWhat::Scaled, 0.2f, 0.5f, 24},
                      WaitCase{"scaled_stands_still_at_scale_0", WaitWhat::Scaled, 0.2f, 0, 0},
                      WaitCase{"real_runs_at_scale_0", WaitWhat::Real, 0.2f, 0, 12},
                      WaitCase{"real_ignores_double_speed", WaitWhat::Real, 0.5f, 2, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts the wait from Update, ahead of that frame's routine pass. If the pass credited the
// current frame's time to the new wait, it would end 11 frames later instead of 12.
TEST_F(RoutineTest, WaitStartedInsideAFrameCountsFromTheNextFrame) {
    Host* h = MakeHost();
    Step();
    bool done = false;
    int startedFrame = -1;
    h->onUpdate = [&] {
        // Update runs on every Step, so this guard keeps the hook from starting a second routine.
        if (startedFrame < 0) {
            startedFrame = Time::frameCount();
            StartRoutine(h, WaitThenMark(WaitWhat::Scaled, 0.2f, &done));
        }
    };
    int doneFrame = -1;
    // The limit of 30 frames keeps a wait that never ends from hanging the test; doneFrame then
    // stays -1 and the check fails.
    for (int i = 0; i < 30 && doneFrame < 0; ++i) {
        Step();
        if (done) doneFrame = Time::frameCount();
    }
    EXPECT_EQ(doneFrame - startedFrame, 12);
}

// A wait of 0.1 s needs 6 scaled frames. Three pass before the freeze, 100 frames at scale 0 add
// nothing, and the remaining three finish it, so the time already gathered is kept across the
// freeze.
TEST_F(RoutineTest, ScaledWaitResumesWhenTimeScaleComesBack) {
    Host* h = MakeHost();
    Step();
    bool done = false;
    StartRoutine(h, WaitThenMark(WaitWhat::Scaled, 0.1f, &done));
    Step(3);  // 0.05 s
    Time::SetTimeScale(0);
    Step(100);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1);
    Step(2);
    EXPECT_FALSE(done);
    Step(1);
    EXPECT_TRUE(done);
}

// The routine waits twice for the end of a frame. The second wait begins during the end-of-frame
// pass of frame 1 and must hold until frame 2; resuming in the same pass would put end1 twice in a
// row.
TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> events;
    Host* h = MakeHost();
    h->events = &events;
    Step();
    auto body = [](std::vector<std::string>* ev) -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await EndOfFrame();
            ev->push_back(fmt::format("end{}", Time::frameCount()));
        }
    };
    h->onUpdate = [&] {
        // Matches a single frame, so one routine is started even though the hook runs on all three
        // Steps.
        if (Time::frameCount() == 1) StartRoutine(h, body(&events));
    };
    // Drops the update and late entries of the first Step, which ran before the hook was set.
    events.clear();
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "late", "end1", "update", "late", "end2", "update", "late"}));
}

// Covers three cases in one routine: a condition already true costs no frame, a false one holds
// until the frame that flips it, and WaitWhile is the reverse, holding while its condition is
// true.
TEST_F(RoutineTest, WaitUntilGoesOnAtOnceWhenTrueElseOnTheFrameItBecomesTrue) {
    Host* h = MakeHost();
    Step();
    bool flag = true;
    std::vector<int> resumedOn;
    auto body = [](bool* f, std::vector<int>* out) -> Routine {
        co_await WaitUntil([f] { return *f; });
        out->push_back(Time::frameCount());
        *f = false;
        // The flag has just been cleared, so this wait holds until the hook sets it on frame start
        // + 4. The WaitWhile after it then holds on that same flag until start + 6.
        co_await WaitUntil([f] { return *f; });
        out->push_back(Time::frameCount());
        co_await WaitWhile([f] { return *f; });
        out->push_back(Time::frameCount());
    };
    const int start = Time::frameCount();
    StartRoutine(h, body(&flag, &resumedOn));
    // Checked before any Step: the first wait went straight through inside StartRoutine.
    ASSERT_EQ(resumedOn, std::vector<int>{start});
    // Set during Update of the fourth frame: seen by the same frame's routine pass.
    h->onUpdate = [&] {
        if (Time::frameCount() == start + 4) flag = true;
        if (Time::frameCount() == start + 6) flag = false;
    };
    Step(8);
    EXPECT_EQ(resumedOn, (std::vector<int>{start, start + 4, start + 6}));
}

// ---- Nesting and errors --------------------------------------------------------------------

Routine Child(std::vector<std::string>* ev, bool fail) {
    // Spans two frame waits, so it ends or throws two frames after the start, by which time the
    // parent has long been suspended on it.
    ev->push_back("child-start");
    co_await NextFrame();
    co_await NextFrame();
    if (fail) throw std::runtime_error("child broke");
    ev->push_back("child-end");
}

// Awaiting Child runs it as part of this routine. The try block shows that an exception leaving
// the child surfaces at the co_await, and the last entry records the frame on which the parent
// went on.
Routine Parent(std::vector<std::string>* ev, bool childFails) {
    ev->push_back("parent-start");
    try {
        co_await Child(ev, childFails);
    } catch (const std::exception& e) {
        ev->push_back(std::string("caught:") + e.what());
    }
    ev->push_back(fmt::format("parent-end@{}", Time::frameCount()));
}

// The child's two waits end on start + 2 and the parent ends on that very frame, so handing
// control back costs no extra frame.
TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndInsideTheParent) {
    Host* h = MakeHost();
    Step();
    std::vector<std::string> ev;
    const int start = Time::frameCount();
    StartRoutine(h, Parent(&ev, false));
    Step(3);
    EXPECT_EQ(ev, (std::vector<std::string>{"parent-start", "child-start", "child-end",
                                            fmt::format("parent-end@{}", start + 2)}));
}

TEST_F(RoutineTest, AwaitedRoutineErrorReachesTheParent) {
    Host* h = MakeHost();
    Step();
    std::vector<std::string> ev;
    StartRoutine(h, Parent(&ev, true));
    Step(3);
    // Four entries are the two starts, the caught error and the parent's end; a fifth would mean
    // that the child went on after its throw.
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[2], "caught:child broke");
}

// Three routines that throw, one after a wait, one before any wait and one from a predicate, run
// beside a healthy one on another host, which has to keep counting.
TEST_F(RoutineTest, UncaughtErrorIsLoggedWithTheOwnerAndStopsOnlyThatRoutine) {
    Host* h = Make("Waiter")->AddComponent<Host>();
    Host* other = MakeHost("other");
    Step();
    Log::SetEcho(LogLevel::Error, false);
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("tray dropped");
    };
    auto failingAtOnce = []() -> Routine {
        throw std::logic_error("bad start");
        // Never reached, but the keyword is what makes this lambda a coroutine, so that the throw
        // happens when the routine runs and not when the lambda is called.
        co_return;
    };
    int count = 0;
    bool destroyed = false;
    RoutineHandle bad = StartRoutine(h, failing());
    RoutineHandle badAtOnce = StartRoutine(h, failingAtOnce());
    StartRoutine(other, CountFrames(&count, &destroyed));
    // The throw happened inside StartRoutine, which returned normally with a handle to a routine
    // that is already over.
    EXPECT_FALSE(IsRunning(badAtOnce));
    EXPECT_TRUE(Log::Contains("bad start"));
    Step(3);
    EXPECT_FALSE(IsRunning(bad));
    EXPECT_TRUE(Log::Contains("Waiter"));
    EXPECT_TRUE(Log::Contains("tray dropped"));
    // One run at the start plus three Steps: the errors of the other host's routines cost this one
    // no frame.
    EXPECT_EQ(count, 4);
    bool failed = false;
    auto failingPredicate = [](bool* done) -> Routine {
        co_await WaitUntil([] () -> bool { throw std::runtime_error("predicate broke"); });
        *done = true;
    };
    // The predicate throws at once, inside the routine: that counts as the routine's error too.
    StartRoutine(h, failingPredicate(&failed));
    EXPECT_TRUE(Log::Contains("predicate broke"));
    EXPECT_FALSE(failed);
    // CountFrames would otherwise outlive count and destroyed, which its frame still points to.
    StopAllRoutines(other);
}

// ---- Stopping with the owner ---------------------------------------------------------------

struct StopCase {
    const char* name;
    std::function<void(Host*)> act;
};

class StopWithOwnerTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

// Every action must have the same result: no further count, the coroutine frame gone, and a handle
// that can still be asked although the owner may no longer exist.
TEST_P(StopWithOwnerTest, RoutineNeverResumesAndItsFrameIsDestroyed) {
    SceneObject* parent = Make("parent");
    Host* h = MakeHost("host", parent);
    Step();
    int count = 0;
    bool destroyed = false;
    RoutineHandle r = StartRoutine(h, CountFrames(&count, &destroyed));
    Step(2);
    ASSERT_EQ(count, 3);
    // May free h, so nothing after this line touches it.
    GetParam().act(h);
    // Gives a deferred Destroy the time to take effect, and an owner switched back on the chance
    // to wrongly resume the routine.
    Step(3);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsRunning(r));
}

// The rows that switch off and on again show that stopping is final and not a pause. Those acting
// on the parent show that a change higher in the tree reaches routines owned below it.
INSTANTIATE_TEST_SUITE_P(
    Owners, StopWithOwnerTest,
    ::testing::Values(
        StopCase{"component_disabled", [](Host* h) { h->SetEnabled(false); }},
        StopCase{"disabled_and_enabled_again", [](Host* h) { h->SetEnabled(false); h->SetEnabled(true); }},
        StopCase{"object_deactivated", [](Host* h) { h->sceneObject()->SetActive(false); }},
        StopCase{"parent_deactivated_and_back", [](Host* h) {
                     h->sceneObject()->parent()->SetActive(false);
                     h->sceneObject()->parent()->SetActive(true);
                 }},
        StopCase{"object_destroyed", [](Host* h) { Destroy(h->sceneObject()); }},
        StopCase{"component_destroyed", [](Host* h) { Destroy(h); }},
        StopCase{"destroyed_at_once", [](Host* h) { DestroyImmediate(h->sceneObject()->parent()); }},
        StopCase{"stop_all_of_owner", [](Host* h) { EXPECT_EQ(StopAllRoutines(h), 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroy is called in Update, before the end-of-frame pass of the same frame. The wait must not
// be resumed on an owner already marked for destruction.
TEST_F(RoutineTest, DestroyMarkedDuringAFrameStopsEndOfFrameWaitOfThatFrame) {
    Host* h = MakeHost();
    Step();
    bool resumed = false;
    auto body = [](bool* r) -> Routine {
        co_await EndOfFrame();
        *r = true;
    };
    h->onUpdate = [&] {
        StartRoutine(h, body(&resumed));
        Destroy(h->sceneObject());
    };
    Step();
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, RoutineThatStopsItselfRunsOnlyToItsNextWait) {
    Host* h = MakeHost();
    Step();
    RoutineHandle self;
    std::vector<int> marks;
    bool destroyed = false;
    auto body = [](RoutineHandle* me, std::vector<int>* out, bool* gone) -> Routine {
        FrameGuard guard{gone};
        // This wait comes before the first use of me: the handle is assigned only after
        // StartRoutine returns, and the code up to here runs inside that call.
        co_await NextFrame();
        out->push_back(1);
        EXPECT_TRUE(StopRoutine(*me));
        out->push_back(2);  // the current run goes on to the next wait
        co_await NextFrame();
        out->push_back(3);
    };
    self = StartRoutine(h, body(&self, &marks, &destroyed));
    Step(4);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsRunning(self));
    // A second stop finds nothing to stop and answers false.
    EXPECT_FALSE(StopRoutine(self));
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    Host* h = MakeHost();
    Step();
    int a = 0, b = 0;
    bool da = false, db = false;
    RoutineHandle ra = StartRoutine(h, CountFrames(&a, &da));
    StartRoutine(h, CountFrames(&b, &db));
    EXPECT_TRUE(StopRoutine(ra));
    EXPECT_TRUE(da);  // stopped between frames: its frame goes at once
    Step(2);
    // The first routine ran once at its start and no more; the second adds two frames to its own
    // start, giving 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    StopAllRoutines(h);  // its frame writes to this test's locals when it goes
    EXPECT_TRUE(db);
}

// A refused start returns a handle that tests false and never enters the body: count stays 0
// because a Routine does nothing until it is started.
TEST_F(RoutineTest, OwnerThatIsNotRunningStartsNothing) {
    Host* h = MakeHost();
    Step();
    h->SetEnabled(false);
    int count = 0;
    bool destroyed = false;
    EXPECT_FALSE(StartRoutine(h, CountFrames(&count, &destroyed)));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(StartRoutine(nullptr, CountFrames(&count, &destroyed)));
}

Routine Inner(std::vector<std::string>* out) {
    out->push_back(fmt::format("inner-start@{}", Time::frameCount()));
    co_await NextFrame();
    out->push_back(fmt::format("inner-next@{}", Time::frameCount()));
}

// Resumes in the routine pass and starts Inner from there, so a routine is added while the pass is
// going on.
Routine Outer(Host* owner, std::vector<std::string>* out) {
    co_await NextFrame();
    StartRoutine(owner, Inner(out));
}

// Inner starts at once, on f + 1, but its wait must hold until f + 2. If the running pass also
// visited the newcomer, both entries would carry f + 1.
TEST_F(RoutineTest, RoutineStartedByARoutineWaitsForTheNextPass) {
    Host* h = MakeHost();
    Step();
    std::vector<std::string> ev;
    StartRoutine(h, Outer(h, &ev));
    const int f = Time::frameCount();
    Step(2);
    EXPECT_EQ(ev, (std::vector<std::string>{fmt::format("inner-start@{}", f + 1),
                                            fmt::format("inner-next@{}", f + 2)}));
}

// ---- Delayed calls -------------------------------------------------------------------------

struct DelayCase {
    const char* name;
    float seconds;
    bool unscaled;
    float timeScale;
    int firesOnFrame;  // 0: not within 120 frames
};

class DelayedCallTest : public RoutineTest, public ::testing::WithParamInterface<DelayCase> {};

// Keeps stepping through all 120 frames after the call has fired, so that a repeated call would
// show up in the count.
TEST_P(DelayedCallTest, FiresOnceOnTime) {
    const DelayCase& c = GetParam();
    Host* h = MakeHost();
    Step();
    Time::SetTimeScale(c.timeScale);
    int calls = 0, firedOn = 0;
    DelayedCall(h, c.seconds, [&] { ++calls; }, c.unscaled);
    for (int f = 1; f <= 120; ++f) {
        Step();
        if (calls == 1 && firedOn == 0) firedOn = f;
    }
    EXPECT_EQ(firedOn, c.firesOnFrame);
    EXPECT_LE(calls, 1);
}

// Half a second is 30 frames and 0.3 s is 18, counted even at scale 0 when unscaled. A zero delay
// fires on the next frame, never inside DelayedCall itself.
INSTANTIATE_TEST_SUITE_P(Delays, DelayedCallTest,
                         ::testing::Values(DelayCase{"scaled_half_second", 0.5f, false, 1, 30},
                                           DelayCase{"scaled_frozen", 0.5f, false, 0, 0},
                                           DelayCase{"unscaled_while_frozen", 0.3f, true, 0, 18},
                                           DelayCase{"zero_next_frame", 0, false, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DelayedCallDiesWithItsOwnerAndCanBeCancelled) {
    Host* h = MakeHost("a");
    Host* keep = MakeHost("b");
    Step();
    int calls = 0;
    DelayedCall(h, 0.1f, [&] { ++calls; });
    // Adds 10 where the other adds 1, so a wrong total tells which of the two calls fired.
    RoutineHandle cancelled = DelayedCall(keep, 0.1f, [&] { calls += 10; });
    Step(2);
    Destroy(h->sceneObject());
    EXPECT_TRUE(StopRoutine(cancelled));
    // Both calls were due on frame 6; 20 more frames go well past that.
    Step(20);
    EXPECT_EQ(calls, 0);
}

}  // namespace
