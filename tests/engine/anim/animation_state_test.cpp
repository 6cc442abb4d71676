/*
 * Drives an AnimationState by hand-fed time steps and compares the exact order, and often the
 * frame, of the callbacks it raises. The fixture turns callbacks into lines of text in a log,
 * which the tests match as a whole, so an extra, lost or reordered callback fails them. Start,
 * Interrupt and End are raised inside the call that sets or clears an animation. Event and
 * Complete come out of Update, as do the callbacks of a switch to a queued entry. Tests clear the
 * log after their preparation so that only the step under test is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/log.h"

namespace {
using namespace engine;

// The durations and event times in MakeData are whole numbers of these frames: Up lasts 30 with
// its hit at 15, and Idle lasts 60. The frame numbers expected after "@" follow from this, so
// changing a duration here or there moves them.
constexpr float kFrame = 1.0f / 60.0f;

// The events of Start sit exactly at 0 and at its full length to cover both edges of a cycle, and
// Blink has no length at all.
SkeletonDataPtr MakeData() {
    auto d = std::make_shared<SkeletonData>();
    d->path = "Test/Rabbit";
    auto anim = [&](const char* name, float duration, std::vector<SkeletonEventData> events = {}) {
        SkeletonAnimationData a;
        a.name = name;
        a.duration = duration;
        a.events = std::move(events);
        d->animations.push_back(a);
    };
    anim("Idle", 1.0f);
    anim("Up", 0.5f, {{"hit", 0.25f, 0, 0, ""}});
    anim("Start", 1.0f, {{"begin", 0, 0, 0, ""}, {"end", 1.0f, 0, 0, ""}});
    anim("Down", 0.5f);
    anim("Blink", 0);
    return d;
}

// Records every callback of the state as "<kind> <animation>", with the current animation of the
// entry's track at that moment when asked.
class AnimationStateTest : public ::testing::Test {
protected:
    // These listeners are added before those of a test body, so a line is logged before a test's
    // own listener reacts to the same callback. They live on the state and are lost after
    // state.Reset().
    void SetUp() override {
        state.onStart.Add([this](TrackEntry& e) { Note("Start", e); });
        state.onInterrupt.Add([this](TrackEntry& e) { Note("Interrupt", e); });
        state.onEnd.Add([this](TrackEntry& e) { Note("End", e); });
        state.onComplete.Add([this](TrackEntry& e) { Note("Complete", e); });
        state.onEvent.Add([this](TrackEntry& e, const SkeletonEventData& ev) { Note("Event:" + ev.name, e); });
    }
    // The flags and the current animation are read at the moment of the callback, not when the log
    // is compared. A test must therefore set withCurrent or withStep before the call whose lines
    // should carry them.
    void Note(const std::string& kind, TrackEntry& e) {
        std::string line = kind + " " + e.animationName();
        if (withCurrent) line += " (current " + state.CurrentAnimationName(e.trackIndex()) + ")";
        if (withStep) line += " @" + std::to_string(step);
        log.push_back(line);
    }
    // Frames of 1/60 s, counted from 1.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the update, so callbacks of the first update read @1 and those raised
            // by a SetAnimation before any frame read @0.
            ++step;
            state.Update(kFrame);
        }
    }

    AnimationState state{MakeData()};
    std::vector<std::string> log;
    bool withCurrent = false;
    bool withStep = false;
    int step = 0;
};

// Sixty frames are twice the length of Up. The entry stays current after its Complete at frame 30,
// with its animation time held at 0.5, and there is no End because nothing replaced or cleared it.
TEST_F(AnimationStateTest, NonLoopingEntryCompletesOnceOnTheFrameItReachesItsEndAndDoesNotEnd) {
    withStep = true;
    TrackEntryPtr up = state.SetAnimation(0, "Up", false);
    ASSERT_NE(up, nullptr);
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"Start Up @0", "Event:hit Up @15", "Complete Up @30"}));
    EXPECT_EQ(state.CurrentAnimationName(0), "Up");  // holds its last pose
    EXPECT_TRUE(up->isComplete());
    EXPECT_FLOAT_EQ(up->animationTime(), 0.5f);
    EXPECT_FALSE(up->ended());
}

TEST_F(AnimationStateTest, LoopingEntryCompletesAtTheEndOfEveryCycle) {
    withStep = true;
    state.SetAnimation(0, "Idle", true);
    Frames(180);
    EXPECT_EQ(log, (std::vector<std::string>{"Start Idle @0", "Complete Idle @60", "Complete Idle @120", "Complete Idle @180"}));
}

// The 0 s event first comes with frame 1, since SetAnimation raises only Start. Frame 60 reaches
// 1.0 s and raises the end event, then Complete, then the 0 s event of the next cycle, all in one
// update. Frame 61 shows that this event is not raised a second time.
TEST_F(AnimationStateTest, EventsOfACycleFireBeforeItsCompleteAndTimeZeroEventsAgainAtTheWrap) {
    withStep = true;
    state.SetAnimation(0, "Start", true);
    Frames(61);
    EXPECT_EQ(log, (std::vector<std::string>{"Start Start @0", "Event:begin Start @1", "Event:end Start @60",
                                             "Complete Start @60", "Event:begin Start @60"}));
}

TEST_F(AnimationStateTest, ReplacementInterruptsAndEndsTheOldEntryWithTheNewOneAlreadyCurrent) {
    withCurrent = true;
    TrackEntryPtr idle = state.SetAnimation(0, "Idle", true);
    std::vector<std::string> entryLog;
    // A listener on the entry itself must see the same picture as the one on the state: the track
    // already reports Down while Idle is ending.
    idle->onEnd.Add([&](TrackEntry& e) { entryLog.push_back("idle entry ended, current " + state.CurrentAnimationName(e.trackIndex())); });
    Frames(10);
    log.clear();
    state.SetAnimation(0, "Down", false);
    // The rabbit's rule "an entry ends while Down is current" holds at the start of Down.
    EXPECT_EQ(log, (std::vector<std::string>{"Interrupt Idle (current Down)", "End Idle (current Down)", "Start Down (current Down)"}));
    EXPECT_EQ(entryLog, (std::vector<std::string>{"idle entry ended, current Down"}));
    EXPECT_TRUE(idle->ended());
    log.clear();
    Frames(60);  // Down completes but never ends by itself
    EXPECT_EQ(log, (std::vector<std::string>{"Complete Down (current Down)"}));
}

TEST_F(AnimationStateTest, SettingTheSameAnimationAgainEndsTheFirstEntry) {
    // A re-initialised skeleton sets its starting animation; setting it again ends that entry.
    state.Reset();
    // Holding the pointer keeps the first entry alive, so its address cannot be reused by the
    // second and the comparison in the listener stays reliable.
    TrackEntryPtr first = state.SetAnimation(0, "Up", false);
    int ends = 0;
    // Added after Reset, which would have dropped it. Both entries play Up, so only the address
    // tells which one ended.
    state.onEnd.Add([&](TrackEntry& e) {
        if (&e == first.get()) ++ends;
    });
    TrackEntryPtr second = state.SetAnimation(0, "Up", false);
    EXPECT_EQ(ends, 1);
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(second->trackTime(), 0);
}

// Cleared entries get End without Interrupt, because nothing takes their place, and track 0 comes
// before track 1. The queued Up never started, so it gets no callback and does not count as ended,
// and two more seconds of updates do not bring it in.
TEST_F(AnimationStateTest, ClearingEndsTheCurrentEntryAndDropsQueuedOnesSilently) {
    state.SetAnimation(0, "Idle", true);
    TrackEntryPtr queued = state.AddAnimation(0, "Up", false, 0);
    state.SetAnimation(1, "Down", false);
    log.clear();
    state.ClearTracks();
    EXPECT_EQ(log, (std::vector<std::string>{"End Idle", "End Down"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.CurrentAnimationName(1), "");
    Frames(120);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(queued->ended());
    EXPECT_FALSE(queued->isCurrent());
}

TEST_F(AnimationStateTest, QueuedEntryTakesOverOnTheFrameThePreviousOneCompletes) {
    withCurrent = true;
    withStep = true;
    state.SetAnimation(0, "Up", false);
    TrackEntryPtr idle = state.AddAnimation(0, "Idle", true, 0);
    // A delay of 0 is turned into a start time when the entry is queued: the end of Up, at 0.5 s
    // on the time of the previous entry.
    EXPECT_FLOAT_EQ(idle->delay(), 0.5f);
    Frames(31);
    EXPECT_EQ(log, (std::vector<std::string>{"Start Up (current Up) @0", "Event:hit Up (current Up) @15",
                                             "Complete Up (current Up) @30", "Interrupt Up (current Idle) @30",
                                             "End Up (current Idle) @30", "Start Idle (current Idle) @30"}));
    // The rest of frame 30 (none: it ended exactly there) and frame 31 went to Idle.
    EXPECT_NEAR(idle->trackTime(), kFrame, 1e-5);
}

// The updates add up to 0.7 s and Up uses 0.5 s of it, so Idle must already stand at 0.2 s.
// Starting it at 0 would make chained animations lag by up to one update at each switch.
TEST_F(AnimationStateTest, QueuedEntryGetsTheTimeLeftOverInTheSwitchingUpdate) {
    state.SetAnimation(0, "Up", false);
    TrackEntryPtr idle = state.AddAnimation(0, "Idle", true, 0);
    state.Update(0.4f);
    state.Update(0.3f);  // Up ends 0.1 s into this update
    EXPECT_EQ(state.CurrentAnimationName(0), "Idle");
    EXPECT_NEAR(idle->trackTime(), 0.2f, 1e-5);
}

// A positive delay counts from the start of the previous entry. Zero or less counts from its end,
// or for a loop from the end of the running cycle: Up with -0.2 gives 0.5 - 0.2 = 0.3, and Idle
// queued at 1.3 s with 0 gives 2.0.
struct DelayCase {
    const char* label;
    const char* first;
    bool firstLoops;
    float playedBeforeQueueing;
    float delay;
    float startsAt;  // seconds after the first entry started
};

class AddAnimationDelayTest : public AnimationStateTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(AddAnimationDelayTest, StartsWhenTheDelaySays) {
    const DelayCase& c = GetParam();
    TrackEntryPtr first = state.SetAnimation(0, c.first, c.firstLoops);
    state.Update(c.playedBeforeQueueing);
    TrackEntryPtr next = state.AddAnimation(0, "Down", false, c.delay);
    ASSERT_NE(next, nullptr);
    double t = c.playedBeforeQueueing;
    int guard = 0;
    // The guard ends the loop after about 16 s of played time, so an entry that never takes over
    // fails the checks below instead of hanging the run.
    while (!next->isCurrent() && ++guard < 1000) {
        state.Update(kFrame);
        t += kFrame;
    }
    // It takes over inside the update that reaches the switch point, and the old entry stops there.
    EXPECT_GE(t + 1e-5, c.startsAt) << c.label;
    EXPECT_LT(t, c.startsAt + kFrame + 1e-5) << c.label;
    // The track time of the old entry is not cut at the animation's length: in the last case Up is
    // 0.5 s long but stops at 0.8 s, where the next entry was queued.
    EXPECT_NEAR(first->trackTime(), c.startsAt, 1e-4) << c.label;
}

// The tests are named by index because the labels contain spaces and punctuation, which GoogleTest
// does not accept in a test name. The label appears in the failure message instead.
INSTANTIATE_TEST_SUITE_P(Cases, AddAnimationDelayTest,
                         ::testing::Values(DelayCase{"after a non-looping entry", "Up", false, 0.1f, 0, 0.5f},
                                           DelayCase{"earlier by a negative delay", "Up", false, 0.1f, -0.2f, 0.3f},
                                           DelayCase{"positive delay counts from the previous start", "Idle", true, 0.1f, 0.25f, 0.25f},
                                           DelayCase{"after the running cycle of a loop", "Idle", true, 1.3f, 0, 2.0f},
                                           DelayCase{"after a finished non-looping entry: next update", "Up", false, 0.8f, 0, 0.8f}),
                         [](const ::testing::TestParamInfo<DelayCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(AnimationStateTest, DelayOnAnEmptyTrackHoldsTheEntryAtItsStart) {
    TrackEntryPtr up = state.AddAnimation(0, "Up", false, 0.2f);
    EXPECT_TRUE(up->isCurrent());
    state.Update(0.1f);
    EXPECT_FLOAT_EQ(up->trackTime(), 0);
    state.Update(0.15f);
    EXPECT_NEAR(up->trackTime(), 0.05f, 1e-6);
}

TEST_F(AnimationStateTest, CallbacksMaySetAnimationsAndSeeTheirEffectsInOrder) {
    withCurrent = true;
    // Replaces the entry from within its own Complete. The lines of the switch must follow
    // Complete, and the update must cope with the track changing under it.
    state.onComplete.Add([this](TrackEntry& e) {
        if (e.animationName() == "Up") state.SetAnimation(0, "Idle", true);
    });
    state.SetAnimation(0, "Up", false);
    log.clear();
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"Event:hit Up (current Up)", "Complete Up (current Up)", "Interrupt Up (current Idle)",
                                             "End Up (current Idle)", "Start Idle (current Idle)"}));
}

TEST_F(AnimationStateTest, UnknownAnimationOrTrackChangesNothing) {
    state.SetAnimation(0, "Idle", true);
    log.clear();
    EXPECT_EQ(state.SetAnimation(0, "Dance", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Dance", true), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "Idle", true), nullptr);
    // kMaxTracks is the first index past the valid range, as -1 is the last one before it.
    EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "Idle", true), nullptr);
    EXPECT_TRUE(Log::Contains("Dance"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.CurrentAnimationName(0), "Idle");
    // A state built without skeleton data knows no animations, so even a name that is valid
    // elsewhere gives null.
    AnimationState empty;
    EXPECT_EQ(empty.SetAnimation(0, "Idle", true), nullptr);
}

// Complete comes from the first update, not from SetAnimation, and the other two frames do not
// repeat it although the time is still at or past the end.
TEST_F(AnimationStateTest, ZeroLengthAnimationCompletesOnItsFirstUpdate) {
    state.SetAnimation(0, "Blink", false);
    log.clear();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Complete Blink"}));
}

// Idle runs at 2 x 0.5 = 1, so it still needs 60 frames. Up runs at 2 x 1.5 = 3 and covers 0.05 s
// a frame, which puts its hit at frame 5.
TEST_F(AnimationStateTest, TimeScalesMultiply) {
    withStep = true;
    state.timeScale = 2;
    TrackEntryPtr idle = state.SetAnimation(0, "Idle", true);
    idle->timeScale = 0.5f;
    state.SetAnimation(1, "Up", false)->timeScale = 1.5f;  // 0.5 s at 3x: 10 frames
    log.clear();
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"Event:hit Up @5", "Complete Up @10", "Complete Idle @60"}));
}

// One update of 3.5 s crosses the ends at 1, 2 and 3 s, and each raises its own Complete; the
// remaining 0.5 s is the position in the fourth cycle.
TEST_F(AnimationStateTest, ALargeStepCompletesEveryCycleItCrosses) {
    state.SetAnimation(0, "Idle", true);
    log.clear();
    state.Update(3.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"Complete Idle", "Complete Idle", "Complete Idle"}));
    EXPECT_NEAR(state.GetCurrent(0)->animationTime(), 0.5f, 1e-5);
}

// Unlike ClearTracks, Reset raises no End. It also puts timeScale back to 1 and removes the
// listeners, so code that still needs callbacks must add them again.
TEST_F(AnimationStateTest, ResetDropsEverythingWithoutCallbacks) {
    state.SetAnimation(0, "Idle", true);
    state.timeScale = 3;
    log.clear();
    state.Reset();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(state.timeScale, 1);
    state.SetAnimation(0, "Up", false);  // the old listeners are gone too
    EXPECT_TRUE(log.empty());
}

// Start is already over when SetAnimation returns, so listeners added to the returned entry cannot
// receive it. The later callbacks do reach them, and End comes only when Idle replaces Up after
// frame 40.
TEST_F(AnimationStateTest, EntryListenersAddedAfterSetAnimationGetCompleteAndEnd) {
    TrackEntryPtr up = state.SetAnimation(0, "Up", false);
    std::vector<std::string> got;
    up->onComplete.Add([&](TrackEntry&) { got.push_back("complete"); });
    up->onEnd.Add([&](TrackEntry&) { got.push_back("end"); });
    up->onEvent.Add([&](TrackEntry&, const SkeletonEventData& ev) { got.push_back(ev.name); });
    Frames(40);
    state.SetAnimation(0, "Idle", true);
    EXPECT_EQ(got, (std::vector<std::string>{"hit", "complete", "end"}));
}

}  // namespace
