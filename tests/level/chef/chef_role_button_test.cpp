// A chef cooks one dish at a time behind the progress bar, holds it until it leaves, keeps its
// dish counter at zero or one whatever is reported, and keeps a waiting dish over the fever stage.
#include <gtest/gtest.h>

#include "chef_fixture.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "level/chef/chef_constant.h"
#include "level/chef/food_menu_button.h"
#include "level/dish/food_material.h"
#include "level/serve/cook_constant.h"
#include "shell/config/food_menu_data.h"
#include "shell/save/player_chef_data.h"

namespace {

using bistro::ChefRoleButton;
using bistro::CookConstant;
using bistro::CookKind;

// One draw against the bar's success total, with the food state expected from it.
struct BarCase {
    float total;
    int draw;
    int state;
};

class BarRule : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarRule, IsABigSuccessWhenTheTotalIsAboveTheDraw) {
    // The comparison is strict. With a total of 15, a draw of 14 gives state 1, while a draw of 15
    // gives state 2.
    EXPECT_EQ(ChefRoleButton::BarFoodState(GetParam().total, GetParam().draw), GetParam().state);
}

// The pairs sit on both sides of the boundary: 100 against 99 and 100, then 101 against 100. A
// total of 0 loses even to the lowest draw used, 1.
INSTANTIATE_TEST_SUITE_P(Cases, BarRule,
                         ::testing::Values(BarCase{15, 14, 1}, BarCase{15, 15, 2}, BarCase{15, 1, 1}, BarCase{0, 1, 2},
                                           BarCase{100, 99, 1}, BarCase{100, 100, 2}, BarCase{101, 100, 1}));

class ChefTest : public bistro_test::ChefFixture {};

TEST_F(ChefTest, ABarDishIsReadyAfterItsCookTimeAndHeldUntilItLeaves) {
    auto dish = AddDish(1, 5, 3, CookKind::Common, 20);
    // The waits below are built on a cook time of exactly 3 s, so the test stops here if the
    // computed time differs.
    ASSERT_FLOAT_EQ(dish->CD, 3.0f);
    chef->Cook(dish);
    EXPECT_EQ(chef->count, 1);
    EXPECT_TRUE(chef->IsCookFood());
    EXPECT_FALSE(chef->IsCanOnClick());
    StepSeconds(2.9f);
    // A foodId of -1 marks empty hands.
    EXPECT_EQ(chef->heldDish.foodId, -1) << "not ready before its time";
    StepSeconds(0.2f);
    EXPECT_EQ(chef->heldDish.foodId, 5);
    EXPECT_EQ(chef->heldDish.position, 1);
    EXPECT_NE(chef->heldDish.state, CookConstant::FoodState_Failed) << "a bar dish never fails";
    EXPECT_EQ(chef->animationState, bistro::ChefConstant::Chef_Hold);
    EXPECT_FALSE(chef->IsCookFood());

    // This dish needs 1 s and the wait is 1.5 s, so had the order been accepted, food 6 would have
    // replaced food 5 by the check.
    chef->Cook(AddDish(2, 6, 1, CookKind::Common));
    StepSeconds(1.5f);
    EXPECT_EQ(chef->heldDish.foodId, 5) << "a chef holding a dish takes no new order";
    EXPECT_EQ(chef->count, 1);

    // The chef becomes free when the dish is reported gone, not when the cooking ends.
    chef->OnDishLeft();
    EXPECT_EQ(chef->count, 0);
    EXPECT_TRUE(chef->IsCanOnClick());
}

TEST_F(ChefTest, ADishNeedingAnIngredientSendsTheHeldPieceIntoThePan) {
    // The need for an ingredient is read through the chain from menu info to menu data to field
    // data; refId 2 is the ingredient number the held piece must match.
    auto field = std::make_shared<bistro::FoodFieldData>();
    field->refId = 2;
    auto menu = std::make_shared<bistro::FoodMenuData>();
    menu->foodFieldData = field;
    auto info = std::make_shared<bistro::FoodMenuInfo>();
    info->foodMenuData = menu;
    auto dish = AddDish(1, 5, 3, CookKind::Common, 10, 0, info);

    EXPECT_FALSE(chef->CheckAndReduceFoodMaterial(dish)) << "no piece held: nothing cooks";
    EXPECT_FALSE(chef->IsCookFood());

    engine::SceneObject* piece = Make("Piece");
    piece->AddComponent<bistro::FoodMaterial>();
    // The piece is filed under 2, the refId the dish asks for.
    chef->AddFoodMaterial(2, piece);
    EXPECT_TRUE(chef->CheckAndReduceFoodMaterial(dish));
    EXPECT_TRUE(chef->IsCookFood());
    // The piece stops counting as held as soon as cooking starts, although its object is still
    // visible in flight. That way it can't serve a second dish.
    EXPECT_FALSE(chef->IsHasFoodMaterial(2));
    EXPECT_TRUE(piece->activeSelf()) << "the piece is on its way into the pan";
    // The flight takes about one step per path point; the two extra steps leave room for the start
    // and the landing.
    Step(bistro::FoodMaterial::Cook_Points + 2);
    EXPECT_FALSE(piece->activeSelf()) << "and is put away once it lands";
}

TEST_F(ChefTest, TheDishCounterNeverGoesBelowZero) {
    auto dish = AddDish(1, 5, 1, CookKind::Common);
    chef->Cook(dish);
    StepSeconds(1.1f);
    // One dish is cooked but three removals follow, so a plain decrement would leave the counter
    // at 1 - 3 = -2, and a later order would start from there.
    chef->OnDishLeft();
    chef->OnDishLeft();  // the same dish reported gone twice
    chef->ClearFood();   // and cleared with nothing held
    EXPECT_EQ(chef->count, 0);

    // One order at a time still holds afterwards: the second is refused.
    chef->Cook(dish);
    StepSeconds(1.1f);
    chef->Cook(AddDish(2, 6, 1, CookKind::Common));
    EXPECT_EQ(chef->count, 1);
    // Long enough for the refused dish of 1 s to have finished, so food 5 in hand shows that it
    // was not cooked.
    StepSeconds(1.1f);
    EXPECT_EQ(chef->heldDish.foodId, 5);
}

TEST_F(ChefTest, ChoosingAgainWhileTheBarRunsRestartsFromZero) {
    auto dish = AddDish(1, 5, 1, CookKind::Common);
    chef->Cook(dish);
    StepSeconds(0.6f);
    // Ordering during the bar is a restart, not a second order, which is why the counter stays at
    // 1.
    chef->Cook(dish);
    EXPECT_EQ(chef->count, 1);
    // 0.6 s before and 0.6 s after the restart add up to 1.2 s, more than the 1 s needed. The dish
    // would be ready here if the earlier time still counted; 0.5 s more brings the new run to 1.1
    // s.
    StepSeconds(0.6f);
    EXPECT_EQ(chef->heldDish.foodId, -1) << "the time spent before the restart is lost";
    StepSeconds(0.5f);
    EXPECT_EQ(chef->heldDish.foodId, 5);
    EXPECT_EQ(chef->count, 1);
}

TEST_F(ChefTest, TheBarStandsStillWhileTheGameIsPaused) {
    chef->Cook(AddDish(1, 5, 1, CookKind::Common));
    engine::Time::SetTimeScale(0);
    // Twice the cook time passes in steps at scale 0, and none of it may count towards the dish.
    StepSeconds(2);
    EXPECT_EQ(chef->heldDish.foodId, -1);
    engine::Time::SetTimeScale(1);
    StepSeconds(1.1f);
    EXPECT_EQ(chef->heldDish.foodId, 5);
}

TEST_F(ChefTest, AWaitingDishComesBackAfterTheFeverStageAndACookingOneDoesNot) {
    // CreateFood puts a finished dish straight into the chef's hands, skipping the bar and its
    // random grade.
    chef->CreateFood(AddDish(1, 5, 1, CookKind::Common), CookConstant::FoodState_Big_Succeed);
    chefs->OnStartFever();
    // The hands are emptied during the stage, so the dish can come back only from what was saved
    // when the stage began, including its grade.
    chef->ClearFood();  // an angel took it
    chefs->OnEndFever();
    EXPECT_EQ(chef->heldDish.foodId, 5);
    EXPECT_EQ(chef->heldDish.state, CookConstant::FoodState_Big_Succeed);
    EXPECT_EQ(chef->count, 1);

    chef->OnDishLeft();
    // No step runs before the stage starts, so this 2 s dish is certainly still on the bar.
    chef->Cook(AddDish(2, 6, 2, CookKind::Common));
    chefs->OnStartFever();
    EXPECT_EQ(chef->count, 0) << "the dish that was cooking is lost";
    chefs->OnEndFever();
    EXPECT_EQ(chef->heldDish.foodId, -1);
    EXPECT_EQ(chef->count, 0);
    EXPECT_TRUE(chef->IsCanOnClick());
}

// A cook time in seconds and the exact text its button should show.
struct TimeTextCase {
    float seconds;
    const char* text;
};

class CookTimeText : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(CookTimeText, IsAPlainDecimal) {
    // Whole numbers carry no ".0", and values such as 2.7f, which a float can't hold exactly, must
    // still come out with one decimal.
    EXPECT_EQ(bistro::FoodMenuButton::FormatCookTime(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CookTimeText,
                         ::testing::Values(TimeTextCase{2.7f, "2.7"}, TimeTextCase{10, "10"}, TimeTextCase{0.5f, "0.5"},
                                           TimeTextCase{2.8f, "2.8"}, TimeTextCase{3, "3"}));

}  // namespace
