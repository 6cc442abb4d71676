// The tutorial engine: steps run by name only for the running type and once per scene, waits on
// game time, the chef gate of the first level, and the overlay lent to other features.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/content.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "level/hub/event_center.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameTutorialManager;
using bistro::TutorialConstant;
using bistro::TutorialType;

// Step scripts of a purpose-built tutorial: conditions that show at once, wait, or do nothing.
class ScriptLog : public engine::Component {
public:
    // In call order: "c" plus the step id when a condition runs, "s" plus the id when the step's
    // own script runs. A step that shows at once leaves "c5", "s5"; a lone "c5" means it was asked
    // for but not shown.
    std::vector<std::string> calls;
    GameTutorialManager* engineRef = nullptr;

    // Conditions take the step id and step scripts take nothing, hence the two overloads. Both
    // pass on to the component's own Publish, so the fixture can register scripts from outside the
    // class.
    void Publish(const std::string& name, std::function<void(int)> fn) { engine::Component::Publish(name, std::move(fn)); }
    void Publish(const std::string& name, std::function<void()> fn) { engine::Component::Publish(name, std::move(fn)); }
};

class TutorialTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        canvas = Make("Canvas");
        hub->canvasTransform = canvas;
        // Created before "Topbar", so the overlay's place right behind it differs from the
        // canvas's last place. The overlay test reads this order.
        Make("DishesUnlockWindow", canvas);
        Make("Topbar", canvas);
        engine::SceneObject* obj = Make("GameTutorialManager");
        tutorial = obj->AddComponent<GameTutorialManager>();
        scripts = obj->AddComponent<ScriptLog>();
        hub->gameTutorialManager = tutorial;
        app().EndBuild();
        Step();
        // FirstLevel (type 1, methods "…2_id"): step 5 shows at once, step 6 waits 1 s, step 7 is empty.
        Immediate(5);
        Delayed(6, 1.0f);
        scripts->Publish("TutorialCondition2_7", std::function<void(int)>([this](int) { scripts->calls.push_back("c7"); }));
        // SecondLevel (type 3, methods "…4_id").
        Immediate(4, 4);
    }

    // Publishes both halves of a step: Immediate(5) registers "TutorialCondition2_5" and
    // "Tutorial2_5". The condition logs "c5" before it calls ShowTutorial, which runs the second
    // script, so "c5" comes ahead of "s5".
    void Immediate(int id, int methodType = 2) {
        scripts->Publish(fmt::format("TutorialCondition{}_{}", methodType, id), std::function<void(int)>([this](int step) {
            scripts->calls.push_back("c" + std::to_string(step));
            tutorial->ShowTutorial(step);
        }));
        scripts->Publish(fmt::format("Tutorial{}_{}", methodType, id),
                         std::function<void()>([this, id] { scripts->calls.push_back("s" + std::to_string(id)); }));
    }
    // The condition logs at once but hands the step to the manager's delay instead of showing it,
    // so the "s" entry can come only after the wait. Both names carry method type 2, so the pair
    // answers only for the first level.
    void Delayed(int id, float seconds) {
        scripts->Publish(fmt::format("TutorialCondition2_{}", id), std::function<void(int)>([this, seconds](int step) {
            scripts->calls.push_back("c" + std::to_string(step));
            tutorial->delay(step, seconds);
        }));
        scripts->Publish(fmt::format("Tutorial2_{}", id),
                         std::function<void()>([this, id] { scripts->calls.push_back("s" + std::to_string(id)); }));
    }

    bistro::EventCenter* hub = nullptr;
    engine::SceneObject* canvas = nullptr;
    GameTutorialManager* tutorial = nullptr;
    ScriptLog* scripts = nullptr;
};

TEST_F(TutorialTest, AStepRunsOnlyForTheRunningTypeAndOnlyOncePerScene) {
    // The script for step 5 is already published here, so only the type that is not yet set keeps
    // the log empty.
    tutorial->RunTutorial(TutorialType::FirstLevel, 5);
    EXPECT_TRUE(scripts->calls.empty()) << "no tutorial is running yet";
    tutorial->tutorialType = TutorialType::FirstLevel;
    tutorial->RunTutorial(TutorialType::FirstLevel, 5);
    // The repeat must add nothing: without the memory of shown steps the log would hold "c5", "s5"
    // twice.
    tutorial->RunTutorial(TutorialType::FirstLevel, 5);
    EXPECT_EQ(scripts->calls, (std::vector<std::string>{"c5", "s5"}));
    EXPECT_EQ(tutorial->GetTutorialID(), 5);
    EXPECT_NE(tutorial->GetTutorialState(5), 0);
    // Ids without a script (3, 4, 12, 13 are skipped by the first level) run nothing.
    tutorial->RunTutorial(TutorialType::FirstLevel, 3);
    tutorial->RunTutorial(TutorialType::FirstLevel, 12);
    EXPECT_EQ(scripts->calls.size(), 2u);
}

// Steps are kept by their own id: step 99 is not step 3 (ids 32 apart), and the special-food step's
// end, raised while the special-food step is the current one, runs though that step has shown.
TEST_F(TutorialTest, StepsWhoseIdsShareAValueModulo32OrTheSpecialFoodPairNeverAnswerForEachOther) {
    // 99 is 3 * 32 + 3, so a single 32-bit mask shifted by the id would give steps 3 and 99 the
    // same bit. Both need scripts here, or a step wrongly taken as shown would look the same as
    // one without a script.
    Immediate(3);
    Immediate(TutorialConstant::TUTORIAL_SPECIAL_FOOD);
    Immediate(TutorialConstant::TUTORIAL_SPECIAL_FOOD_DONE);
    ASSERT_NE(TutorialConstant::TUTORIAL_SPECIAL_FOOD, TutorialConstant::TUTORIAL_SPECIAL_FOOD_DONE);
    tutorial->tutorialType = TutorialType::FirstLevel;
    tutorial->RunTutorial(TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SPECIAL_FOOD);
    EXPECT_EQ(tutorial->GetTutorialState(3), 0) << "showing step 99 marks nothing for step 3";
    tutorial->RunTutorial(TutorialType::FirstLevel, 3);
    // Step 3 has shown since, yet step 99 must still count as shown and log nothing more.
    tutorial->RunTutorial(TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SPECIAL_FOOD);
    EXPECT_EQ(scripts->calls, (std::vector<std::string>{"c99", "s99", "c3", "s3"})) << "step 3 shows after step 99";
    tutorial->RunTutorial(TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SPECIAL_FOOD_DONE);
    EXPECT_EQ(scripts->calls.back(), "s100") << "the special-food step's end is a step of its own";
    EXPECT_EQ(tutorial->GetTutorialID(), TutorialConstant::TUTORIAL_SPECIAL_FOOD_DONE);
}

TEST_F(TutorialTest, TheSwitchOffRunsNoStep) {
    tutorial->tutorialSwitch = false;
    tutorial->tutorialType = TutorialType::FirstLevel;
    // Type and script both match, which leaves the switch as the one reason nothing runs.
    tutorial->RunTutorial(TutorialType::FirstLevel, 5);
    EXPECT_TRUE(scripts->calls.empty());
}

TEST_F(TutorialTest, AnEmptyConditionLeavesTheStepUnshown) {
    tutorial->tutorialType = TutorialType::FirstLevel;
    tutorial->RunTutorial(TutorialType::FirstLevel, 7);
    // This condition never calls ShowTutorial, and it is showing that marks a step, not asking for
    // it. The second call therefore runs the condition again and logs a second "c7".
    tutorial->RunTutorial(TutorialType::FirstLevel, 7);
    EXPECT_EQ(scripts->calls, (std::vector<std::string>{"c7", "c7"}));
    EXPECT_EQ(tutorial->GetTutorialState(7), 0);
}

TEST_F(TutorialTest, ADelayedStepWaitsOnGameTimeAndShowsUnderTheTypeCurrentThen) {
    tutorial->tutorialType = TutorialType::FirstLevel;
    tutorial->RunTutorial(TutorialType::FirstLevel, 6);
    engine::Time::SetTimeScale(0);
    // Two seconds of frames are longer than the 1 s wait, so a wait counted in real time would
    // already have logged "s6".
    StepSeconds(2);
    EXPECT_EQ(scripts->calls, (std::vector<std::string>{"c6"})) << "the wait stands still in pause";
    engine::Time::SetTimeScale(1);
    // The type changes during the wait: the step shows under the new type's mask and method name.
    tutorial->tutorialType = TutorialType::SecondLevel;
    // The stopped seconds did not count, so the full 1 s is still to run; 1.1 s carries it just
    // past the end.
    StepSeconds(1.1f);
    EXPECT_EQ(scripts->calls, (std::vector<std::string>{"c6"})) << "no \"Tutorial4_6\" script exists";
    // Shown steps are kept per type and read under the current one: step 6 is marked for the
    // second level even though no script ran, and is still unmarked for the first level.
    EXPECT_NE(tutorial->GetTutorialState(6), 0);
    tutorial->tutorialType = TutorialType::FirstLevel;
    EXPECT_EQ(tutorial->GetTutorialState(6), 0);
}

// One row of the chef gate: the running type, the current step, whether the overlay's userData
// holds text, and whether chefs may cook.
struct CookCase {
    int type;
    int step;
    bool markerSet;
    bool enabled;
};

class CookGateTest : public TutorialTest, public ::testing::WithParamInterface<CookCase> {};

TEST_P(CookGateTest, ChefsCookOnlyAtTheStepsThatAskForIt) {
    const CookCase c = GetParam();
    tutorial->tutorialType = c.type;
    // A first-level tutorial that has shown a step.
    tutorial->tutorialStateFlag[TutorialType::FirstLevel] = {1};
    // The step is set directly, without running its scripts, so each row tests the gate alone.
    tutorial->tutorialID = c.step;
    // The overlay does not exist until it is first asked for, and the marker is written on it
    // below.
    tutorial->ShowTutorialWindow();
    ASSERT_NE(tutorial->GetTutorialWindow(), nullptr);
    tutorial->GetTutorialWindow()->userData = c.markerSet ? "marker" : "";
    EXPECT_EQ(tutorial->IsCookEnabledInTutorial(), c.enabled);
}

// TUTORIAL_SECOND_ORDER_COMPLETED appears twice because there the marker alone decides: set lets
// the chefs cook, empty holds them. The last two rows cook without a marker, and the wheel cooking
// row shows that another type is not held at step 2.
INSTANTIATE_TEST_SUITE_P(
    Steps, CookGateTest,
    ::testing::Values(CookCase{TutorialType::WheelCooking, 2, true, true},
                      CookCase{TutorialType::FirstLevel, TutorialConstant::TUTORIAL_TELL_CHEF, true, true},
                      CookCase{TutorialType::FirstLevel, TutorialConstant::TUTORIAL_MAKE_FOOD, true, false},
                      CookCase{TutorialType::FirstLevel, TutorialConstant::TUTORIAL_ORDER, true, false},
                      CookCase{TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SECOND_ORDER_COMPLETED, true, true},
                      CookCase{TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SECOND_ORDER_COMPLETED, false, false},
                      CookCase{TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SECOND_POST_FOOD_COMPLETED, false, false},
                      CookCase{TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SECOND_LEAVE, false, true},
                      CookCase{TutorialType::FirstLevel, 30, false, true}));

TEST_F(TutorialTest, AFirstLevelTutorialWithoutAnyShownStepDoesNotHoldTheChefs) {
    // Level 1-1 sets the type and raises step 1; without its scripts nothing ever shows, and the
    // level must stay playable.
    tutorial->tutorialType = TutorialType::FirstLevel;
    // The fixture publishes no script for this step, so the call shows nothing and the current id
    // stays 0. The gate rows above differ in that they mark step 1 as shown first.
    tutorial->RunTutorial(TutorialType::FirstLevel, TutorialConstant::TUTORIAL_WLECOME);
    EXPECT_EQ(tutorial->GetTutorialID(), 0);
    EXPECT_TRUE(tutorial->IsCookEnabledInTutorial());
}

TEST_F(TutorialTest, TheOverlayIsMadeOnceRightAfterTheClosingPanelAndLendsItsFinger) {
    EXPECT_EQ(tutorial->GetTutorialWindow(), nullptr);
    tutorial->HideFinger();  // nothing to hide yet
    // Lending the finger is enough to create the overlay; no step and no running type are needed.
    tutorial->ShowHitFinger({3, 4, 0});
    bistro::TutorialWindow* window = tutorial->GetTutorialWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->sceneObject()->GetSiblingIndex(), canvas->Find("DishesUnlockWindow")->GetSiblingIndex() + 1);
    EXPECT_TRUE(window->IsFingerShown());
    tutorial->ShowTutorialWindow();
    // The same pointer shows that the overlay made for the finger is reused, not built a second
    // time.
    EXPECT_EQ(tutorial->GetTutorialWindow(), window);
    EXPECT_TRUE(window->IsShown());
    tutorial->HideTutorialWindow();
    // Hiding only switches the object off, so the window pointer can still be read here.
    EXPECT_FALSE(window->sceneObject()->activeSelf());
}

}  // namespace
