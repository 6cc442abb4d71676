/*
 * Tests single tweens from creation to death, one frame of 1/60 s at a time. FloatTo makes a
 * linear tween of a float, Calls counts the callbacks, and StepUntil turns "when does it end" into
 * a frame number. The expected values are therefore frame counts divided by duration: 6 frames of
 * a 0.2 s tween are half way. Tables of cases cover durations, loops, endings and the ways a
 * target can die. The rest covers clocks, changes made during a pass, transform shortcuts and the
 * playback controls.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

// Counts what a tween reports.
struct Calls {
    int start = 0, play = 0, update = 0, step = 0, complete = 0, kill = 0, rewind = 0;
    // The callbacks keep a pointer to this object, so it must stay in place for as long as the
    // tween can report.
    void Watch(Tween& t) {
        t.OnStart([this] { ++start; })
            .OnPlay([this] { ++play; })
            .OnUpdate([this] { ++update; })
            .OnStepComplete([this] { ++step; })
            .OnComplete([this] { ++complete; })
            .OnKill([this] { ++kill; })
            .OnRewind([this] { ++rewind; });
    }
};

// Lets a test run code inside a frame, in the component's Update, rather than between two frames.
struct Runner : Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (auto fn = onUpdate) fn();  // a copy: the hook may replace itself
    }
};

class TweenTest : public bistro_test::HeadlessFixture {
protected:
    float v = 0;
    // Counts writes, because a repeated write of the same value wouldn't show in v.
    int sets = 0;
    // A linear float tween of v.
    Tween FloatTo(float end, float duration, float* target = nullptr) {
        // p is copied into the lambdas; whatever it points at must outlive the tween.
        float* p = target ? target : &v;
        return To([p] { return *p; },
                  [this, p](float x) {
                      *p = x;
                      ++sets;
                  },
                  end, duration)
            .SetEase(Ease::Linear);
    }
    // Steps frames until pred holds (at most limit); answers the number of frames stepped.
    template <class Pred>
    int StepUntil(Pred pred, int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            Step();
            if (pred()) return f;
        }
        // The count starts at 1, so 0 can only mean that the limit was reached, and it fails a
        // comparison with an expected frame.
        return 0;
    }
};

// ---- Ends on time ---------------------------------------------------------------------------

struct EndCase {
    const char* name;
    float duration;
    bool madeInFrame;  // made inside a component's Update instead of between frames
    // For a tween made between frames, the first frame stepped is 1; for one made in Update, the
    // frame it is made in is 0.
    int endsOnFrame;
};

class TweenEndTest : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEndTest, EndsExactlyOnTheFrameThatCrossesItsDuration) {
    const EndCase& c = GetParam();
    Calls calls;
    Tween t;
    auto make = [&] {
        t = FloatTo(10, c.duration);
        calls.Watch(t);
    };
    if (c.madeInFrame) {
        auto* r = Make("runner")->AddComponent<Runner>();
        // Gives the runner one frame with an empty hook, so that the tween is made in the first
        // frame of the loop below.
        Step();
        r->onUpdate = [&make, &t, r] {
            // Makes the tween once and then disarms the hook. Clearing it from inside is possible
            // because Update calls a copy.
            if (!t) make();
            r->onUpdate = nullptr;
        };
    } else {
        make();
    }
    int completedOn = 0;
    // Starting at 0 leaves the frame of creation uncounted. A 0.2 s tween made in Update still
    // ends on frame 12, so that frame gives it no time.
    for (int f = c.madeInFrame ? 0 : 1; f <= 120 && completedOn == 0; ++f) {
        Step();
        if (calls.complete > 0) completedOn = f;
        if (completedOn == 0) {
            // Guards against reaching the end value early and reporting it late.
            EXPECT_LT(v, 10.0f) << "frame " << f;
        }
    }
    EXPECT_EQ(completedOn, c.endsOnFrame);
    EXPECT_EQ(v, 10.0f);
    EXPECT_EQ(calls.complete, 1);
    // With auto-kill left on, completing also kills, and each is reported once.
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(calls.start, 1);
    EXPECT_FALSE(t.IsActive());
}

// 0.21 s is 12.6 frames, so the tween ends on the 13th. A length of zero doesn't finish inside the
// creating call but on the next frame.
INSTANTIATE_TEST_SUITE_P(Durations, TweenEndTest,
                         ::testing::Values(EndCase{"point_two", 0.2f, false, 12},
                                           EndCase{"one_second", 1.0f, false, 60},
                                           EndCase{"a_quarter", 0.25f, false, 15},
                                           EndCase{"between_frames_rounds_up", 0.21f, false, 13},
                                           EndCase{"zero_length_next_frame", 0, false, 1},
                                           EndCase{"made_in_update", 0.2f, true, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    To([this] { return v; }, [this](float x) { v = x; }, 1.0f, 0.2f);
    Step(6);
    // Half of the time gives 0.75 with OutQuad; a linear curve would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-5f);
}

TEST_F(TweenTest, VectorAndColourValuesAndRelativeEnds) {
    Vec2 p{1, 1};
    Color c{1, 1, 1, 1};
    Vec3 q{0, 10, 0};
    auto* owner = Make("owner")->AddComponent<Runner>();
    To([&] { return p; }, [&](Vec2 x) { p = x; }, Vec2(3, -1), 0.2f).SetEase(Ease::Linear);
    To([&] { return c; }, [&](Color x) { c = x; }, Color(1, 1, 1, 0.6f), 0.2f).SetEase(Ease::Linear).SetTarget(owner);
    // Relative means the end is added to the start value: 10 and -4 give 6.
    To([&] { return q; }, [&](Vec3 x) { q = x; }, Vec3(0, -4, 0), 0.2f).SetRelative();
    Step(6);
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.y, 0, 1e-5f);
    EXPECT_NEAR(c.a, 0.8f, 1e-5f);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_TRUE(IsTweening(owner));
    EXPECT_FALSE(IsTweening(owner->sceneObject()));  // the colour targets the component only
    Step(6);
    // Ends are hit exactly, with no rounding left from the interpolation.
    EXPECT_EQ(p, Vec2(3, -1));
    EXPECT_EQ(c, Color(1, 1, 1, 0.6f));
    EXPECT_EQ(q, Vec3(0, 6, 0));
}

// ---- Clocks ---------------------------------------------------------------------------------

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    float scaled = 0, real = 0;
    FloatTo(1, 1, &scaled);
    // SetUpdate(true) puts the tween on unscaled time.
    FloatTo(1, 1, &real).SetUpdate(true);
    Step(30);
    Time::SetTimeScale(0);
    Step(15);
    // The scaled tween saw 30 of the 45 frames, the other one all of them: 0.5 and 0.75.
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);
    EXPECT_NEAR(real, 0.75f, 1e-5f);
}

TEST_F(TweenTest, UpdateModeSwitchesOnARunningTweenBothWays) {
    Tween t = FloatTo(1, 1);
    Step(30);
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    // The switch must not make up for the 30 frozen frames: the value goes on from 0.5 and gains
    // 15 frames.
    t.SetUpdate(true);
    Step(15);
    EXPECT_NEAR(v, 0.75f, 1e-5f);
    t.SetUpdate(false);
    Step(15);
    EXPECT_NEAR(v, 0.75f, 1e-5f);
    Time::SetTimeScale(1);
    // 45 of the 60 frames have been played, so 15 remain.
    EXPECT_EQ(StepUntil([&] { return !t.IsActive(); }), 15);
    EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenTest, OwnTimeScaleMultipliesTheFrameTime) {
    Tween t = FloatTo(1, 0.2f).SetTimeScale(2);
    // At double speed 0.2 s take 0.1 s, which is 6 frames.
    EXPECT_EQ(StepUntil([&] { return !t.IsActive(); }), 6);
    Time::SetTimeScale(0.5f);
    Tween u = FloatTo(1, 0.2f).SetTimeScale(2);
    // Both scales multiply: 0.5 times 2 is 1, and the tween takes its usual 12 frames. v already
    // stands at 1, so only the timing is tested.
    EXPECT_EQ(StepUntil([&] { return !u.IsActive(); }), 12);
}

// ---- Loops and delay ------------------------------------------------------------------------

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float afterOneAndAQuarter;  // value 0.25 s in: second loop, a quarter of the way
    float end;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PassesLeftoverIntoTheNextLoopAndEndsOnTheRightValue) {
    const LoopCase& c = GetParam();
    Calls calls;
    Tween t = FloatTo(1, 0.2f).SetLoops(c.loops, c.type);
    calls.Watch(t);
    // 15 frames are one loop of 12 and 3 frames of the next. Restart gives 0.25, yoyo comes back
    // down to 0.75, and incremental builds on the first loop's end for 1.25.
    Step(15);
    EXPECT_NEAR(v, c.afterOneAndAQuarter, 1e-5f);
    EXPECT_EQ(calls.step, 1);
    int frames = 15 + StepUntil([&] { return !t.IsActive(); });
    // The total is an exact multiple of 12, so no time is lost where one loop passes into the
    // next.
    EXPECT_EQ(frames, 12 * c.loops);
    EXPECT_EQ(v, c.end);
    EXPECT_EQ(calls.step, c.loops);
    EXPECT_EQ(calls.complete, 1);
}

// A yoyo ends at its start after an even number of loops and at its end after an odd one.
// Incremental adds the full distance per loop, so three loops end on 3.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"restart_2", 2, LoopType::Restart, 0.25f, 1},
                                           LoopCase{"yoyo_2_ends_at_start", 2, LoopType::Yoyo, 0.75f, 0},
                                           LoopCase{"yoyo_3_ends_at_end", 3, LoopType::Yoyo, 0.75f, 1},
                                           LoopCase{"incremental_3", 3, LoopType::Incremental, 1.25f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessYoyoNeverCompletesUntilKilled) {
    Calls calls;
    Tween t = FloatTo(1, 0.2f).SetLoops(-1, LoopType::Yoyo);
    calls.Watch(t);
    // Seven whole loops of 12 frames and a quarter of the eighth.
    Step(12 * 7 + 3);
    EXPECT_NEAR(v, 0.75f, 1e-4f);  // eighth loop: on the way back
    EXPECT_EQ(calls.step, 7);
    EXPECT_TRUE(t.IsPlaying());
    // Endless loops make the total length infinite, so code that divides by it or waits for it has
    // to allow for that.
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    t.Kill();
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.kill, 1);
}

TEST_F(TweenTest, DelayComesOnceAndItsLeftoverStartsTheTween) {
    Tween t = FloatTo(1, 0.2f).SetDelay(0.1f).SetLoops(2);
    // Six frames use up the 0.1 s of delay.
    Step(6);
    EXPECT_NEAR(v, 0.0f, 1e-6f);  // the delay is over; only float dust of time is left
    Step(3);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    t.Pause();
    Step(10);
    t.Play();
    // 21 more frames: the second loop follows with no new delay, and a pause adds none.
    EXPECT_EQ(StepUntil([&] { return !t.IsActive(); }), 21);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    v = 0;
    FloatTo(10, 0.1f).SetDelay(0.1f);
    Step(3);
    // The tween then runs from 4 to 10 and is half way at 7; a start value read at creation would
    // give 5.
    v = 4;  // moved by someone else during the delay
    Step(3 + 3);
    EXPECT_NEAR(v, 7.0f, 1e-4f);
}

// ---- Kill and complete ----------------------------------------------------------------------

struct EndingCase {
    const char* name;
    bool autoKill;
    // Called half way through, when v is 5.
    std::function<void(Tween&)> act;
    int completes, kills;
    float value;
    bool active;
};

class TweenEndingTest : public TweenTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TweenEndingTest, CallbacksAndValueAfterTheCall) {
    const EndingCase& c = GetParam();
    Calls calls;
    Tween t = FloatTo(10, 1).SetAutoKill(c.autoKill);
    calls.Watch(t);
    Step(30);
    c.act(t);
    // Extra frames after the call would expose a tween that still moves or reports twice.
    Step(5);
    EXPECT_EQ(calls.complete, c.completes);
    EXPECT_EQ(calls.kill, c.kills);
    EXPECT_NEAR(v, c.value, 1e-5f);
    EXPECT_EQ(t.IsActive(), c.active);
}

// Kill leaves the value at 5 and reports no completion; Kill(true) and Complete both jump to 10.
// With auto-kill off, Complete leaves the tween active. A second Kill on a dead tween does
// nothing, even when it asks for completion.
INSTANTIATE_TEST_SUITE_P(
    Endings, TweenEndingTest,
    ::testing::Values(EndingCase{"kill_stays_put", true, [](Tween& t) { t.Kill(); }, 0, 1, 5, false},
                      EndingCase{"kill_complete_jumps", true, [](Tween& t) { t.Kill(true); }, 1, 1, 10, false},
                      EndingCase{"complete_jumps_and_dies", true, [](Tween& t) { t.Complete(); }, 1, 1, 10, false},
                      EndingCase{"complete_kept_alive", false, [](Tween& t) { t.Complete(); }, 1, 0, 10, true},
                      EndingCase{"kill_twice_once", true, [](Tween& t) { t.Kill(); t.Kill(true); }, 0, 1, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillByTargetAndById) {
    SceneObject* a = Make("a");
    SceneObject* b = Make("b");
    MoveTo(a->transform(), {5, 0, 0}, 1);
    ScaleTo(a->transform(), 2.0f, 1);
    Tween bm = MoveTo(b->transform(), {0, 8, 0}, 1);
    Tween fever = FloatTo(1, 1).SetId("fever");
    Tween seven = FloatTo(1, 1, &v).SetId(7);
    Step(3);
    EXPECT_TRUE(IsTweening(a));
    // The shortcuts were given the transform, yet the object finds both tweens.
    EXPECT_EQ(KillTweensOf(a), 2);
    EXPECT_FALSE(IsTweening(a));
    EXPECT_TRUE(IsTweening(b->transform()));
    // The second argument completes before killing, which puts b at its end position at once.
    EXPECT_EQ(KillTweensOf(b->transform(), true), 1);
    EXPECT_EQ(b->transform().position(), Vec3(0, 8, 0));
    EXPECT_EQ(KillTweensById(std::string("fever")), 1);
    EXPECT_FALSE(fever.IsActive());
    EXPECT_TRUE(seven.IsActive());
    // Ids may be strings or numbers, and killing "fever" left this one running.
    EXPECT_EQ(KillTweensById(7), 1);
    EXPECT_EQ(KillTweensById(std::string("nobody")), 0);
    EXPECT_EQ(app().tweens().ActiveCount(), 0u);
}

// ---- Life with the target -------------------------------------------------------------------

struct DeathCase {
    const char* name;
    // True links the tween to a component, whose destruction must end it although the object lives
    // on.
    bool linkToComponent;
    // Destroys the target; may arm the runner to do it inside the next frame.
    std::function<void(SceneObject* target, Runner* runner)> destroy;
};

class TweenTargetDeathTest : public TweenTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(TweenTargetDeathTest, TweenDiesSilentlyWithItsTarget) {
    const DeathCase& c = GetParam();
    SceneObject* parent = Make("parent");
    SceneObject* obj = Make("obj", parent);
    auto* runner = Make("runner")->AddComponent<Runner>();
    auto* comp = obj->AddComponent<Runner>();
    Calls calls;
    // Three loops of a second need 180 frames. The test steps only 70, so the tween can't have
    // ended by itself.
    Tween t = FloatTo(1, 1).SetLoops(3);
    // The cast gives both branches a common type, which the conditional operator needs.
    t.SetTarget(c.linkToComponent ? static_cast<Object*>(comp) : obj);
    calls.Watch(t);
    Step(10);
    // Taken before the destruction: even the first frame after it may not write or report once
    // more.
    const int setsBefore = sets;
    const int updatesBefore = calls.update;
    c.destroy(obj, runner);
    Step(60);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(calls.update, updatesBefore);
    EXPECT_EQ(calls.complete, 0);
    // Death with the target skips OnKill too, so clean-up that must run in that case can't rely on
    // it.
    EXPECT_EQ(calls.kill, 0);
    EXPECT_EQ(app().tweens().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, TweenTargetDeathTest,
    ::testing::Values(DeathCase{"destroyed_at_once", false, [](SceneObject* o, Runner*) { DestroyImmediate(o); }},
                      DeathCase{"parent_destroyed", false, [](SceneObject* o, Runner*) { Destroy(o->parent()); }},
                      // Marked in step 4 of a frame, swept in step 7: the tween pass in between
                      // must already leave it alone.
                      DeathCase{"marked_during_the_frame", false,
                                [](SceneObject* o, Runner* r) {
                                    r->onUpdate = [r, o] {
                                        Destroy(o);
                                        r->onUpdate = nullptr;
                                    };
                                }},
                      DeathCase{"component_destroyed", true,
                                [](SceneObject* o, Runner*) { Destroy(o->GetComponent<Runner>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DeactivationDoesNotStopATweenUnlessItsLinkSaysSo) {
    SceneObject* obj = Make("obj");
    float kept = 0, paused = 0;
    FloatTo(1, 0.2f, &kept).SetTarget(obj);
    // SetLink with PauseWhileInactive halts the tween while obj is inactive; SetTarget alone does
    // not.
    FloatTo(1, 0.2f, &paused).SetLink(obj, LinkMode::PauseWhileInactive);
    Step(3);
    obj->SetActive(false);
    Step(6);
    // kept went on for 9 of its 12 frames, and paused stopped at 3.
    EXPECT_NEAR(kept, 0.75f, 1e-5f);
    EXPECT_NEAR(paused, 0.25f, 1e-5f);
    obj->SetActive(true);
    Step(3);
    // Goes on from 0.25 with three more frames; the inactive time isn't made up.
    EXPECT_NEAR(paused, 0.5f, 1e-5f);
}

// ---- Changes during a pass ------------------------------------------------------------------

TEST_F(TweenTest, CallbackKillingCreatingAndDestroyingDuringAPassIsSafe) {
    SceneObject* victim = Make("victim");
    float a = 0, b = 0, c = 0, d = -1;
    Calls bCalls, cCalls;
    Tween made;
    Tween tb;
    // tb is captured by reference and gets its value only below, well before this callback runs on
    // frame 6. Creation order matters: ta comes first, so tb and tc are still ahead in the pass
    // when it completes.
    Tween ta = FloatTo(1, 0.1f, &a).OnComplete([&] {
        tb.Kill();
        Destroy(victim);
        made = FloatTo(1, 0.1f, &d);
    });
    tb = FloatTo(1, 1, &b);
    Tween tc = FloatTo(1, 1, &c).SetTarget(victim);
    bCalls.Watch(tb);
    cCalls.Watch(tc);
    Step(5);
    const float bBefore = b, cBefore = c;
    Step();  // ta completes first in the pass; tb and tc come after it in the same pass
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, bBefore);
    EXPECT_EQ(c, cBefore);
    // tb was killed by a call and reports it; tc lost its target and stays silent.
    EXPECT_EQ(bCalls.kill, 1);
    EXPECT_EQ(cCalls.kill, 0);
    EXPECT_FALSE(tc.IsActive());
    ASSERT_TRUE(made.IsActive());
    EXPECT_EQ(d, -1.0f);  // made during the pass: not touched until the next one
    Step();
    // The first frame of 6 covers a sixth of the way from -1 to 1.
    EXPECT_NEAR(d, -1.0f + 2.0f / 6, 1e-5f);
}

TEST_F(TweenTest, CallbackKillingItsOwnTweenStopsItThere) {
    Calls calls;
    Tween t = FloatTo(1, 0.2f);
    calls.Watch(t);
    // Takes the place of the OnUpdate set by Watch, so the hook has to do the counting itself.
    // With both in effect the count would rise by two a frame.
    t.OnUpdate([&] {
        ++calls.update;
        if (calls.update == 3) t.Kill();
    });
    // Long enough for the 12 frames the tween needs, so a kill that failed would show up as a
    // completion.
    Step(20);
    EXPECT_EQ(calls.update, 3);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(calls.complete, 0);
}

TEST_F(TweenTest, ErrorInACallbackStopsOnlyThatTween) {
    Log::SetEcho(LogLevel::Error, false);
    SceneObject* obj = Make("Bubble");
    float other = 0;
    Tween bad = FloatTo(1, 0.2f).SetTarget(obj).OnUpdate([] { throw std::runtime_error("bubble burst"); });
    Tween good = FloatTo(1, 0.2f, &other);
    Step(12);
    EXPECT_FALSE(bad.IsActive());
    // The message must carry the target's name beside the exception's text, so that the failing
    // tween can be found.
    EXPECT_TRUE(Log::Contains("Bubble"));
    EXPECT_TRUE(Log::Contains("bubble burst"));
    // good comes after bad in the pass and must still get its full time in the frame where bad
    // throws.
    EXPECT_EQ(other, 1.0f);
}

// ---- Transform shortcuts --------------------------------------------------------------------

TEST_F(TweenTest, AxisTweensWriteOnlyTheirAxis) {
    SceneObject* parent = Make("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    SceneObject* tip = Make("tip", parent);
    tip->transform().SetLocalPosition({1, 2, 3});
    LocalMoveXTo(tip->transform(), 5, 0.2f);
    // The end is relative to the world y of 2, which gives -2.
    MoveYTo(tip->transform(), -4, 0.1f).SetRelative();  // world y down by 4
    ScaleXTo(tip->transform(), 1.8f, 0.2f);
    // Two tweens move one transform at the same time. If either wrote the whole position, it would
    // undo the other's axis.
    Step(12);
    EXPECT_FLOAT_EQ(tip->transform().localPosition().x, 5);
    EXPECT_FLOAT_EQ(tip->transform().position().y, -2);
    EXPECT_FLOAT_EQ(tip->transform().localPosition().z, 3);
    EXPECT_EQ(tip->transform().localScale(), Vec3(1.8f, 1, 1));
}

TEST_F(TweenTest, WorldAndLocalMovesAndScales) {
    SceneObject* parent = Make("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    SceneObject* child = Make("child", parent);
    MoveTo(child->transform(), {14, 6, 0}, 0.1f);
    Step(6);
    // The parent sits at x 10 with scale 2: (14 - 10) / 2 is 2 and 6 / 2 is 3.
    EXPECT_EQ(child->transform().localPosition(), Vec3(2, 3, 0));
    LocalMoveTo(child->transform(), {0, 1, 0}, 0.1f);
    ScaleTo(child->transform(), Vec3(1, 1, 0), 0.1f);
    MoveXTo(parent->transform(), 0, 0.1f);
    Step(6);
    // The parent has moved to x 0 while the child's local y went to 1, which its scale doubles to
    // 2.
    EXPECT_EQ(child->transform().position(), Vec3(0, 2, 0));
    EXPECT_EQ(child->transform().localScale(), Vec3(1, 1, 0));
}

TEST_F(TweenTest, RotationGoesPastAFullTurn) {
    SceneObject* wheel = Make("wheel");
    LocalRotateTo(wheel->transform(), -360, 5).SetEase(Ease::Linear);
    // 150 of 300 frames, half of the turn. The angle isn't wrapped into one turn; otherwise -360
    // would equal 0 and the wheel wouldn't move.
    Step(150);
    EXPECT_NEAR(wheel->transform().localRotation(), -180, 1e-3);
    Step(150);
    EXPECT_EQ(wheel->transform().localRotation(), -360);
    RotateTo(wheel->transform(), 90, 0.1f);
    Step(6);
    EXPECT_EQ(wheel->transform().rotation(), 90);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsWhereItStarted) {
    auto run = [&](uint64_t seed) {
        // Seeding comes before the shake is made, so that each run starts from a known random
        // state.
        Random::Seed(seed);
        SceneObject* o = Make("o");
        o->transform().SetLocalPosition({3, 4, 0});
        ShakePosition(o->transform(), 0.5f, Vec3(2, 1, 0), 10, 90);
        std::vector<Vec3> path;
        for (int i = 0; i < 30; ++i) {
            Step();
            Vec3 p = o->transform().localPosition();
            // The limit holds for each axis by its own strength; the small addition only allows
            // for rounding.
            EXPECT_LE(std::fabs(p.x - 3), 2.0f + 1e-4f);
            EXPECT_LE(std::fabs(p.y - 4), 1.0f + 1e-4f);
            path.push_back(p);
        }
        // The thirtieth frame ends the 0.5 s shake, and the position must return exactly, or
        // repeated shakes would make the object drift.
        EXPECT_EQ(o->transform().localPosition(), Vec3(3, 4, 0));
        EXPECT_FALSE(IsTweening(o));
        return path;
    };
    auto first = run(7);
    EXPECT_EQ(run(7), first);   // the same seed shakes the same way
    EXPECT_NE(run(8), first);
    // Shows that the object really moved; a shake that did nothing would pass the checks above.
    EXPECT_NE(first[5], Vec3(3, 4, 0));
}

TEST_F(TweenTest, EndlessSquashShakeWithoutRandomnessSwingsToStrengthAndBack) {
    SceneObject* o = Make("o");
    Tween t = ShakeScale(o->transform(), 0.5f, Vec3(0.3f, -0.3f, 0), 0, 0).SetLoops(-1);
    // Half of the 0.5 s loop, where the swing is at its full strength: 1 + 0.3 in x and 1 - 0.3 in
    // y.
    Step(15);
    Vec3 s = o->transform().localScale();
    EXPECT_NEAR(s.x, 1.3f, 1e-5f);
    EXPECT_NEAR(s.y, 0.7f, 1e-5f);
    EXPECT_EQ(s.z, 1.0f);
    // One whole loop later the swing is at the same point, so loops add no offset.
    Step(30);
    EXPECT_NEAR(o->transform().localScale().x, 1.3f, 1e-4f);
    // An endless shake has no last loop to finish; completing it puts the scale back to where it
    // began.
    t.Kill(true);
    EXPECT_EQ(o->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, PunchScaleSwingsOutAndSettles) {
    SceneObject* o = Make("o");
    // 0.3 s at 10 swings a second, four legs of 4.5 frames: out to 1.5, back to 2/3 of that on
    // the other side, out again to 1/3, settle at 1.
    PunchScale(o->transform(), Vec3(0.5f, 0.5f, 0.5f), 0.3f, 10, 1);
    Step(4);  // just before the first peak
    EXPECT_NEAR(o->transform().localScale().x, 1.0f + 0.5f * (4.0f / 4.5f), 1e-4f);
    // Makes 18 frames, the full 0.3 s, after which the scale is exact again.
    Step(14);
    EXPECT_EQ(o->transform().localScale(), Vec3(1, 1, 1));
}

// ---- Controls -------------------------------------------------------------------------------

TEST_F(TweenTest, ReusablePausedTweenPlaysForwardAndBackwards) {
    SceneObject* bubble = Make("bubble");
    Calls calls;
    // Auto-kill is off because the tween is played several times; otherwise its first completion
    // would end it.
    Tween t = ScaleTo(bubble->transform(), 1.2f, 0.2f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    calls.Watch(t);
    Step(20);
    EXPECT_EQ(bubble->transform().localScale().x, 1.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.PlayForward();
    // The 20 paused frames count for nothing, so the full 12 are still to come.
    EXPECT_EQ(StepUntil([&] { return t.IsComplete(); }), 12);
    EXPECT_EQ(bubble->transform().localScale().x, 1.2f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.PlayBackwards();
    Step(6);
    EXPECT_NEAR(bubble->transform().localScale().x, 1.1f, 1e-5f);
    // Turning round goes on from the current value: half way is 1.1, and three frames of 12 add
    // 0.05.
    t.PlayForward();  // the exit is called off half way: back out again
    Step(3);
    EXPECT_NEAR(bubble->transform().localScale().x, 1.15f, 1e-5f);
    t.PlayBackwards();
    // Nine frames of progress take nine frames to run back.
    EXPECT_EQ(StepUntil([&] { return !t.IsPlaying(); }), 9);
    EXPECT_EQ(bubble->transform().localScale().x, 1.0f);
    // Only the run that got back to the start counts as a rewind; the return broken off half way
    // doesn't.
    EXPECT_EQ(calls.rewind, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 0);
    t.PlayForward();
    Step(12);
    EXPECT_EQ(bubble->transform().localScale().x, 1.2f);
    EXPECT_EQ(calls.complete, 2);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, PauseRestartRewindGotoAndQueries) {
    Calls calls;
    Tween t = FloatTo(1, 0.5f).SetDelay(0.1f);
    calls.Watch(t);
    // Duration leaves out the delay, and so does Elapsed below: after 12 frames it reads 0.1, not
    // 0.2.
    EXPECT_EQ(t.Duration(), 0.5f);
    EXPECT_EQ(t.Delay(), 0.1f);
    Step(12);  // 0.1 s delay, 0.1 s played
    EXPECT_NEAR(t.Elapsed(), 0.1f, 1e-5f);
    t.TogglePause();
    EXPECT_FALSE(t.IsPlaying());
    Step(10);
    EXPECT_NEAR(v, 0.2f, 1e-5f);
    t.TogglePause();
    Step(6);
    EXPECT_NEAR(v, 0.4f, 1e-5f);
    // The first start and the resume after the pause each report OnPlay.
    EXPECT_EQ(calls.play, 2);
    // Sets the value at once, 0.45 of 0.5 s, and leaves the tween paused.
    t.Goto(0.45f);
    EXPECT_NEAR(v, 0.9f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Rewind();
    EXPECT_EQ(v, 0.0f);
    t.Restart();  // with its delay again
    Step(5);
    EXPECT_EQ(v, 0.0f);
    Step(1);
    EXPECT_NEAR(v, 0.0f, 1e-6f);
    Step(6);
    EXPECT_NEAR(v, 0.2f, 1e-5f);
    // Without the delay the value moves from the first frame: 3 frames of 30 give 0.1.
    t.Restart(false);
    Step(3);
    EXPECT_NEAR(v, 0.1f, 1e-5f);
    // OnStart belongs to the first start alone; the two restarts don't repeat it.
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 0);
    t.Goto(0.5f, true);
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, RestartFromItsOwnCompletionKeepsItAlive) {
    int rounds = 0;
    Tween t = FloatTo(1, 0.1f).SetAutoKill(false);
    t.OnComplete([&] {
        // Restart is called while the tween is still handling its completion, and must win over
        // the finished state. Three rounds of 6 frames end well inside the 60 stepped.
        if (++rounds < 3) t.Restart();
    });
    Step(60);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, EmptyHandlesDoNothing) {
    Tween none;
    EXPECT_FALSE(none);
    // Calls on an empty handle can still be chained, so callers needn't test it first.
    none.SetEase(Ease::InBack).Play().Pause().Goto(1);
    none.Kill(true);
    none.Complete();
    EXPECT_EQ(none.Duration(), 0.0f);
    Tween done = FloatTo(1, 0.1f);
    Tween copy = done;
    Step(6);
    EXPECT_FALSE(done);
    // Copies refer to the same tween, so both turn empty when it completes and is killed.
    EXPECT_FALSE(copy);
    copy.Restart();
    // Restart doesn't bring a dead tween back.
    EXPECT_EQ(app().tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, TimerTweenChangesNothingAndDiesWithItsTarget) {
    SceneObject* o = Make("manager");
    int fired = 0;
    Timer(o, 1).OnComplete([&] { ++fired; });
    Timer(o, 2).OnComplete([&] { fired += 10; });
    // The one-second timer is due on frame 60.
    EXPECT_EQ(StepUntil([&] { return fired > 0; }), 60);
    KillTweensOf(o);
    // Passes frame 120, where the second timer would have raised fired to 11.
    Step(90);
    EXPECT_EQ(fired, 1);
}

}  // namespace
