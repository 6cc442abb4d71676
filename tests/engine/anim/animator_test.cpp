/*
 * Runs an Animator on a small state machine and checks when it changes state, how much time the
 * new state begins with and what becomes of its parameters. Tests set parameters or call Play,
 * then advance the headless app with Step, where one step is a frame of 1/60 s. Play takes effect
 * at once, while transitions driven by parameters wait for the next update. The fixture collects
 * the names of entered states to prove that no extra state was passed through. The last test
 * checks the controller builder alone, without an app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

// Stand is declared first and no default is named, so the animator starts there. Hit and TmpHit
// share one clip, which lets a test leave Hit and come back to it. Jump leaves on its exit time
// alone, while Land also needs Busy to be false.
AnimatorControllerPtr WaiterController() {
    return AnimatorControllerBuilder("Waiter")
        .Int("Action")
        .Trigger("Action1")
        .Bool("Busy")
        .Float("Speed")
        .State("Stand", {"Stand", 1.0f, true})
        .State("Walk", {"Walk", 0.8f, true})
        .State("Jump", {"Jump", 0.5f, false})
        .State("Land", {"Land", 0.5f, false})
        .State("Hit", {"Hit", 1.0f, false})
        .State("TmpHit", {"Hit", 1.0f, false})
        .State("Count", {"Count", 0.5f, false})
        .Transition("Stand", "Walk").When("Action", ConditionMode::Equals, 1)
        .Transition("Walk", "Stand").When("Action", ConditionMode::Equals, 0)
        .Transition("Stand", "Jump").WhenTrue("Action1")
        .Transition("Jump", "Land").ExitTime(1)
        .Transition("Land", "Stand").ExitTime(1).WhenFalse("Busy")
        .Transition("Walk", "Jump").When("Speed", ConditionMode::Greater, 2.5f)
        .AnyStateTransition("Count").When("Action", ConditionMode::Equals, 9)
        .Build();
}

class AnimatorTest : public bistro_test::HeadlessFixture {
protected:
    // The base set-up has to run before an object is made. The listener is added after the
    // controller, and the initial Stand does not appear in the entered list.
    void SetUp() override {
        HeadlessFixture::SetUp();
        animator = Make("waiter")->AddComponent<Animator>();
        animator->SetController(WaiterController());
        animator->onStateEnter.Add([this](const std::string& s) { entered.push_back(s); });
    }
    Animator* animator = nullptr;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, IntParameterMovesBetweenStates) {
    EXPECT_EQ(animator->currentStateName(), "Stand");
    Step(5);
    animator->SetInteger("Action", 1);
    EXPECT_EQ(animator->GetInteger("Action"), 1);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // The update that makes the transition leaves the new state at time 0. The next three frames
    // give 0.05 s, which is 0.0625 of Walk's 0.8 s clip.
    EXPECT_FLOAT_EQ(animator->stateTime(), 0);
    Step(3);
    EXPECT_NEAR(animator->normalizedTime(), (3.0f / 60) / 0.8f, 1e-5);
    animator->SetInteger("Action", 0);
    Step();
    EXPECT_TRUE(animator->IsInState("Stand"));
    EXPECT_EQ(entered, (std::vector<std::string>{"Walk", "Stand"}));
}

// Jump and Land take 30 frames each, so 70 steps leave about ten in Stand. A trigger that was
// still set would have started another Jump in that time.
TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
    animator->SetTrigger("Action1");
    EXPECT_TRUE(animator->IsTriggerSet("Action1"));
    Step();
    EXPECT_EQ(animator->currentStateName(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Action1"));
    // Jump -> Land -> Stand on exit times; Stand does not jump again without a new trigger.
    Step(70);
    EXPECT_EQ(animator->currentStateName(), "Stand");
    EXPECT_EQ(entered, (std::vector<std::string>{"Jump", "Land", "Stand"}));
}

// A trigger stays set until a transition uses it. Two steps are needed at the end because one
// update takes only one of these transitions: first Walk to Stand, then Stand to Jump.
TEST_F(AnimatorTest, TriggerWaitsUntilAStateCanUseIt) {
    animator->SetInteger("Action", 1);
    Step();
    animator->SetTrigger("Action1");  // Walk has no transition on it
    Step(10);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_TRUE(animator->IsTriggerSet("Action1"));
    animator->SetInteger("Action", 0);
    Step();  // back to Stand
    Step();  // and the waiting trigger fires now
    EXPECT_EQ(animator->currentStateName(), "Jump");
}

TEST_F(AnimatorTest, ExitTimeTransitionHappensOnTheFrameTheClipEndsAndKeepsTheRest) {
    animator->Play("Jump");
    Step(30);
    EXPECT_EQ(animator->currentStateName(), "Land");
    EXPECT_NEAR(animator->stateTime(), 0, 1e-5);
    animator->Play("Jump");
    Step(29);
    // Update is called directly to get a step that is not a whole frame. 29/60 + 0.03 is about
    // 0.5133, so Land must begin with the 0.0133 s left over after Jump's 0.5 s.
    animator->Update(0.03f);  // crosses 0.5 s by about 0.0133 s
    EXPECT_EQ(animator->currentStateName(), "Land");
    EXPECT_NEAR(animator->stateTime(), 29.0f / 60 + 0.03f - 0.5f, 1e-5);
}

// Land's clip is over after 30 of the 60 steps, but Busy holds the state. The exit time counts as
// reached from then on, so one step after Busy is cleared is enough; the exact end need not be hit
// again.
TEST_F(AnimatorTest, ExitTimeWaitsForItsConditionsToo) {
    animator->SetBool("Busy", true);
    animator->Play("Land");
    Step(60);
    EXPECT_EQ(animator->currentStateName(), "Land");
    animator->SetBool("Busy", false);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Stand");
}

// Going through TmpHit makes the second Play a real change of state, so Hit restarts. The serial
// rises by 2, once for each Play, and this shows a restart that the state name alone would hide.
TEST_F(AnimatorTest, PlayTwiceInOneFrameLeavesTheLastStateAtItsBeginning) {
    animator->Play("Hit");
    Step(20);
    ASSERT_EQ(animator->currentStateName(), "Hit");
    ASSERT_GT(animator->normalizedTime(), 0.3f);
    const uint32_t serial = animator->stateSerial();
    // Called before the animator's own update of that frame.
    int hook = app().AddPhaseHook(FramePhase::Physics, [&] {
        animator->Play("TmpHit");
        animator->Play("Hit");
    });
    Step();
    app().RemovePhaseHook(hook);
    EXPECT_EQ(animator->currentStateName(), "Hit");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    EXPECT_EQ(animator->stateSerial(), serial + 2);
    Step();
    EXPECT_NEAR(animator->stateTime(), 1.0f / 60, 1e-6);
}

TEST_F(AnimatorTest, FloatConditionsCompare) {
    // The transition on Speed leaves from Walk, so the animator has to be there first.
    animator->SetInteger("Action", 1);
    Step();
    animator->SetFloat("Speed", 2.5f);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Walk");  // not greater
    animator->SetFloat("Speed", 2.6f);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Jump");
}

// Action stays 9, so the condition holds on every frame. The state time of 10 frames and the
// single entry show that a state which is already the target is not entered again.
TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsTargetEveryFrame) {
    animator->SetInteger("Action", 9);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Count");
    Step(10);
    EXPECT_EQ(entered, (std::vector<std::string>{"Count"}));
    EXPECT_NEAR(animator->stateTime(), 10.0f / 60, 1e-5);
}

TEST_F(AnimatorTest, ClipOverrideReplacesTheMotionOfEveryStateUsingIt) {
    // The override lasts 1 s instead of 0.5 s, and the exit time follows it: after 40 steps the
    // original clip would have ended, but Land comes only by step 60.
    animator->OverrideClip("Jump", {"Jump2", 1.0f, false});
    animator->Play("Jump");
    EXPECT_EQ(animator->currentClip().name, "Jump2");
    Step(40);
    EXPECT_EQ(animator->currentStateName(), "Jump");  // the longer clip has not ended yet
    Step(20);
    EXPECT_EQ(animator->currentStateName(), "Land");
    // A further override is given under the original name Jump, not Jump2, and replaces the
    // earlier one. Clearing the overrides changes the clip of the running state at once.
    animator->OverrideClip("Jump", {"Jump3", 0.25f, false});
    animator->Play("Jump");
    EXPECT_EQ(animator->currentClip().name, "Jump3");
    animator->ClearClipOverrides();
    EXPECT_EQ(animator->currentClip().name, "Jump");
}

// At time scale 0 only the unscaled animator moves, by 30/60 = 0.5 s. Its own speed still applies:
// 15 frames at speed 2 add another 0.5 s.
TEST_F(AnimatorTest, UnscaledModeKeepsGoingWhileThePauseHoldsTheNormalOne) {
    Animator* proof = Make("box")->AddComponent<Animator>();
    proof->SetController(WaiterController());
    proof->updateMode = Animator::UpdateMode::UnscaledTime;
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0);
    EXPECT_NEAR(proof->stateTime(), 0.5f, 1e-5);
    proof->speed = 2;
    Step(15);
    EXPECT_NEAR(proof->stateTime(), 1.0f, 1e-5);
}

// Switching the object off and on returns the animator to its default state and its parameters to
// their defaults, without a step in between. That is why Action is set again before the second
// half, where keepStateOnDisable preserves both.
TEST_F(AnimatorTest, SwitchingOffResetsStateAndParametersUnlessKept) {
    animator->SetInteger("Action", 1);
    Step();
    animator->sceneObject()->SetActive(false);
    animator->sceneObject()->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Stand");
    EXPECT_EQ(animator->GetInteger("Action"), 0);
    animator->keepStateOnDisable = true;
    animator->SetInteger("Action", 1);
    Step();
    animator->sceneObject()->SetActive(false);
    animator->sceneObject()->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_EQ(animator->GetInteger("Action"), 1);
}

// Reading an undeclared parameter gives 0, and a setter of the wrong type leaves the value alone
// instead of converting it.
TEST_F(AnimatorTest, UnknownNamesLogAndChangeNothing) {
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
    animator->SetBool("Action", true);  // an int, not a bool
    EXPECT_EQ(animator->GetInteger("Action"), 0);
    animator->Play("Fly");
    EXPECT_EQ(animator->currentStateName(), "Stand");
    EXPECT_TRUE(Log::Contains("Nope"));
    EXPECT_TRUE(Log::Contains("Fly"));
}

TEST(AnimatorControllerBuilderTest, BrokenTransitionsAreLeftOutWithAMessage) {
    // Messages left by earlier tests could satisfy the checks below, so the log is emptied first.
    Log::Clear();
    AnimatorControllerPtr c = AnimatorControllerBuilder("Broken")
                                  .Int("Action")
                                  .Trigger("Go")
                                  .State("A", {"A", 1, true})
                                  .State("B", {"B", 1, true})
                                  .Default("B")
                                  .Transition("A", "Nowhere").When("Action", ConditionMode::Equals, 1)
                                  .Transition("A", "B").When("Missing", ConditionMode::Equals, 1)
                                  .Transition("A", "B").When("Go", ConditionMode::Greater, 1)
                                  .Transition("A", "B")
                                  .Transition("A", "B").WhenTrue("Go")
                                  .Build();
    // Of five transitions only the last survives. The others name an unknown state, name an
    // unknown parameter, compare a trigger with a number, or have nothing that could set them off.
    // Build still returns a usable controller.
    ASSERT_EQ(c->transitions.size(), 1u);
    // The default is stored as an index in order of declaration, so B is 1.
    EXPECT_EQ(c->defaultState, 1);
    EXPECT_TRUE(Log::Contains("A -> Nowhere"));
    EXPECT_TRUE(Log::Contains("unknown parameter Missing"));
    EXPECT_TRUE(Log::Contains("neither a condition nor an exit time"));
}

}  // namespace
