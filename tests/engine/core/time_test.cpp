/*
 * Checks how frame lengths turn into fixed steps and clock readings. FixedStepTest gives Tick the
 * frame lengths of each StepCase and counts the FixedUpdate calls, while the ClockTest cases read
 * the Time functions inside and outside component hooks. Each case puts its settings on the app's
 * clock before it runs the frames it measures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/time/time.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

class FixedCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// One run of equal frames. frameSeconds is the real length before clamping and scaling, and
// expectedSteps is the total over the run, not per frame.
struct StepCase {
    const char* name;
    float frameSeconds;
    float timeScale;
    float fixedStep;
    int frames;
    int expectedSteps;
};

class FixedStepTest : public bistro_test::HeadlessFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, StepsPerRunOfFrames) {
    const StepCase& c = GetParam();
    app().clock().fixedDeltaTime = c.fixedStep;
    app().clock().timeScale = c.timeScale;
    auto* counter = Make("o")->AddComponent<FixedCounter>();
    Step();  // Start runs; FixedUpdate only reaches started components
    counter->steps = 0;
    for (int i = 0; i < c.frames; ++i) app().Tick(c.frameSeconds);
    EXPECT_EQ(counter->steps, c.expectedSteps);
}

// At double speed, 30 frames of 1/60 s count as 1 s, hence 60 steps. The capped case gives 3
// frames of 8 steps, hence 24. Case names become part of the test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepTest,
    ::testing::Values(
        StepCase{"one_per_frame_at_60fps", 1.0f / 60, 1, 1.0f / 60, 600, 600},
        StepCase{"two_per_frame_at_30fps", 1.0f / 30, 1, 1.0f / 60, 30, 60},
        StepCase{"none_at_time_scale_0", 1.0f / 60, 0, 1.0f / 60, 120, 0},
        StepCase{"double_speed", 1.0f / 60, 2, 1.0f / 60, 30, 60},
        StepCase{"half_speed", 1.0f / 60, 0.5f, 1.0f / 60, 60, 30},
        // A 0.5 s frame counts 0.1 s: six steps, not thirty.
        StepCase{"long_frame_clamped", 0.5f, 1, 1.0f / 60, 1, 6},
        // A stall counts nothing at all.
        StepCase{"stall_counts_zero", 3.0f, 1, 1.0f / 60, 1, 0},
        // 0.1 s of 0.005 s steps wants 20 but the cap is 8, and the backlog is dropped.
        StepCase{"capped_at_eight", 0.1f, 1, 0.005f, 3, 24}),
    [](const auto& info) { return std::string(info.param.name); });

using ClockTest = bistro_test::HeadlessFixture;

TEST_F(ClockTest, FrameCountStartsAtZeroAndIsSharedDuringAFrame) {
    struct Reads : Component {
        std::vector<int> seen;
        void Update() override { seen.push_back(Time::frameCount()); }
    };
    auto* a = Make("a")->AddComponent<Reads>();
    auto* b = Make("b")->AddComponent<Reads>();
    Step(3);
    EXPECT_EQ(a->seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(b->seen, a->seen);
}

TEST_F(ClockTest, ScaledTimeStandsStillAtTimeScaleZeroWhileUnscaledRuns) {
    Step(60);
    float scaled = Time::time();
    float unscaled = Time::unscaledTime();
    Time::SetTimeScale(0);
    // Sixty frames of 1/60 s, hence the 1 second added to the unscaled clock below.
    Step(60);
    EXPECT_FLOAT_EQ(Time::time(), scaled);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), unscaled + 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(Time::PauseProofStep(), 1.0f / 60);
}

TEST_F(ClockTest, DeltaTimeInsideAPhysicsStepIsTheFixedStep) {
    struct ReadsFixed : Component {
        // No real step is negative, so a hook that never ran would fail the check.
        float seen = -1;
        void FixedUpdate() override { seen = Time::deltaTime(); }
    };
    auto* r = Make("o")->AddComponent<ReadsFixed>();
    Step();
    // A frame of 1/30 s holds two fixed steps, so reading the frame's own length would show 1/30
    // here.
    app().Tick(1.0f / 30);
    EXPECT_FLOAT_EQ(r->seen, 1.0f / 60);
}

}  // namespace
