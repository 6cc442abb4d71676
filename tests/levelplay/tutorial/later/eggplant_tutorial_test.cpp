// The eggplant lesson of level 1-15: shown only while the saved progress says the wheel lesson is
// done, over a drawn spotlight on the eggplant field, and dismissed for good.
#include "later_tutorial_fixture.h"
#include "level/hub/game_scene_manager.h"
#include "level/kitchen/common_field.h"
#include "level/kitchen/game_food_manager.h"
#include "levelplay/tutorial/steps/eggplant_tutorial.h"
#include "shell/config/food_menu_data.h"

namespace {

using bistro::EggplantTutorialSteps;
using bistro::TutorialConstant;
using bistro::TutorialType;

// Each test enters level 15 with a saved progress it chooses, steps the frames past the moment the
// lesson would appear, then reads the overlay, the time scale and the progress. The progress
// decides whether anything shows, so it has to be in the save before the level opens. The
// dismissal is judged twice, on the live save and on a copy read back from the store.
class EggplantLessonTest : public later_tutorial::LaterTutorialFixture {
protected:
    // Day 15 is above all three thresholds in PrepareSave (4, 11 and 14), so foodMenu_4,
    // foodMenu_5 and foodMenu_7 are unlocked if the save lacks them. Passing false skips
    // EnableTutorials and changes nothing else.
    void EnterEggplantLevel(int progress, bool tutorials = true) {
        PrepareSave(progress, 15);
        if (tutorials) EnableTutorials();
        EnterLevel(15);
        Step();  // the level starts
    }
    // Null when the hub has no scene manager or the level has no such field, so callers assert
    // before they dereference it.
    engine::SceneObject* EggplantField() {
        bistro::GameSceneManager* scene = Hub()->gameSceneManager.get();
        bistro::CommonField* field = scene ? scene->GetFoodField(EggplantTutorialSteps::Eggplant_Field_Id) : nullptr;
        return field ? field->sceneObject() : nullptr;
    }
};

TEST_F(EggplantLessonTest, LevelOneFifteenHasTheEggplantFieldOfItsGrilledEggplant) {
    EnterEggplantLevel(TutorialConstant::PROGRESS_WHEEL_COOKING_END);
    ASSERT_NE(EggplantField(), nullptr) << "level 1-15 has no eggplant field";
    EXPECT_TRUE(EggplantField()->activeInHierarchy());
    // The field is there for the level's eggplant dish, which needs its ingredient.
    bool eggplantDish = false;
    for (const auto& [position, dish] : Hub()->gameFoodManager->GetAllChefCookPositionInfoList()) {
        (void)position;
        // Only dishes cooked from a field ingredient reach the check below; the guards also step
        // over positions without a dish or cook data.
        if (!dish || !dish->cookWayData || !dish->cookWayData->IsCookKind(bistro::CookKind::FoodMaterial)) continue;
        const auto& field = dish->foodMenuInfo->foodMenuData->foodFieldData;
        if (field && field->refId == EggplantTutorialSteps::Eggplant_Field_Id) eggplantDish = dish->foodId == 7;
    }
    EXPECT_TRUE(eggplantDish) << "the eggplant field serves the grilled eggplant (dish 7)";
}

TEST_F(EggplantLessonTest, AtProgressThreeTheTextShowsOverTheFieldAndItsDismissalEndsTheTutorials) {
    EnterEggplantLevel(TutorialConstant::PROGRESS_WHEEL_COOKING_END);
    ASSERT_EQ(Tutorial()->tutorialType, TutorialType::Eggplant);
    // Together with the wait of at most one second below, this accepts the text only between 1.9 s
    // and about 2.9 s into the level.
    StepSeconds(1.9f);
    EXPECT_FALSE(Shown(TutorialConstant::TUTORIAL_EGGPLANT));
    EXPECT_FALSE(Window() && Window()->IsCharacterPanelShown());
    StepUntil([this] { return Shown(TutorialConstant::TUTORIAL_EGGPLANT); }, 1);
    // StepUntil returns nothing and also stops at its time limit, so this line is what tells
    // success from a timeout.
    ASSERT_TRUE(Shown(TutorialConstant::TUTORIAL_EGGPLANT));
    Step();
    EXPECT_TRUE(Window()->IsCharacterPanelShown());
    EXPECT_EQ(Window()->picName, EggplantTutorialSteps::Picture);
    EXPECT_EQ(PanelText(), TextOf(EggplantTutorialSteps::Text));
    EXPECT_FLOAT_EQ(MaskAlpha(), 0) << "not dimmed";
    EXPECT_FLOAT_EQ(SpotlightAlpha(), 1) << "drawn";
    EXPECT_FALSE(SpotButtonShown());
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    std::optional<engine::Vec2> field = ScreenOfObject(EggplantField());
    ASSERT_TRUE(field && SpotlightScreen());
    // Both points are in screen units, so up to 40 of them may separate the field's own position
    // from the spotlight's.
    EXPECT_LT(Distance(*field, *SpotlightScreen()), 40) << "the spotlight shows the eggplant field";
    ExpectPanelClearOfSpotlight();

    ASSERT_TRUE(TapMask());
    EXPECT_FALSE(OverlayUp());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_EGGPLANT_END);
    // Stored() reads into a fresh object, so this fails if the progress changed only in memory.
    EXPECT_EQ(Stored().tutorialProgress, TutorialConstant::PROGRESS_EGGPLANT_END);
}

class EggplantProgressTest : public EggplantLessonTest, public ::testing::WithParamInterface<int> {};

TEST_P(EggplantProgressTest, AtAnyOtherProgressNothingShowsAndProgressStays) {
    EnterEggplantLevel(GetParam());
    // Four seconds is well past the window in which the lesson appears at the right progress, so
    // an empty screen here means it was withheld and not merely late.
    StepSeconds(4);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Shown(TutorialConstant::TUTORIAL_EGGPLANT));
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(Saved().tutorialProgress, GetParam());
}

// PROGRESS_WHEEL_COOKING_END is left out on purpose: it is the one value of this set's kind that
// raises the lesson, and the test above covers it.
INSTANTIATE_TEST_SUITE_P(Progress, EggplantProgressTest,
                         ::testing::Values(TutorialConstant::PROGRESS_NONE, TutorialConstant::PROGRESS_SECOND_LEVEL_END,
                                           TutorialConstant::PROGRESS_EGGPLANT_END));

TEST_F(EggplantLessonTest, WithTutorialsOffNothingShowsAtProgressThree) {
    EnterEggplantLevel(TutorialConstant::PROGRESS_WHEEL_COOKING_END, false);
    StepSeconds(4);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(Saved().tutorialProgress, TutorialConstant::PROGRESS_WHEEL_COOKING_END);
    // The field works for the player: a tap on it is not caught by anything over it.
    std::optional<engine::Vec2> at = ScreenOfObject(EggplantField());
    ASSERT_TRUE(at);
    engine::SceneObject* hit = engine::ui::ObjectAt(*at);
    // The topmost object at that point may be a child of the field, which counts as the field
    // taking the tap.
    EXPECT_TRUE(hit && (hit == EggplantField() || hit->IsChildOf(EggplantField())));
}

}  // namespace
