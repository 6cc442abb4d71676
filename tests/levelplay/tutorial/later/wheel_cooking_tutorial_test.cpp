// The timing-wheel lesson of level 1-5, played by taps on the real level: the first chef, its wheel
// dish, the frozen moment in which only the finger moves, the stop by the chef's own tap handling,
// the disabled spotlight before the praise, and the saved progress it may move.
#include <cmath>

#include "engine/anim/animator.h"
#include "level/serve/cook_constant.h"
#include "level/wheel/timing_wheel.h"
#include "later_tutorial_fixture.h"
#include "levelplay/tutorial/steps/wheel_cooking_tutorial.h"
#include "shell/config/food_menu_data.h"

namespace {

using bistro::TutorialConstant;
using bistro::TutorialType;
using bistro::WheelCookingTutorialSteps;

// The lesson is a chain in which each tap opens the next step: chef, explanation, wheel dish,
// frozen wheel, praise. The helpers mirror that chain, so their order matters: EnterWheelLevel
// comes first, then ReachChefSpotlight, and only then can the spotlight's button be tapped.
// TapSpotlight and TapMask alternate with waits, since some steps follow a tap at once and others
// follow after a delay. The tests watch the chef, the overlay and the time scale together, because
// the explanation, the wheel and the praise each stop the game.
class WheelLessonTest : public later_tutorial::LaterTutorialFixture {
protected:
    // Day 5 makes PrepareSave unlock foodMenu_4, without which the first chef has no wheel dish
    // and the lesson ends early. Tutorials are switched on before the level is entered, since the
    // lesson is already the current one when it starts.
    void EnterWheelLevel(int progress) {
        PrepareSave(progress, 5);
        EnableTutorials();
        EnterLevel(5);
        Step();  // the level starts
    }

    // Up to the first spotlight on the chef, 5 s into the level.
    void ReachChefSpotlight() {
        // The limit of 8 s leaves 3 s over the 5 s at which the step is due; the assertion below
        // catches a timeout.
        StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF); }, 8);
        ASSERT_TRUE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF));
        Step();
    }

    // The whole lesson by taps, from the level's start to the dismissed praise.
    void PlayLesson() {
        ReachChefSpotlight();
        ASSERT_TRUE(TapSpotlight());
        ASSERT_EQ(StepId(), TutorialConstant::TUTORIAL_WHEEL_COOKING);
        // This tap dismisses the explanation, which had the game stopped, and the step moves on to
        // choosing the dish.
        ASSERT_TRUE(TapMask());
        ASSERT_EQ(StepId(), TutorialConstant::TUTORIAL_WHEEL_COOKING_CHOOSE);
        ASSERT_TRUE(TapSpotlight());
        // The wheel freezes 2.5 s after the dish is ordered, so 4 s is enough. If it never froze,
        // the next TapSpotlight would fail, as the spotlight has no button during the wait.
        StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE); }, 4);
        ASSERT_TRUE(TapSpotlight());
        // The praise is due 0.8 s after the wheel is stopped.
        StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_END); }, 2);
        Step();
        ASSERT_TRUE(TapMask());
        ASSERT_FALSE(OverlayUp());
    }

    engine::SceneObject* ChefTap() { return FirstChef() ? FirstChef()->button.get() : nullptr; }
    // Returns the "Button" child, the part of the dish that takes the tap, or null when the chef
    // has no dish at that index.
    engine::SceneObject* DishTap(int index) {
        bistro::FoodMenuButton* dish = DishButton(index);
        return dish ? dish->sceneObject()->Find("Button") : nullptr;
    }
    // The spotlight (and its button) stands over the object, and a tap there reaches the button.
    void ExpectSpotlightOver(engine::SceneObject* target, float slack) {
        ASSERT_NE(target, nullptr);
        std::optional<engine::Vec2> spot = SpotlightScreen();
        std::optional<engine::Vec2> at = ScreenOfObject(target);
        // Both optionals are dereferenced below, so the check stops here when either object has no
        // place on the screen.
        ASSERT_TRUE(spot && at);
        EXPECT_LT(Distance(*spot, *at), slack) << "the spotlight is away from " << target->name();
        ASSERT_TRUE(SpotButtonShown());
        engine::SceneObject* button = Window()->maskBtnNative.get();
        EXPECT_LT(Distance(*ScreenOfObject(button), *at), slack);
        // The hit is looked up at the target's own position and not at the spotlight's, so it
        // proves that a player aiming at the target presses the button.
        engine::SceneObject* hit = engine::ui::ObjectAt(*at);
        EXPECT_TRUE(hit == button || (hit && hit->IsChildOf(button)))
            << "a tap on the target does not reach the button";
    }
};

TEST_F(WheelLessonTest, LevelOneFivesFirstChefCooksItsThirdDishOnTheWheel) {
    EnterWheelLevel(TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    StepSeconds(1);
    bistro::FoodMenuButton* dish = DishButton(WheelCookingTutorialSteps::Wheel_Dish_Index);
    ASSERT_NE(dish, nullptr) << "the first chef has no third dish button";
    ASSERT_TRUE(dish->chefCookPosition && dish->chefCookPosition->cookWayData);
    EXPECT_TRUE(dish->chefCookPosition->cookWayData->IsCookKind(bistro::CookKind::Wheel));
    // The dishes before it must be cooked another way, so the lesson points at the chef's first
    // wheel dish and not at one of several.
    for (int i = 0; i < WheelCookingTutorialSteps::Wheel_Dish_Index; ++i) {
        bistro::FoodMenuButton* other = DishButton(i);
        ASSERT_TRUE(other && other->chefCookPosition && other->chefCookPosition->cookWayData);
        EXPECT_FALSE(other->chefCookPosition->cookWayData->IsCookKind(bistro::CookKind::Wheel));
    }
}

TEST_F(WheelLessonTest, TheLessonRunsFromTheChefToThePraiseByTaps) {
    EnterWheelLevel(TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    ASSERT_EQ(Tutorial()->tutorialType, TutorialType::WheelCooking);
    Step();
    // Step 1: while the chef comes up only the chef can be reached; the spotlight is invisible.
    ASSERT_TRUE(OverlayUp());
    EXPECT_TRUE(Window()->IsMaskShown());
    EXPECT_FALSE(SpotButtonShown());
    EXPECT_FLOAT_EQ(SpotlightAlpha(), 0);
    // With the two frames already stepped this is about 4.83 s into the level, just short of the 5
    // s.
    StepSeconds(4.8f);
    EXPECT_FALSE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF)) << "the chef is pointed at after 5 s";
    ASSERT_TRUE(SpotlightScreen());
    EXPECT_LT(Distance(*SpotlightScreen(), *ScreenOfObject(ChefTap())), 4)
        << "the wait's spotlight stands over the chef";
    ReachChefSpotlight();
    // The slack differs with the step: the wait's invisible spotlight had to be within 4 units of
    // the chef, this one within 60.
    ExpectSpotlightOver(ChefTap(), 60);
    EXPECT_EQ(FingerAnimation(), "Tap2");
    ASSERT_TRUE(FingerScreen());
    EXPECT_LT(Distance(*FingerScreen(), *ScreenOfObject(ChefTap())), 80);

    // The tap opens the chef's menu; step 2 explains the wheel dish over a drawn spotlight.
    ASSERT_TRUE(TapSpotlight());
    // The spotlight's button lies over the chef, so an open menu shows that the lesson passed the
    // tap on to it.
    EXPECT_TRUE(FirstChef()->IsMenuShown());
    EXPECT_EQ(StepId(), TutorialConstant::TUTORIAL_WHEEL_COOKING);
    EXPECT_TRUE(Window()->IsCharacterPanelShown());
    EXPECT_EQ(Window()->picName, WheelCookingTutorialSteps::Picture);
    EXPECT_EQ(PanelText(), TextOf(WheelCookingTutorialSteps::Wheel_Text));
    EXPECT_NE(PanelText(), WheelCookingTutorialSteps::Wheel_Text) << "the text is in the language table";
    EXPECT_FLOAT_EQ(MaskAlpha(), 0) << "not dimmed";
    EXPECT_FLOAT_EQ(SpotlightAlpha(), 1) << "drawn";
    EXPECT_FALSE(SpotButtonShown());
    EXPECT_FALSE(Window()->IsFingerShown());
    // Index 2 is the third dish button, the one cooked on the wheel.
    EXPECT_LT(Distance(*SpotlightScreen(), *ScreenOfObject(DishTap(2))), 60);
    ExpectPanelClearOfSpotlight();
    EXPECT_FLOAT_EQ(TimeScale(), 0) << "the text stops the game";

    // Step 3: the spotlight's button on the wheel dish.
    ASSERT_TRUE(TapMask());
    EXPECT_FALSE(Window()->IsCharacterPanelShown());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(StepId(), TutorialConstant::TUTORIAL_WHEEL_COOKING_CHOOSE);
    ExpectSpotlightOver(DishTap(2), 40);
    EXPECT_EQ(FingerAnimation(), "Tap");

    // Ordering it starts the wheel; 2.5 s later the game freezes with the needle in the zone.
    ASSERT_TRUE(TapSpotlight());
    ASSERT_TRUE(FirstChef()->IsWheelIng());
    EXPECT_FALSE(Window()->IsFingerShown());
    EXPECT_FALSE(SpotButtonShown()) << "the wait's spotlight has no button";
    // The freeze has to fall between 2.4 s and about 3.4 s after the order. An earlier or later
    // stop could leave the needle outside the zone.
    StepSeconds(2.4f);
    EXPECT_FALSE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE));
    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE); }, 1);
    ASSERT_TRUE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE));
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    // The window carries this marker during the frozen moment, in which the finger goes on moving
    // while the rest of the game stands.
    EXPECT_EQ(Window()->GetUserData(), WheelCookingTutorialSteps::Finger_Marker);
    ExpectSpotlightOver(ChefTap(), 80);
    EXPECT_EQ(FingerAnimation(), "Tap");
    // Read while the time scale is 0, so the needle is still where the player's tap will stop it.
    const float angle = FirstChef()->GetWheel()->NeedleAngle();
    EXPECT_NEAR(angle, bistro::TimingWheel::Zone_Centre, 8) << "the needle points into the zone";

    // The tap resumes the game and the chef stops its wheel: a wheel dish in the zone succeeds.
    ASSERT_TRUE(TapSpotlight());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FALSE(FirstChef()->IsWheelIng());
    // Dish 4 is in the chef's hands straight after the tap. Its state is only compared with the
    // failed one, so any grade of success passes.
    EXPECT_EQ(FirstChef()->heldDish.foodId, 4);
    EXPECT_NE(FirstChef()->heldDish.state, bistro::CookConstant::FoodState_Failed);
    EXPECT_FALSE(Window()->IsFingerShown());
    // The spotlight stays up with its button disabled until the praise, so a second quick tap has
    // no effect.
    EXPECT_FALSE(Window()->IsButtonEnabled());
    EXPECT_EQ(StepId(), TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE);

    // Step 5 after 0.8 s: the praise, dimmed, the game stopped; the button is enabled again.
    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_END); }, 1.5f);
    ASSERT_TRUE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_END));
    EXPECT_TRUE(Window()->IsButtonEnabled());
    EXPECT_EQ(PanelText(), TextOf(WheelCookingTutorialSteps::End_Text));
    // The explanation left the mask at 0, so a high value here tells the praise's dimmed screen
    // from that one.
    EXPECT_GT(MaskAlpha(), 0.7f) << "dimmed";
    ExpectPanelClearOfSpotlight();
    EXPECT_FLOAT_EQ(TimeScale(), 0);

    ASSERT_TRUE(TapMask());
    EXPECT_FALSE(OverlayUp());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_WHEEL_COOKING_END);
    EXPECT_EQ(Stored().tutorialProgress, TutorialConstant::PROGRESS_WHEEL_COOKING_END) << "written at once";
}

TEST_F(WheelLessonTest, DuringTheFrozenMomentOnlyTheFingerMoves) {
    EnterWheelLevel(TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    ReachChefSpotlight();
    ASSERT_TRUE(TapSpotlight());
    ASSERT_TRUE(TapMask());
    ASSERT_TRUE(TapSpotlight());
    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE); }, 4);
    ASSERT_TRUE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE));
    // One frame after the freeze, so that the values taken below are those of the settled, stopped
    // state.
    Step();

    bistro::ChefRoleButton* chef = FirstChef();
    auto* animator = chef->animatorObj->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // In this mode the animator follows the time scale. The chefs normally run on unscaled time
    // and would keep moving through the stop, so the lesson has to switch them over and back
    // again.
    EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::Normal) << "the chefs obey the stop";
    const float angle = chef->GetWheel()->NeedleAngle();
    const float chefTime = animator->stateTime();
    const float finger = FingerTrackTime();
    const double gameTime = app().clock().time;
    StepSeconds(3);
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    EXPECT_DOUBLE_EQ(app().clock().time, gameTime) << "no game time passes";
    EXPECT_FLOAT_EQ(chef->GetWheel()->NeedleAngle(), angle) << "the needle stands";
    EXPECT_FLOAT_EQ(animator->stateTime(), chefTime) << "the chef stands";
    EXPECT_TRUE(chef->IsWheelIng()) << "the wheel waits for the tap, it does not time out";
    // The finger has to gain more than 2.5 s of the 3 s stepped, so it runs on real time while the
    // game clock gains nothing.
    EXPECT_GT(FingerTrackTime(), finger + 2.5f) << "the finger keeps tapping";

    ASSERT_TRUE(TapSpotlight());
    // The tap has to restore the mode as well as the time scale; otherwise the chefs would stand
    // still at the next stop of the game.
    EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::UnscaledTime) << "the chefs run as before";
    EXPECT_FALSE(chef->IsWheelIng());
    EXPECT_NE(chef->heldDish.state, bistro::CookConstant::FoodState_Failed)
        << "stopped where it stood, in the zone";
    // Game time was compared while frozen, so a few frames are needed before it can be seen to
    // move.
    StepSeconds(0.2f);
    EXPECT_GT(app().clock().time, gameTime) << "game time runs again";
}

TEST_F(WheelLessonTest, TapsOnTheSpotlightBeforeThePraiseDoNothing) {
    EnterWheelLevel(TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    ReachChefSpotlight();
    ASSERT_TRUE(TapSpotlight());
    ASSERT_TRUE(TapMask());
    ASSERT_TRUE(TapSpotlight());
    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE); }, 4);
    ASSERT_TRUE(TapSpotlight());
    // A copy and not a reference: the checks below compare the chef with what it held at the
    // moment the wheel stopped.
    const bistro::ChefRoleButton::HeldDish held = FirstChef()->heldDish;
    const int animation = FirstChef()->animationState;
    // Each round steps at least six frames, so three rounds take 0.3 s or a little more. They have
    // to fit inside the 0.8 s before the praise, or the step id would change under the test.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TapSpotlight()) << "the disabled button still takes the tap";
        Step(5);
        EXPECT_EQ(StepId(), TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE);
    }
    EXPECT_FALSE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_END));
    EXPECT_EQ(FirstChef()->heldDish.foodId, held.foodId);
    EXPECT_EQ(FirstChef()->heldDish.state, held.state);
    EXPECT_EQ(FirstChef()->animationState, animation) << "nothing reached the chef";
    EXPECT_FALSE(FirstChef()->IsMenuShown());

    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_END); }, 1);
    ASSERT_TRUE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_END));
    EXPECT_TRUE(Window()->IsCharacterPanelShown());
    // Shown once: a tap that got through would have raised the praise a second time, which would
    // stop the game again behind the hidden overlay.
    ASSERT_TRUE(TapMask());
    // Long enough for a second praise, also due within 0.8 s, to show itself.
    StepSeconds(2);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Window()->IsCharacterPanelShown());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

// Which saved progress the dismissed praise leaves: it moves from the second level's end only.
struct ProgressCase {
    // Written to the save before the level is entered; the other field is what both the live save
    // and the store must hold after the praise is dismissed.
    int before;
    int after;
};

// Inherits the lesson's helpers and takes its parameter from the second base, so PlayLesson runs
// unchanged for each starting progress.
class WheelProgressTest : public WheelLessonTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(WheelProgressTest, TheLessonRunsOnEveryPlayAndRaisesProgressOnlyFromTwo) {
    EnterWheelLevel(GetParam().before);
    // Completing this shows that the lesson itself does not depend on the progress; only the
    // result below does.
    PlayLesson();
    EXPECT_EQ(Saved().tutorialProgress, GetParam().after);
    EXPECT_EQ(Stored().tutorialProgress, GetParam().after);
}

// Only 2 moves, to 3. The cases 0 and 1 show that the lesson does not jump a player ahead, 3 that
// a replay adds nothing, and 4 that a later progress is not pulled back.
INSTANTIATE_TEST_SUITE_P(Progress, WheelProgressTest,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{1, 1}, ProgressCase{2, 3},
                                           ProgressCase{3, 3}, ProgressCase{4, 4}));

TEST_F(WheelLessonTest, ReplayingTheLevelShowsTheLessonAgainAndLeavesProgressAtThree) {
    EnterWheelLevel(TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    PlayLesson();
    ASSERT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_WHEEL_COOKING_END);

    // PrepareSave is not called again, so the second visit starts from the save that the first one
    // left behind.
    EnterLevel(5);
    Step();
    ASSERT_EQ(Tutorial()->tutorialType, TutorialType::WheelCooking);
    // Step marks kept from the first visit would make ReachChefSpotlight return at once, before
    // the spotlight is up.
    EXPECT_FALSE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF)) << "a new scene starts with no step shown";
    PlayLesson();
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_WHEEL_COOKING_END);
    EXPECT_EQ(Stored().tutorialProgress, TutorialConstant::PROGRESS_WHEEL_COOKING_END);
}

TEST_F(WheelLessonTest, WithTutorialsOffTheLevelPlaysAndTheWheelWorksByTapsOnTheChef) {
    PrepareSave(TutorialConstant::PROGRESS_SECOND_LEVEL_END, 5);
    EnterLevel(5);
    // One second past the point at which the lesson would have pointed at the chef.
    StepSeconds(6);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    ASSERT_TRUE(TapObject(ChefTap()));
    ASSERT_TRUE(FirstChef()->IsMenuShown());
    ASSERT_TRUE(TapObject(DishTap(2)));
    ASSERT_TRUE(FirstChef()->IsWheelIng());
    // The moment at which the lesson would have frozen the wheel.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(TimeScale(), 1) << "nothing freezes the game";
    engine::SceneObject* wheelTap = FirstChef()->wheelPanel ? FirstChef()->wheelPanel->Find("Button") : nullptr;
    // TapObject returns false for a null object or a covered one without tapping, so the chef is
    // tried only when the wheel's own button cannot be hit, and just one tap lands.
    ASSERT_TRUE(TapObject(wheelTap) || TapObject(ChefTap()));
    EXPECT_FALSE(FirstChef()->IsWheelIng());
    // Only the presence of a dish is checked, not its state, since here the needle was not held in
    // the zone for the tap.
    EXPECT_EQ(FirstChef()->heldDish.foodId >= 0, true);
    StepSeconds(3);
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_SECOND_LEVEL_END);
}

}  // namespace

namespace {

using bistro::TutorialConstant;

// Its tests prepare the save themselves, because one of them needs a save that does not match the
// level it enters.
class WheelLessonFaultTest : public later_tutorial::LaterTutorialFixture {
protected:
    engine::SceneObject* ChefTap() { return FirstChef() ? FirstChef()->button.get() : nullptr; }
};

TEST_F(WheelLessonFaultTest, AMenuOpenedThroughTheSpotlightsHoleStaysOpenAtTheFirstTap) {
    PrepareSave(TutorialConstant::PROGRESS_SECOND_LEVEL_END, 5);
    EnableTutorials();
    EnterLevel(5);
    // The chef is already up, but the lesson's own spotlight is still a second away.
    StepSeconds(4);
    ASSERT_FALSE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF));
    // The chef is up and the invisible spotlight's hole lets a tap through to it.
    ASSERT_TRUE(TapObject(ChefTap())) << "the chef cannot be reached through the spotlight's hole";
    ASSERT_TRUE(FirstChef()->IsMenuShown());
    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF); }, 2);
    Step();
    // The menu is open before this tap, unlike in the normal run, so simply passing the tap on to
    // the chef could close it.
    ASSERT_TRUE(TapSpotlight());
    EXPECT_TRUE(FirstChef()->IsMenuShown()) << "the lesson's tap must not close the menu it asks for";
    EXPECT_EQ(StepId(), TutorialConstant::TUTORIAL_WHEEL_COOKING);
}

// The save is made for day 4 while level 5 is entered. PrepareSave unlocks foodMenu_4 only for
// days above 4, so the chef arrives without the dish that the lesson asks for.
TEST_F(WheelLessonFaultTest, WithoutAWheelDishTheLessonEndsInsteadOfLockingTheKitchen) {
    // A save that never unlocked the wheel dish of the level (it comes with level 1-4).
    PrepareSave(TutorialConstant::PROGRESS_SECOND_LEVEL_END, 4);
    EnableTutorials();
    EnterLevel(5);
    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF); }, 8);
    Step();
    ASSERT_TRUE(TapSpotlight());
    ASSERT_TRUE(TapMask());
    // The third tap, where the wheel dish would be ordered. With no such dish the lesson has to
    // take its overlay down, as its next step waits on a wheel that never starts.
    ASSERT_TRUE(TapSpotlight());
    EXPECT_FALSE(FirstChef()->IsWheelIng());
    EXPECT_FALSE(OverlayUp()) << "no spotlight is left to catch the player's taps";
    // Longer than the 2.5 s after which the freeze would come, so a timer left running would show
    // up here.
    StepSeconds(4);
    EXPECT_FLOAT_EQ(TimeScale(), 1) << "nothing freezes the game";
    EXPECT_FALSE(Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE));
    // The lesson ended without its praise, and the progress moves only when that is dismissed.
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_SECOND_LEVEL_END);
}

}  // namespace
