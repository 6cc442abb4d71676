// The rabbit tip, raised as the rabbit event raises it: half a second after the first rabbit, a text
// over a drawn spotlight on the rabbit; its dismissal saved for good, leaving the level before that
// keeping it owed, and a rabbit taking over from a tutorial already running.
#include "later_tutorial_fixture.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/tutorial/steps/rabbit_tutorial.h"
#include "levelplay/tutorial/steps/wheel_cooking_tutorial.h"
#include "shell/config/scene_constant.h"

namespace {

using bistro::RabbitTip;
using bistro::RabbitTutorialSteps;
using bistro::TutorialConstant;
using bistro::TutorialType;

// The tests drive a RabbitTip by hand instead of waiting for a rabbit: Setup first, then
// OnRabbitUp, which hands the running tutorial over to the rabbit type. The overlay follows about
// half a second later and is dismissed by a tap on the mask. Two states are kept apart throughout:
// the tip object's own "owed" answer, which drops as soon as the tip is raised, and
// hasShowRabbitTip in the save, which changes only at the dismissal.
class RabbitTipTest : public later_tutorial::LaterTutorialFixture {
protected:
    // Day 3 is above none of PrepareSave's thresholds, so no dish is unlocked and only the
    // progress is written. Level 3 starts no lesson of its own, which leaves the tutorial type
    // Invalid until a rabbit changes it.
    void EnterQuietLevel(bool tutorials = true) {
        PrepareSave(TutorialConstant::PROGRESS_SECOND_LEVEL_END, 3);
        if (tutorials) EnableTutorials();
        EnterLevel(3);
        StepSeconds(1);
    }
    // The ASSERT ends only this helper when it fails, not the test that called it. The extra frame
    // lets the overlay be read after the step is marked as shown.
    void WaitForTip() {
        StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_RABBIT); }, 1);
        ASSERT_TRUE(Shown(TutorialConstant::TUTORIAL_RABBIT));
        Step();
    }
    // Where the first rabbit stands: beside the first seat.
    engine::Vec3 RabbitPlace() {
        // The place is worked out from the live seat and the lesson's own offset, so moving the
        // seat moves the expected place too. The depth is set to 0 whatever the seat's is.
        bistro::Seat* seat = Hub()->seatManager->GetSeat(RabbitTutorialSteps::Rabbit_Seat_Id);
        const engine::Vec3 at = seat->sceneObject()->transform().position();
        const engine::Vec3 offset = RabbitTutorialSteps::Rabbit_Seat_Offset;
        return {at.x + offset.x, at.y + offset.y, 0};
    }
};

TEST_F(RabbitTipTest, TheTipShowsHalfASecondAfterTheRabbitAndItsDismissalIsSaved) {
    EnterQuietLevel();
    ASSERT_EQ(Tutorial()->tutorialType, TutorialType::Invalid) << "level 1-3 runs no lesson of its own";
    RabbitTip tip;
    tip.Setup();
    ASSERT_TRUE(tip.IsOwed());
    ASSERT_TRUE(tip.OnRabbitUp());
    // The tip stops being owed when it is raised, although the save still says 0 until the player
    // dismisses it.
    EXPECT_FALSE(tip.IsOwed()) << "once per level";
    EXPECT_EQ(Tutorial()->tutorialType, TutorialType::Rabbit);
    // With the wait of up to 1 s that follows, the tip has to come between 0.4 s and about 1.4 s
    // after the rabbit.
    StepSeconds(0.4f);
    EXPECT_FALSE(Shown(TutorialConstant::TUTORIAL_RABBIT));
    EXPECT_FALSE(OverlayUp());
    WaitForTip();
    ASSERT_TRUE(OverlayUp());
    EXPECT_TRUE(Window()->IsCharacterPanelShown());
    EXPECT_EQ(Window()->picName, RabbitTutorialSteps::Picture);
    EXPECT_EQ(PanelText(), TextOf(RabbitTutorialSteps::Text));
    // If the lookup handed back the id itself, the line above would match on both sides; this one
    // makes sure real text is shown.
    EXPECT_NE(PanelText(), RabbitTutorialSteps::Text);
    EXPECT_FLOAT_EQ(MaskAlpha(), 0) << "not dimmed";
    EXPECT_FLOAT_EQ(SpotlightAlpha(), 1) << "drawn";
    EXPECT_FALSE(SpotButtonShown());
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    // An empty object at the rabbit's place lets ScreenOfObject turn that world position into
    // screen units, the same way it does for the spotlight.
    engine::SceneObject* probe = engine::SceneObject::Create("Probe");
    probe->transform().SetPosition(RabbitPlace());
    ASSERT_TRUE(SpotlightScreen());
    EXPECT_LT(Distance(*SpotlightScreen(), *ScreenOfObject(probe)), 4)
        << "the spotlight stands where the rabbit comes up";
    ExpectPanelClearOfSpotlight();
    EXPECT_EQ(Saved().hasShowRabbitTip, 0) << "shown is not yet dismissed";

    ASSERT_TRUE(TapMask());
    EXPECT_FALSE(OverlayUp());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(Saved().hasShowRabbitTip, 1);
    EXPECT_EQ(Stored().hasShowRabbitTip, 1) << "written at once";
    EXPECT_FALSE(tip.OnRabbitUp()) << "the next rabbit of the level raises nothing";
    // A second tip stands for a later level: its Setup has only the save to go by, and the save
    // now says 1.
    RabbitTip next;
    next.Setup();
    EXPECT_FALSE(next.IsOwed()) << "no later level owes it";
}

TEST_F(RabbitTipTest, TheSpotlightFollowsTheRabbitTheEventNames) {
    EnterQuietLevel();
    engine::SceneObject* rabbit = engine::SceneObject::Create("RabbitPrefab");
    rabbit->transform().SetPosition({20, 10, 0});
    RabbitTip tip;
    tip.Setup();
    // Passing an object makes the spotlight stand on it instead of beside the first seat.
    ASSERT_TRUE(tip.OnRabbitUp(rabbit));
    WaitForTip();
    ASSERT_TRUE(SpotlightScreen());
    EXPECT_LT(Distance(*SpotlightScreen(), *ScreenOfObject(rabbit)), 4);
}

TEST_F(RabbitTipTest, LeavingTheLevelBeforeDismissingKeepsTheTipOwed) {
    EnterQuietLevel();
    // The event's own trigger calls.
    Tutorial()->SetTutorialType(TutorialType::Rabbit);
    // The type is set on the line before because a run for a type that is not the current one is
    // ignored, as the wheel lesson test below shows.
    Tutorial()->RunTutorial(TutorialType::Rabbit, TutorialConstant::TUTORIAL_RABBIT);
    WaitForTip();
    ASSERT_TRUE(Window()->IsCharacterPanelShown());
    Hub()->gameTimeManager->OnClickBack();
    // At most 1200 frames, which is 20 s at 60 frames a second; the assertion after the loop tells
    // leaving the level from running out of frames.
    for (int i = 0; i < 1200 && app().scenes().ActiveSceneIndex() == bistro::SceneConstant::Scene_Operation; ++i)
        Step();
    ASSERT_NE(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Operation);
    EXPECT_EQ(Saved().hasShowRabbitTip, 0);
    EXPECT_EQ(Stored().hasShowRabbitTip, 0);
    // The time scale is shared by the whole engine, so a 0 left behind by the overlay would stop
    // the next scene as well.
    EXPECT_FLOAT_EQ(TimeScale(), 1) << "the stopped game does not follow the player out";

    EnterLevel(3);
    RabbitTip tip;
    tip.Setup();
    EXPECT_TRUE(tip.IsOwed()) << "the next rabbit level owes the tip again";
    ASSERT_TRUE(tip.OnRabbitUp());
    WaitForTip();
    ASSERT_TRUE(TapMask());
    EXPECT_EQ(Stored().hasShowRabbitTip, 1);
}

TEST_F(RabbitTipTest, ARabbitDuringTheWheelLessonTakesOverAndTheLessonsLaterTriggersAreIgnored) {
    // Day 5 is above the first threshold, so foodMenu_4, the dish cooked on the wheel, is
    // unlocked.
    PrepareSave(TutorialConstant::PROGRESS_SECOND_LEVEL_END, 5);
    EnableTutorials();
    EnterLevel(5);
    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF); }, 8);
    Step();
    // The first tap opens the chef's menu and the second dismisses the text, which leaves the
    // lesson waiting for a tap on the wheel dish.
    ASSERT_TRUE(TapSpotlight());
    ASSERT_TRUE(TapMask());
    ASSERT_EQ(StepId(), TutorialConstant::TUTORIAL_WHEEL_COOKING_CHOOSE);

    RabbitTip tip;
    tip.Setup();
    ASSERT_TRUE(tip.OnRabbitUp());
    EXPECT_EQ(Tutorial()->tutorialType, TutorialType::Rabbit);
    // The wheel lesson's spotlight is still up, but its tap belongs to a tutorial no longer running.
    ASSERT_TRUE(TapSpotlight());
    // In the running lesson this same tap orders the dish and starts the wheel.
    EXPECT_FALSE(FirstChef()->IsWheelIng());
    // Stands for a trigger of the wheel lesson that arrives after the takeover. Were it obeyed,
    // its spotlight would come up and the game would stop.
    Tutorial()->RunTutorial(TutorialType::WheelCooking, TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE);
    WaitForTip();
    EXPECT_EQ(PanelText(), TextOf(RabbitTutorialSteps::Text));
    EXPECT_FALSE(SpotButtonShown()) << "the rabbit's overlay starts clean";
    ASSERT_TRUE(TapMask());
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(Stored().hasShowRabbitTip, 1);

    // The wheel lesson does not come back, and the level plays on: the chef cooks by the player's taps.
    StepSeconds(3);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    // The type stays Rabbit after the dismissal; it does not go back to Invalid or to the wheel
    // lesson.
    EXPECT_EQ(Tutorial()->tutorialType, TutorialType::Rabbit);
    bistro::FoodMenuButton* dish = DishButton(bistro::WheelCookingTutorialSteps::Wheel_Dish_Index);
    ASSERT_NE(dish, nullptr);
    // The lesson's first tap already opened this menu, so the chef is tapped only if it has closed
    // since.
    if (!FirstChef()->IsMenuShown()) {
        ASSERT_TRUE(TapObject(FirstChef()->button.get()));
    }
    ASSERT_TRUE(TapObject(dish->sceneObject()->Find("Button")));
    EXPECT_TRUE(FirstChef()->IsWheelIng());
    // Just past the 2.5 s after which the wheel lesson would have frozen the game.
    StepSeconds(2.6f);
    EXPECT_FLOAT_EQ(TimeScale(), 1) << "no frozen moment";
    EXPECT_FALSE(OverlayUp());
}

TEST_F(RabbitTipTest, WithTutorialsOffTheRabbitRaisesNothing) {
    EnterQuietLevel(false);
    RabbitTip tip;
    tip.Setup();
    // Being owed depends on the save and not on the tutorial switch; the switch only makes
    // OnRabbitUp refuse, and the save stays at 0.
    EXPECT_TRUE(tip.IsOwed());
    EXPECT_FALSE(tip.OnRabbitUp());
    EXPECT_EQ(Tutorial()->tutorialType, TutorialType::Invalid);
    StepSeconds(1);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(Saved().hasShowRabbitTip, 0);
}

}  // namespace
