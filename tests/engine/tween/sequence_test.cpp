/*
 * Drives sequences of tweens, intervals and callbacks frame by frame and checks when each step
 * lands. Tweens write to plain floats of the fixture, and callbacks log their name with the frame
 * number, so order and timing are compared in one list. Step advances frames of 1/60 s, while
 * Ticks picks its own frame length to make leftovers large. The later tests turn to control:
 * loops, pausing, completing, killing, dying targets, and the changes a sequence refuses once it
 * runs.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

class SequenceTest : public bistro_test::HeadlessFixture {
protected:
    float x = 0, y = 0, z = 0;
    std::vector<std::string> events;

    // Linear easing keeps expected values proportional to time. The tween holds the bare pointer,
    // so p has to outlive it; the fixture's floats do.
    Tween Lin(float* p, float end, float duration) {
        return To([p] { return *p; }, [p](float val) { *p = val; }, end, duration).SetEase(Ease::Linear);
    }
    // Records "name@frame" when called.
    std::function<void()> Mark(std::string name) {
        // The frame number is read when the callback runs, not when it is made.
        return [this, name] { events.push_back(fmt::format("{}@{}", name, Time::frameCount())); };
    }
    void Ticks(float dt, int n) {
        for (int i = 0; i < n; ++i) app().Tick(dt);
    }
};

TEST_F(SequenceTest, NextStepGetsTheLeftoverTime) {
    Sequence s = Sequence::Create();
    s.Append(Lin(&x, 1, 0.25f)).Append(Lin(&y, 1, 0.25f));
    int done = 0;
    s.OnComplete([&] { ++done; });
    Ticks(0.1f, 3);
    // 0.3 s have passed: x used 0.25 and the remaining 0.05 went to y, a fifth of its 0.25 s.
    EXPECT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 0.2f, 1e-5f);
    Ticks(0.1f, 1);
    EXPECT_EQ(done, 0);
    // The fifth tick reaches 0.5 s, the sum of both steps, and must finish there in spite of float
    // rounding.
    Ticks(0.1f, 1);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChainOfShortStepsKeepsItsSumAtSixtyFrames) {
    // 0.5 s + 0.1 s: done on frame 36, not later.
    Sequence s = Sequence::Create();
    s.Append(Lin(&x, 1, 0.5f)).Append(Lin(&y, 1, 0.1f)).OnComplete(Mark("done"));
    // Building a sequence takes no frame, so counting starts here.
    const int start = Time::frameCount();
    Step(36);
    EXPECT_EQ(events, std::vector<std::string>{fmt::format("done@{}", start + 36)});
}

TEST_F(SequenceTest, JoinInsertIntervalsAndCallbacksLandWhereTheySay) {
    Sequence s = Sequence::Create();
    s.PrependInterval(0.1f);  // an empty sequence: 0.1 s of nothing first
    s.Append(Lin(&x, 1, 0.2f).OnComplete(Mark("x")));
    // Join starts y together with x, the step appended last, and not after it.
    s.Join(Lin(&y, 1, 0.1f).OnComplete(Mark("y")));
    s.AppendInterval(0.1f);
    s.AppendCallback(Mark("append-cb"));
    // Insert takes a time from the start of the sequence and leaves the steps already there where
    // they are.
    s.Insert(0, Lin(&z, 1, 0.05f).OnComplete(Mark("z")));
    s.InsertCallback(0.15f, Mark("insert-cb"));
    // Shifts the inserted steps as well: z ended at 0.05 s and now ends at 0.15 s, which is frame
    // 9.
    s.PrependInterval(0.1f);  // everything 0.1 s later
    s.OnComplete(Mark("seq"));
    // 0.1 s in front, 0.1 s prepended earlier, 0.2 s of x and 0.1 s of interval; y, z and the
    // callbacks overlap these and add nothing.
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-6f);
    const int f0 = Time::frameCount();
    Step(40);
    auto at = [&](const char* n, int frames) { return fmt::format("{}@{}", n, f0 + frames); };
    // Both last entries fall on frame 30, where the callback at the very end must run before the
    // sequence completes.
    EXPECT_EQ(events, (std::vector<std::string>{at("z", 9), at("insert-cb", 15), at("y", 18), at("x", 24),
                                                at("append-cb", 30), at("seq", 30)}));
}

TEST_F(SequenceTest, ZeroLengthStepsSetAtOnceAndPassTheWholeFrameOn) {
    x = 5;
    Sequence s = Sequence::Create();
    s.AppendCallback(Mark("first"));
    s.Append(Lin(&x, 0, 0));  // "set 0 at once"
    s.Append(Lin(&x, 1, 0.1f));
    const int f0 = Time::frameCount();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{fmt::format("first@{}", f0 + 1)});
    // One frame is a sixth of 0.1 s. The value also shows that the last tween read its start after
    // the zero-length step had set 0; starting from 5 it would be near 4.33.
    EXPECT_NEAR(x, 1.0f / 6, 1e-5f);
    Sequence only = Sequence::Create();
    only.AppendCallback(Mark("a")).Append(Lin(&y, 3, 0)).AppendCallback(Mark("b"));
    Step();
    EXPECT_EQ(y, 3.0f);
    // "first" from before, then "a" and "b": a sequence with no length runs its steps and finishes
    // within a single frame.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(only.IsActive());
}

TEST_F(SequenceTest, NestedSequencesRunInsideTheirParent) {
    Sequence inner = Sequence::Create();
    inner.Append(Lin(&x, 1, 0.1f).OnComplete(Mark("x"))).Append(Lin(&y, 1, 0.1f).OnComplete(Mark("y")));
    inner.OnComplete(Mark("inner"));
    Sequence outer = Sequence::Create();
    // The inner sequence takes up its full 0.2 s as one step, so z starts at frame 12 and ends at
    // 18.
    outer.Append(inner).Append(Lin(&z, 1, 0.1f).OnComplete(Mark("z"))).OnComplete(Mark("outer"));
    const int f0 = Time::frameCount();
    Step(20);
    auto at = [&](const char* n, int frames) { return fmt::format("{}@{}", n, f0 + frames); };
    // On a shared frame the step reports before the sequence that holds it: y before inner, z
    // before outer.
    EXPECT_EQ(events,
              (std::vector<std::string>{at("x", 6), at("y", 12), at("inner", 12), at("z", 18), at("outer", 18)}));
    EXPECT_FALSE(inner.IsActive());
}

struct SeqLoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at0_15s;  // x 0.15 s in (a second loop, half way)
    float end;
};

// The fixture is already a gtest class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SequenceLoopTest : public SequenceTest, public ::testing::WithParamInterface<SeqLoopCase> {};

TEST_P(SequenceLoopTest, LoopsReplayTheSteps) {
    const SeqLoopCase& c = GetParam();
    int steps = 0, cbs = 0;
    Sequence s = Sequence::Create();
    s.AppendCallback([&] { ++cbs; }).Append(Lin(&x, 1, 0.1f));
    s.SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    // Nine frames are 0.15 s: one loop of 0.1 s and half of the next. Restart is half way up there
    // and yoyo half way down, so both read 0.5.
    Step(9);
    EXPECT_NEAR(x, c.at0_15s, 1e-5f);
    // Together with the nine frames above this runs past the last loop, and the counts below show
    // that nothing repeats afterwards.
    Step(6 * c.loops);
    EXPECT_EQ(x, c.end);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(cbs, c.loops);  // once per loop (a yoyo return crosses it on arriving back at 0)
    EXPECT_FALSE(s.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Loops, SequenceLoopTest,
                         ::testing::Values(SeqLoopCase{"restart_3", 3, LoopType::Restart, 0.5f, 1},
                                           SeqLoopCase{"yoyo_2", 2, LoopType::Yoyo, 0.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, EndlessPausedSequenceStartsOnPlayAndPausesInPlace) {
    SceneObject* machine = Make("machine");
    Sequence pulse = Sequence::Create();
    pulse.Append(ScaleTo(machine->transform(), 1.3f, 0.1f).SetEase(Ease::Linear))
        .Append(ScaleTo(machine->transform(), 1.0f, 0.1f).SetEase(Ease::Linear));
    // Paused before its first frame, the sequence must leave the scale alone.
    pulse.SetTarget(machine).SetLoops(-1).Pause();
    Step(10);
    EXPECT_EQ(machine->transform().localScale().x, 1.0f);
    pulse.Play();
    // A loop is 12 frames, so 15 frames leave 3 of the 6 that lead from 1.0 to 1.3.
    Step(15);  // second loop, half way up
    EXPECT_NEAR(machine->transform().localScale().x, 1.15f, 1e-5f);
    pulse.Pause();
    Step(10);
    EXPECT_NEAR(machine->transform().localScale().x, 1.15f, 1e-5f);
    pulse.Play();
    // Three more frames reach the peak only if the ten paused ones added no time.
    Step(3);
    EXPECT_NEAR(machine->transform().localScale().x, 1.3f, 1e-5f);
    // The sequence counts as one; its two scale steps aren't counted beside it.
    EXPECT_EQ(KillTweensOf(machine), 1);
}

TEST_F(SequenceTest, CompleteJumpsToTheEndRunningWhatItCrosses) {
    Sequence s = Sequence::Create();
    s.Append(Lin(&x, 1, 0.2f)).AppendCallback(Mark("mid")).Append(Lin(&y, 2, 0.2f)).OnComplete(Mark("end"));
    Step(3);
    // Called a quarter of the way through x: x and y take their end values, and "mid" and "end"
    // both run within the call.
    s.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsStepsAndStepsCannotBeDrivenAlone) {
    Tween step = Lin(&x, 1, 1);
    Sequence s = Sequence::Create();
    s.Append(step);
    Step(3);
    // If Kill or Pause had taken hold, x would stay at 0.05; six frames of a one-second step give
    // 0.1.
    step.Kill();  // driven by its sequence: ignored
    step.Pause();
    Step(3);
    EXPECT_NEAR(x, 0.1f, 1e-5f);
    EXPECT_TRUE(step.IsActive());
    // Ends the step where it stands, with no jump to its end value.
    s.Kill();
    EXPECT_FALSE(step.IsActive());
    Step(3);
    EXPECT_NEAR(x, 0.1f, 1e-5f);
}

TEST_F(SequenceTest, StepWhoseTargetDiesIsDroppedAndTheRestGoesOn) {
    SceneObject* doomed = Make("doomed");
    SceneObject* kept = Make("kept");
    int doomedSets = 0, doomedCallbacks = 0;
    // The setter and callbacks touch only counters, so a call after the object's death would show
    // up as a number.
    Tween doomedStep = To([] { return 0.0f; }, [&](float) { ++doomedSets; }, 1.0f, 0.1f)
                           .SetTarget(doomed)
                           .OnComplete([&] { ++doomedCallbacks; })
                           .OnUpdate([&] { ++doomedCallbacks; });
    Sequence s = Sequence::Create();
    s.Append(doomedStep).Join(MoveTo(kept->transform(), {2, 0, 0}, 0.1f));
    s.Append(Lin(&x, 1, 0.1f)).OnComplete(Mark("done"));
    Step(3);
    const int setsBefore = doomedSets, callbacksBefore = doomedCallbacks;
    // The death falls half way through the first stage. The joined move keeps its timing, so the
    // twelve frames in total still finish both stages of 0.1 s.
    DestroyImmediate(doomed);
    Step(9);
    EXPECT_EQ(doomedSets, setsBefore);
    EXPECT_EQ(doomedCallbacks, callbacksBefore);
    EXPECT_FALSE(doomedStep.IsActive());
    EXPECT_EQ(kept->transform().position(), Vec3(2, 0, 0));
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SequenceTest, SequenceDiesWithItsOwnTarget) {
    SceneObject* owner = Make("owner");
    Sequence s = Sequence::Create();
    s.Append(Lin(&x, 1, 0.2f)).AppendCallback(Mark("cb")).OnComplete(Mark("done")).OnKill(Mark("kill"));
    s.SetTarget(owner);
    Step(3);
    Destroy(owner);
    Step(20);
    // Not even OnKill runs when the target's death ends the sequence, unlike a direct Kill.
    EXPECT_TRUE(events.empty());
    // x had covered 3 of its 12 frames, 0.25, when the owner was destroyed.
    EXPECT_LT(x, 0.5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsTheRest) {
    Sequence s = Sequence::Create();
    // The kill comes from inside the pass that is running the steps: "c" is due at the same moment
    // and must still be skipped, as must the tween after it.
    s.AppendCallback(Mark("a")).AppendCallback([&] { s.Kill(); }).AppendCallback(Mark("c")).Append(Lin(&x, 1, 0.1f));
    s.OnKill(Mark("kill"));
    Step(10);
    ASSERT_EQ(events.size(), 2u);
    // The frame number after the @ doesn't matter here, so only the name is compared.
    EXPECT_EQ(events[1].substr(0, 4), "kill");
    EXPECT_EQ(x, 0.0f);
}

TEST_F(SequenceTest, BuildingRulesAreEnforced) {
    Sequence s = Sequence::Create();
    s.Append(Lin(&x, 1, 0.1f));
    Tween running = Lin(&y, 1, 1);
    Step(2);
    // A refused step leaves the sequence's length unchanged.
    s.Append(Lin(&z, 1, 0.1f));  // started: refused
    EXPECT_NEAR(s.Duration(), 0.1f, 1e-6f);
    Sequence other = Sequence::Create();
    other.Append(running);  // already runs: refused, keeps running on its own
    other.Append(other);    // itself: refused
    EXPECT_EQ(other.Duration(), 0.0f);
    Step(1);
    // Three frames after its creation y has moved three frames' worth, so the refused Append
    // neither stopped nor reset the tween.
    EXPECT_NEAR(y, 3.0f / 60, 1e-5f);
}

}  // namespace
