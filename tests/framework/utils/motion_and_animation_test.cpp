/*
 * Checks easing curves, Bezier points, movement steps, cooldown arithmetic and the helpers that
 * drive skeletons and animators. The pure maths runs as plain tests or from a value table, while
 * tests that need scene objects derive from the headless fixture, create objects with Make and
 * advance the engine with Step. Movement and playback are read after a step, plain component
 * settings directly after the call. Error paths are read back from the engine log, which is
 * cleared beforehand so that an earlier message cannot satisfy the check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/physics/body_2d.h"
#include "engine/time/time.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/bezier_utils.h"
#include "framework/utils/my_math.h"
#include "framework/utils/scene_move_utils.h"
#include "support/headless_fixture.h"

namespace bistro {
namespace {

using engine::Vec2;
using engine::Vec3;

// One row of the easing table. The mode is a plain int, so a row can also hold 3, for which the
// Sine curve is expected to give 0.
struct EaseCase {
    EaseType type;
    int mode;
    float percent;
    float expected;
};

class EasingTable : public ::testing::TestWithParam<EaseCase> {};

// The tight tolerance matters at the ends: the usual exponential formula 2^(10(p - 1)) gives about
// 0.00098 at p = 0, which would fail the row that expects 0.
TEST_P(EasingTable, GivesTheCurveValue) {
    const auto& c = GetParam();
    EXPECT_NEAR(MyMath::GetEasingTime(c.type, static_cast<EaseMode>(c.mode), c.percent), c.expected, 1e-6f)
        << static_cast<int>(c.type) << " mode " << c.mode << " at " << c.percent;
}

// Mode 0 eases in, 1 eases out and 2 does both. Percent is limited to 0..1 first: Quadratic out at
// 2.0 would otherwise give 1 - (1 - 2)^2 = 0 instead of 1, and at -1.0 it would give -3 instead of
// 0. Cubic in mode 2 at 0.75 gives 1 - 4 * 0.25^3 = 0.9375. Type None and the cast value 11 hand
// the percent back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Curves, EasingTable,
    ::testing::Values(EaseCase{EaseType::Quadratic, 1, 2.0f, 1.0f}, EaseCase{EaseType::Quadratic, 1, 0.5f, 0.75f},
                      EaseCase{EaseType::Quadratic, 0, 0.5f, 0.25f}, EaseCase{EaseType::Quadratic, 2, 0.25f, 0.125f},
                      EaseCase{EaseType::Quadratic, 1, -1.0f, 0.0f}, EaseCase{EaseType::Cubic, 2, 0.75f, 0.9375f},
                      EaseCase{EaseType::None, 0, 0.3f, 0.3f}, EaseCase{EaseType::None, 2, 0.3f, 0.3f},
                      EaseCase{static_cast<EaseType>(11), 1, 0.3f, 0.3f}, EaseCase{EaseType::Sine, 3, 0.5f, 0.0f},
                      EaseCase{EaseType::Sine, 1, 1.0f, 1.0f}, EaseCase{EaseType::Elastic, 0, 0.0f, 0.0f},
                      EaseCase{EaseType::Elastic, 0, 1.0f, 1.0f}, EaseCase{EaseType::Elastic, 1, 0.0f, 0.0f},
                      EaseCase{EaseType::Elastic, 1, 1.0f, 1.0f}, EaseCase{EaseType::Elastic, 2, 0.0f, 0.0f},
                      EaseCase{EaseType::Elastic, 2, 1.0f, 1.0f}, EaseCase{EaseType::Bounce, 1, 1.0f, 1.0f},
                      EaseCase{EaseType::Bounce, 1, 0.0f, 0.0f}, EaseCase{EaseType::Exponential, 0, 0.0f, 0.0f},
                      EaseCase{EaseType::Exponential, 1, 1.0f, 1.0f}, EaseCase{EaseType::Circle, 1, 1.0f, 1.0f},
                      EaseCase{EaseType::Back, 1, 1.0f, 1.0f}, EaseCase{EaseType::Back, 0, 0.0f, 0.0f}));

// BounceOut is called directly, so the limiting of percent in GetEasingTime plays no part here.
TEST(MyMath, BounceBaseCurveEnds) {
    EXPECT_DOUBLE_EQ(MyMath::BounceOut(0), 0);
    EXPECT_DOUBLE_EQ(MyMath::BounceOut(1), 1);
}

TEST(MyMath, CurvedFlightControlPoint) {
    // With angle 0 the control point stays on the straight line, here at its middle (2, 1),
    // whichever way the flight goes.
    Vec2 mid = MyMath::GetControlPosition({0, 0}, {4, 2}, 0, 0.5f);
    EXPECT_NEAR(mid.x, 2, 1e-5f);
    EXPECT_NEAR(mid.y, 1, 1e-5f);
    Vec2 back = MyMath::GetControlPosition({4, 2}, {0, 0}, 0, 0.5f);  // flying leftwards
    EXPECT_NEAR(back.x, 2, 1e-5f);
    EXPECT_NEAR(back.y, 1, 1e-5f);
    // The angle is in degrees: half the distance is 2 and 2 * tan(45°) = 2, so the point sits 2
    // above the middle (2, 0).
    Vec2 bent = MyMath::GetControlPosition({0, 0}, {4, 0}, 45, 0.5f);
    EXPECT_NEAR(bent.x, 2, 1e-4f);  // the bend keeps the point above the middle
    EXPECT_NEAR(bent.y, 2, 1e-4f);
    EXPECT_FLOAT_EQ(MyMath::GetDistance({0, 0}, {3, 4}), 5);
}

TEST(MyMath, BezierPointListsIncludeBothEnds) {
    // The count is the number of segments: 4 gives five points, at t = 0, 0.25, 0.5, 0.75 and 1.
    auto pts = MyMath::GetBezierPoints(4, Vec2{0, 0}, Vec2{2, 4}, Vec2{4, 0});
    ASSERT_EQ(pts.size(), 5u);
    EXPECT_EQ(pts.front(), (Vec2{0, 0}));
    EXPECT_EQ(pts.back(), (Vec2{4, 0}));
    // Index 2 is t = 2/4, so the point is 0.5 * (2, 4) + 0.25 * (4, 0) = (2, 2).
    EXPECT_EQ(pts[2], MyMath::TwoBezier(0.5f, {0, 0}, {2, 4}, {4, 0}));
    // Zero segments still leave one point, unlike GetBeizerList, which returns an empty list for
    // 0.
    EXPECT_EQ(MyMath::GetBezierPoints(0, Vec2{1, 1}, Vec2{2, 2}).size(), 1u);
    EXPECT_EQ(MyMath::ThreeBezier(1, {0, 0}, {1, 1}, {2, 1}, {3, 0}), (Vec2{3, 0}));
}

// Here the count is the number of points, and t = 0 is skipped. A mover already standing at the
// start therefore gets no zero-length first move.
TEST(BezierUtils, FlightListEndsAtTheEndAndLeavesTheStartOut) {
    Vec3 start{0, 0, 0}, control{1, 3, 0}, end{2, 0, 0};
    auto list = BezierUtils::GetBeizerList(start, control, end, 4);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.back(), end);
    for (const Vec3& p : list) EXPECT_NE(p, start);
    EXPECT_TRUE(BezierUtils::GetBeizerList(start, control, end, 0).empty());
}

class MoveTest : public bistro_test::HeadlessFixture {};

TEST_F(MoveTest, StepLandsExactlyOnATargetWithinReachAndOtherwiseMovesBySpeed) {
    engine::SceneObject* o = Make("walker");
    auto* body = o->AddComponent<engine::Body2D>();
    Vec2 target{1.0f, 0.5f};
    // The target is sqrt(1 + 0.25), about 1.118, away. A reach of 0.3 falls short, so the body
    // covers exactly 0.3 of the way.
    SceneMoveUtils::Move(body, target, 0.3f);
    Step();
    Vec2 p = o->transform().localPosition().xy();
    EXPECT_NEAR(Vec2::Distance(p, {0, 0}), 0.3f, 1e-5f);
    EXPECT_FALSE(SceneMoveUtils::IsArrived(body, target));
    // The reach now exceeds the remaining 0.82 or so. Exact equality is required below, because
    // overshooting would make the body swing around the target.
    SceneMoveUtils::Move(body, target, 5.0f);
    Step();
    EXPECT_EQ(o->transform().localPosition().xy(), target);
    EXPECT_TRUE(SceneMoveUtils::IsArrived(body, target));
    // Each axis check looks at one coordinate: x is off by 0.0009, within tolerance, and y = 9 is
    // ignored. The Y check on the same point sees a gap of 8.5.
    EXPECT_TRUE(SceneMoveUtils::IsArrivedPosiontOfX(body, {1.0009f, 9}));
    EXPECT_FALSE(SceneMoveUtils::IsArrivedPosiontOfY(body, {1.0009f, 9}));
}

// 3.0 less 25 percent is 2.25, cut down to 2.2. A value of 0.05 holds no full tenth and becomes 0,
// and a reduction of 150 percent stops at 0 instead of going negative. Code that divides by the
// result has to handle that 0.
TEST(AnimationUtils, ReducedCoolDownIsTruncatedToTenths) {
    EXPECT_FLOAT_EQ(AnimationUtils::CalReduceCD(3.0f, 25), 2.2f);
    EXPECT_FLOAT_EQ(AnimationUtils::CalReduceCD(0.05f, 0), 0.0f);
    EXPECT_FLOAT_EQ(AnimationUtils::CalReduceCD(10.0f, 0), 10.0f);
    EXPECT_FLOAT_EQ(AnimationUtils::CalReduceCD(2.0f, 150), 0.0f);
}

// Parses the text anew on each call. The check is an EXPECT because the fatal ASSERT macros need a
// function returning void.
engine::SkeletonDataPtr ChefData() {
    auto parsed = engine::ParseSkeletonData(R"({
        "skins": [{"name": "default"}, {"name": "C1"}, {"name": "C2"}],
        "animations": [{"name": "Idle", "duration": 1}, {"name": "Play", "duration": 0.5},
                       {"name": "Work", "duration": 3}]
    })", "chef.json", "Test/Chef");
    EXPECT_TRUE(parsed.errors.empty());
    return parsed.data;
}

class AnimationUtilsTest : public bistro_test::HeadlessFixture {
protected:
    engine::SkeletonAnimation* Skeleton(const char* name) {
        auto* s = Make(name)->AddComponent<engine::SkeletonAnimation>();
        s->SetSkeletonData(ChefData());
        // TrackTime reads the current entry of track 0, so a clip has to be started there first.
        s->SetAnimation(0, "Idle", true);
        return s;
    }
    static float TrackTime(engine::SkeletonPlayer* s) { return s->state().GetCurrent(0)->trackTime(); }
};

TEST_F(AnimationUtilsTest, FlaggedSkeletonKeepsMovingInPauseUntilUnflagged) {
    auto* flagged = Skeleton("flagged");
    auto* normal = Skeleton("normal");
    // Passing false means that a pause does not affect the object; true puts it back under the
    // pause.
    AnimationUtils::GamePauseAffectAnimation(flagged->sceneObject(), false);
    engine::Time::SetTimeScale(0);
    // Scaled time stands still at scale 0, so the flagged skeleton must advance by PauseProofStep
    // on each of the 30 steps.
    Step(30);
    EXPECT_NEAR(TrackTime(flagged), 30 * engine::Time::PauseProofStep(), 1e-4f);
    EXPECT_FLOAT_EQ(TrackTime(normal), 0.0f);
    // The flag is withdrawn while the game is still paused, so the track time must freeze where it
    // is.
    AnimationUtils::GamePauseAffectAnimation(flagged->sceneObject(), true);
    float at = TrackTime(flagged);
    Step(10);
    EXPECT_FLOAT_EQ(TrackTime(flagged), at);
}

// The same call works on an Animator by switching its update mode. An object with neither kind of
// component only produces a log message.
TEST_F(AnimationUtilsTest, AnimatorIsMadePauseProofThroughUnscaledTimeAndOthersAreAnError) {
    auto* animator = Make("role")->AddComponent<engine::Animator>();
    AnimationUtils::GamePauseAffectAnimation(animator->sceneObject(), false);
    EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::UnscaledTime);
    AnimationUtils::GamePauseAffectAnimation(animator->sceneObject(), true);
    EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::Normal);
    engine::Log::Clear();
    AnimationUtils::GamePauseAffectAnimation(Make("plain"), false);
    EXPECT_TRUE(engine::Log::Contains("调用错误"));
}

TEST_F(AnimationUtilsTest, ClipLengthsAndTheReducedClipSpeed) {
    auto* s = Skeleton("chef");
    EXPECT_FLOAT_EQ(AnimationUtils::GetTimeByAnimationName(s->sceneObject(), "Work"), 3.0f);
    // CalReduceCD(3.0, 25) gives 2.2, and the speed is the clip length divided by that: 3.0 / 2.2,
    // about 1.36.
    AnimationUtils::ReduceTimeByName(s->sceneObject(), "Work", 3.0f, 25);
    EXPECT_FLOAT_EQ(s->timeScale, 3.0f / 2.2f);  // the clip now lasts 2.2 s
    // 0.05 is truncated to 0, and dividing the clip length by it would give an infinite speed.
    AnimationUtils::ReduceTimeByName(s->sceneObject(), "Work", 0.05f, 0);
    EXPECT_FLOAT_EQ(s->timeScale, 3.0f / 2.2f);  // nothing left to play in: speed kept
    engine::Log::Clear();
    EXPECT_FLOAT_EQ(AnimationUtils::GetTimeByAnimationName(Make("none"), "Work"), 0.0f);
    EXPECT_TRUE(engine::Log::Contains("没有这个动画组件，获取动画时间错误！"));
}

TEST_F(AnimationUtilsTest, SkinsFacingAndPlaying) {
    auto* s = Skeleton("customer");
    AnimationUtils::ChangeSkin(s->sceneObject(), "C2");
    EXPECT_EQ(s->skinName(), "C2");
    EXPECT_TRUE(AnimationUtils::IsExistSkin(s->sceneObject(), "C1"));
    EXPECT_FALSE(AnimationUtils::IsExistSkin(s->sceneObject(), "Z"));
    // An object without a skeleton also answers true, so true alone does not prove that the skin
    // exists.
    EXPECT_TRUE(AnimationUtils::IsExistSkin(Make("bare"), "Z"));
    AnimationUtils::SwiftAnimationFace(s->sceneObject(), true);
    EXPECT_TRUE(s->flipX);
    // Without a name the clip "Play" is used. It replaces Idle at once, with no step in between.
    AnimationUtils::PlayAnimation(s->sceneObject());
    EXPECT_EQ(s->CurrentAnimationName(0), "Play");
    AnimationUtils::PlayAnimation(s->sceneObject(), "Work", true);
    EXPECT_EQ(s->CurrentAnimationName(0), "Work");
}

TEST_F(AnimationUtilsTest, AnimatorParametersAreSetOnlyWhenTheyDiffer) {
    auto* a = Make("waiter")->AddComponent<engine::Animator>();
    a->SetController(engine::AnimatorControllerBuilder("W")
                         .Int("Action")
                         .Bool("Busy")
                         .Trigger("Hit")
                         .State("Stand", {"Stand", 1.0f, true})
                         .State("Walk", {"Walk", 1.0f, true})
                         .Transition("Stand", "Walk")
                         .When("Action", engine::ConditionMode::Equals, 1)
                         .Build());
    Step();
    AnimationUtils::SwitchAnimation(a->sceneObject(), 1);
    // The transition to Walk is taken while the engine steps, not inside SwitchAnimation.
    Step(3);
    EXPECT_TRUE(a->IsInState("Walk"));
    // The state name alone could not reveal that Walk was entered a second time; the serial can.
    // Setting Action to 1 again must leave it unchanged.
    uint32_t serial = a->stateSerial();
    AnimationUtils::SwitchAnimation(a, 1);
    Step();
    EXPECT_EQ(a->stateSerial(), serial);
    EXPECT_EQ(AnimationUtils::GetAnimationState(a->sceneObject()), 1);
    AnimationUtils::SwitchAnimationByBool(a->sceneObject(), std::string("Busy"), true);
    EXPECT_TRUE(a->GetBool("Busy"));
    // The only transition depends on Action, so nothing consumes the trigger before it is read.
    AnimationUtils::SwitchAnimationByTrigger(a, "Hit");
    EXPECT_TRUE(a->IsTriggerSet("Hit"));
}

}  // namespace
}  // namespace bistro
