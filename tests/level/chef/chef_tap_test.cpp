// The kitchen played through the input layer: a tap on the chef opens its dish menu, a tap on a
// dish button cooks that dish, and a tap on the turning wheel stops it.
#include <gtest/gtest.h>

#include <optional>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_query.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/serve/cook_constant.h"
#include "shell/config/chef_data.h"
#include "shell/config/game_constant_data.h"
#include "kitchen_stage.h"

namespace {

using bistro::ChefRoleButton;
using bistro::CookConstant;
using bistro::CookKind;

// Drives a chef made from its template through screen taps, so that hit testing, menu and cooking
// are covered together. Dishes have to be added before MakeChef, because the menu is already
// filled when it returns.
class ChefTapTest : public bistro_test::KitchenStage {
protected:
    // The chef of the template, placed on the row, usable after its 3-second appearance wait.
    ChefRoleButton* MakeChef() {
        chefs->chefListTransform = Make("ChefList");
        chefs->chefListTransform->transform().SetPosition({7.1f, 25, 0});
        auto info = std::make_shared<bistro::PlayerChefInfo>();
        info->chefData = std::make_shared<bistro::ChefData>();
        ChefRoleButton* chef = chefs->CreatChefButton(0, info);
        // EXPECT is used because an ASSERT returns without a value and does not compile in a
        // function that returns a pointer.
        EXPECT_NE(chef, nullptr);
        // Slightly more than the 3 s wait, so the chef is usable when the helper returns.
        StepSeconds(3.1f);
        EXPECT_TRUE(chef->isCanUseChef);
        return chef;
    }

    // Finds the tappable child of the dish entry at a zero-based index. It gives null when the
    // list is absent or shorter than that, which the tests assert on before tapping.
    engine::SceneObject* DishButton(ChefRoleButton* chef, int index) {
        engine::SceneObject* list = chef->foodMenuPanel->Find("FoodList");
        return list && index < list->childCount() ? list->GetChild(index)->Find("Button") : nullptr;
    }

};

TEST_F(ChefTapTest, TappingTheChefAndThenADishCooksThatDish) {
    AddDish(1, 5, 1);
    AddDish(2, 6, 2);
    ChefRoleButton* chef = MakeChef();
    // Both dishes must already be in the menu, before the first tap.
    ASSERT_EQ(chef->foodMenuPanel->Find("FoodList")->childCount(), 2);

    Tap(ScreenOf(chef->button.get()));
    EXPECT_TRUE(chef->isSelect);
    EXPECT_TRUE(chef->IsMenuShown());

    // Index 1 is the dish at position 2, food 6, whose 2 s cook time sets the 2.1 s wait below.
    engine::SceneObject* second = DishButton(chef, 1);
    ASSERT_NE(second, nullptr);
    Tap(ScreenOf(second));
    // Choosing a dish closes the menu in the same tap that starts the cooking.
    EXPECT_FALSE(chef->IsMenuShown());
    EXPECT_EQ(chef->count, 1);
    StepSeconds(2.1f);
    EXPECT_EQ(chef->heldDish.foodId, 6);
    EXPECT_EQ(chef->heldDish.position, 2);

    // Holding a dish, the chef ignores taps.
    Tap(ScreenOf(chef->button.get()));
    EXPECT_FALSE(chef->IsMenuShown());
}

TEST_F(ChefTapTest, ADishButtonIsShadedWhilePressed) {
    AddDish(1, 5, 1);
    ChefRoleButton* chef = MakeChef();
    Tap(ScreenOf(chef->button.get()));
    ASSERT_TRUE(chef->IsMenuShown());
    engine::SceneObject* button = DishButton(chef, 0);
    ASSERT_NE(button, nullptr);
    // The shade is a sibling of the button, so it is looked up from the parent.
    engine::SceneObject* shade = button->parent()->Find("Black");
    ASSERT_NE(shade, nullptr);
    EXPECT_FALSE(shade->activeSelf());
    const engine::Vec2 at = ScreenOf(button);
    // Press and release are sent as separate events with a step after each, because a whole tap
    // would leave no moment to see the shade.
    app().InjectInput(engine::InputEvent::Down(at));
    Step();
    EXPECT_TRUE(shade->activeSelf()) << "pressed";
    app().InjectInput(engine::InputEvent::Up(at));
    Step();
    EXPECT_FALSE(shade->activeSelf()) << "let go";
    EXPECT_EQ(chef->count, 1) << "and the tap chose the dish";
}

TEST_F(ChefTapTest, TappingTheTurningWheelInItsZoneGivesTheDish) {
    // A wheel dish with a 20 percent zone; its cook time takes no part in the checks.
    AddDish(1, 7, 3, nullptr, CookKind::Wheel, 20);
    ChefRoleButton* chef = MakeChef();
    Tap(ScreenOf(chef->button.get()));
    Tap(ScreenOf(DishButton(chef, 0)));
    ASSERT_TRUE(chef->IsWheelIng());
    // This wait decides where the needle stands at the tap. If the wheel's speed or the zone
    // computation changes, 2.4 s may no longer land in the zone.
    StepSeconds(2.4f);
    engine::SceneObject* wheelButton = chef->wheelPanel->Find("Button");
    Tap(ScreenOf(wheelButton));
    EXPECT_FALSE(chef->IsWheelIng());
    EXPECT_EQ(chef->heldDish.foodId, 7);
    // Either success grade is accepted, since the test is about hitting the zone and not about
    // which part of it.
    EXPECT_NE(chef->heldDish.state, CookConstant::FoodState_Failed);
}

TEST_F(ChefTapTest, AFourDishMenuUsesTheWideFrame) {
    // k serves as both position and food id, giving dishes 1 to 4.
    for (int k = 1; k <= 4; ++k) AddDish(k, k, 1);
    // Runs after the dishes are in and before the chef is made, so the layout is worked out for
    // four dishes by the time the chef's menu is built.
    chefs->InitFoodMenuArrowPostion();
    ChefRoleButton* chef = MakeChef();
    engine::SceneObject* bg = chef->foodMenuPanel->Find("InfoBG");
    EXPECT_TRUE(bg->Find("Frame4")->activeSelf());
    EXPECT_FALSE(bg->Find("Frame3")->activeSelf());
    // Panel and list are shifted in opposite directions, the panel to 4 and the list inside it to
    // -2.4.
    EXPECT_FLOAT_EQ(chef->foodMenuPanel->transform().localPosition().x, 4);
    EXPECT_FLOAT_EQ(chef->foodMenuPanel->Find("FoodList")->transform().localPosition().x, -2.4f);
    EXPECT_EQ(chef->foodMenuPanel->Find("FoodList")->childCount(), 4);
}

}  // namespace
