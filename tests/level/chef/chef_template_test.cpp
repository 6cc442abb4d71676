// The chef as the level builds it from its template: its skeleton follows the animation state and
// wears the chef's skin, its leaves go once it is up, the ingredient tip runs its Appear, Idle and
// Disappear chain, the dish buttons show their cook time, and the backdrop behind an open menu
// closes it when tapped.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/content.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/camera.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "level/chef/chef_constant.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/dish/food_material.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "shell/config/chef_data.h"
#include "shell/config/food_menu_data.h"
#include "shell/config/game_constant_data.h"
#include "kitchen_stage.h"

namespace {

using bistro::ChefConstant;
using bistro::ChefRoleButton;
using bistro::CookKind;

// Runs the template's chef in the prepared kitchen and looks at what the player sees: clips,
// skins, tip, texts and backdrop. The helpers reach into the template by child name, so a renamed
// child breaks them.
class ChefTemplateTest : public bistro_test::KitchenStage {
protected:
    // A dish that needs ingredient 2.
    bistro::FoodMenuInfoPtr IngredientDish() {
        // The ingredient hangs at the end of the chain from menu info to menu data to field data.
        // Its refId, 2, is both the number a held piece must match and the skin name of the
        // picture in the tip.
        auto field = std::make_shared<bistro::FoodFieldData>();
        field->refId = 2;
        auto menu = std::make_shared<bistro::FoodMenuData>();
        menu->foodFieldData = field;
        auto info = std::make_shared<bistro::FoodMenuInfo>();
        info->foodMenuData = menu;
        return info;
    }

    // The template's chef with that skin, through the row's InitChefData steps, usable after its
    // 3-second wait.
    ChefRoleButton* MakeChef(int skin = 1) {
        chefs->InitChefData();  // no player data here: the row, its backdrop and the dish hook only
        chefs->chefListTransform->transform().SetPosition({7.1f, 25, 0});
        auto info = std::make_shared<bistro::PlayerChefInfo>();
        auto data = std::make_shared<bistro::ChefData>();
        // The refId follows the skin number, so skin 3 gives "chef_3". The skeleton name is the
        // same for all skins.
        data->refId = "chef_" + std::to_string(skin);
        data->skin = skin;
        data->skeleton = "Chef";
        info->chefData = data;
        ChefRoleButton* chef = chefs->CreatChefButton(0, info);
        // An ASSERT can't be used here, as the helper returns a value; a failed creation is
        // recorded as a failure at this point.
        EXPECT_NE(chef, nullptr);
        // Ends about 0.1 s after the wait, so the coming-up clip and the leaves are still playing
        // when a test takes over.
        StepSeconds(3.1f);
        return chef;
    }

    // Passes null through, so a failed Find can be handed in directly.
    static engine::SkeletonAnimation* SkeletonOf(engine::SceneObject* obj) {
        return obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
    }

    engine::SceneObject* Tip(ChefRoleButton* chef) { return chef->foodFieldTipPanel.get(); }
    // The tip has two parts: this picture of the ingredient, and the device around it whose
    // animation TipAnimation reads.
    engine::SceneObject* TipPicture(ChefRoleButton* chef) { return Tip(chef)->Find("FoodFieldAnimation"); }
    std::string TipAnimation(ChefRoleButton* chef) {
        return SkeletonOf(Tip(chef)->Find("DeviceAnimation"))->CurrentAnimationName(0);
    }

};

// A chef animation state and the name of the clip it should play.
struct StateCase {
    int state;
    const char* clip;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second gtest Test
// base next to the one the fixture already has.
class ChefAnimationState : public ChefTemplateTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ChefAnimationState, PlaysTheClipOfThatState) {
    ChefRoleButton* chef = MakeChef();
    engine::SceneObject* art = chef->animatorObj.get();
    chef->PlayChefAnimation(GetParam().state);
    // Two steps give the animator time to take up the new state and the skeleton time to follow
    // it.
    Step(2);
    auto* animator = art->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentClip().name, GetParam().clip);
    // Both are checked, because the animator chooses the clip while the skeleton is what gets
    // drawn; either could lag behind the other.
    EXPECT_EQ(SkeletonOf(art)->CurrentAnimationName(0), GetParam().clip) << "the skeleton follows the animator";
}

// The seven states cover the chef's round from coming up through cooking and holding to going
// down.
INSTANTIATE_TEST_SUITE_P(Cases, ChefAnimationState,
                         ::testing::Values(StateCase{ChefConstant::Chef_Up, "Up"}, StateCase{ChefConstant::Chef_Idle, "Idle"},
                                           StateCase{ChefConstant::Chef_Chosen, "Chosen"},
                                           StateCase{ChefConstant::Chef_Cook, "Cook"},
                                           StateCase{ChefConstant::Chef_Hold, "Hold"},
                                           StateCase{ChefConstant::Chef_Back, "Back"},
                                           StateCase{ChefConstant::Chef_Down, "Down"}));

TEST_F(ChefTemplateTest, AfterComingUpOrSeeingADishOffTheChefIdlesAndStaysSo) {
    ChefRoleButton* chef = MakeChef();
    auto* animator = chef->animatorObj->GetComponent<engine::Animator>();
    // The chef has just come up.
    EXPECT_EQ(chef->animationState, ChefConstant::Chef_Up);
    EXPECT_EQ(animator->currentClip().name, "Up");
    // The coming-up clip is over by now and the chef has gone on to Idle, while no new state has
    // been requested.
    StepSeconds(0.7f);
    EXPECT_EQ(animator->currentClip().name, "Idle");
    // A transition that kept looking at the unchanged state value would send the chef from Idle
    // back into Up during these 2 s.
    StepSeconds(2);
    EXPECT_EQ(animator->currentClip().name, "Idle") << "Up is not played again while Action stays";

    // Back has to behave like Up: play once, hand over to Idle, then stay there for another
    // second.
    chef->PlayChefAnimation(ChefConstant::Chef_Back);
    Step(2);
    EXPECT_EQ(animator->currentClip().name, "Back");
    StepSeconds(1);
    EXPECT_EQ(animator->currentClip().name, "Idle");
    StepSeconds(1);
    EXPECT_EQ(animator->currentClip().name, "Idle");
}

// Takes the skin number itself as the test parameter.
class ChefSkin : public ChefTemplateTest, public ::testing::WithParamInterface<int> {};

// The skin name on the skeleton is the bare number, so skin 7 is "7". Range leaves out its end, so
// 1 to 13 are tried.
TEST_P(ChefSkin, IsTheChefsSkinNumber) {
    ChefRoleButton* chef = MakeChef(GetParam());
    EXPECT_EQ(SkeletonOf(chef->animatorObj.get())->skinName(), std::to_string(GetParam()));
}

// Every skin number of the chef table.
INSTANTIATE_TEST_SUITE_P(Cases, ChefSkin, ::testing::Range(1, 14));

TEST_F(ChefTemplateTest, TheChefsAnimationAndLeavesKeepMovingInPauseWithoutErrors) {
    // Cleared before the chef is made, so the check below covers its creation and its registration
    // as an object that ignores the pause.
    engine::Log::Clear();
    ChefRoleButton* chef = MakeChef();
    // Registration is what lets the chef's art go on at time scale 0; the object registered is the
    // one that carries the animator.
    hub->AddIgnoreTimeObj(bistro::EventCenter::Chef_Type, chef->animatorObj.get());
    EXPECT_FALSE(engine::Log::Contains("调用错误"));
    auto* animator = chef->animatorObj->GetComponent<engine::Animator>();
    chef->PlayChefAnimation(ChefConstant::Chef_Cook);
    Step(2);
    engine::Time::SetTimeScale(0);
    // Sampled after the time scale went to 0, so growth over the next ten steps can't come from
    // time before the pause.
    const float before = animator->stateTime();
    Step(10);
    EXPECT_GT(animator->stateTime(), before) << "the chef cooks on while the game stands still";
    // The time scale is global, so it is put back to 1 before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(ChefTemplateTest, TheLeavesGoOnceTheyHavePlayed) {
    ChefRoleButton* chef = MakeChef();
    ASSERT_TRUE(chef->leafEffectObj) << "the chef has just come up with its leaves";
    EXPECT_TRUE(chef->leafEffectObj->activeSelf());
    // Enough for the leaf effect to finish its clip. The reference then tests as false because its
    // object is destroyed, not merely hidden.
    StepSeconds(1);
    EXPECT_FALSE(chef->leafEffectObj) << "the leaf effect is destroyed at the end of its Up";
}

TEST_F(ChefTemplateTest, TheIngredientTipAppearsThenShowsTheIngredientAndIdles) {
    ChefRoleButton* chef = MakeChef();
    auto dish = AddDish(1, 5, 2, IngredientDish(), CookKind::FoodMaterial);
    // Being refused for want of the ingredient is what opens the tip.
    EXPECT_FALSE(chef->CheckAndReduceFoodMaterial(dish));
    EXPECT_TRUE(Tip(chef)->activeSelf());
    EXPECT_EQ(TipAnimation(chef), "Appear");
    EXPECT_FALSE(TipPicture(chef)->activeSelf()) << "the ingredient shows once the tip is up";
    // The skin is already set while the picture is hidden, so it shows the right ingredient from
    // its first visible frame.
    EXPECT_EQ(SkeletonOf(TipPicture(chef))->skinName(), "2");
    // The steps follow the chain: by 0.3 s the picture is visible, and by 0.45 s the device has
    // moved on to Idle.
    StepSeconds(0.3f);
    EXPECT_TRUE(TipPicture(chef)->activeSelf());
    StepSeconds(0.15f);
    EXPECT_EQ(TipAnimation(chef), "Idle");

    chef->ShowFoodFieldTipPanel(false);
    // Closing hides the picture at once, but the tip itself has to stay active or its Disappear
    // could not be seen.
    EXPECT_FALSE(TipPicture(chef)->activeSelf());
    EXPECT_TRUE(Tip(chef)->activeSelf()) << "the tip stays until its Disappear has played";
    StepSeconds(0.3f);
    EXPECT_FALSE(Tip(chef)->activeSelf());
}

TEST_F(ChefTemplateTest, ATipClosedJustAfterItAppearedStillGoesAndTheDishCanThenStart) {
    ChefRoleButton* chef = MakeChef();
    auto dish = AddDish(1, 5, 2, IngredientDish(), CookKind::FoodMaterial);
    chef->ShowFoodFieldTipPanel(true);
    StepSeconds(0.27f);  // Appear has played; its Idle is 0.1 s away
    ASSERT_TRUE(TipPicture(chef)->activeSelf());
    // Closed in the gap between the end of Appear and the scheduled Idle. If that Idle still
    // fired, it would replace Disappear and the tip would have no end to hide on.
    chef->ShowFoodFieldTipPanel(false);
    // Covers both the 0.1 s left until the late Idle and the length of Disappear.
    StepSeconds(0.5f);
    EXPECT_FALSE(Tip(chef)->activeSelf()) << "the late Idle must not keep the tip up";

    engine::SceneObject* piece = Make("Piece");
    piece->AddComponent<bistro::FoodMaterial>();
    chef->AddFoodMaterial(2, piece);
    // The tip must also leave no state behind: with the piece now held, the same dish starts.
    EXPECT_TRUE(chef->CheckAndReduceFoodMaterial(dish));
    EXPECT_TRUE(chef->IsCookFood());
}

// Checks the label of each dish button: the number, the word beside it and the place of that word.
TEST_F(ChefTemplateTest, DishButtonsShowTheirCookTimeAndTheWordForSeconds) {
    AddDish(1, 5, 2.7f);
    AddDish(2, 6, 10);
    ChefRoleButton* chef = MakeChef();
    engine::SceneObject* list = chef->foodMenuPanel->Find("FoodList");
    ASSERT_EQ(list->childCount(), 2);
    // Listed in the order of the dishes' positions, which is the order of the buttons. The whole
    // number 10 appears without a decimal.
    const char* expected[] = {"2.7", "10"};
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* button = list->GetChild(i);
        // The text component is searched for below TimeText, while the word for seconds is a
        // sprite on its own object.
        auto* time = button->Find("TimeText")->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->text, expected[i]);
        engine::SceneObject* second = button->Find("SecondText");
        auto* word = second->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(word->sprite, nullptr);
        EXPECT_EQ(word->sprite->name, bistro::FoodMenuButton::Second_Word);
        // The core is absent here, so the language is English.
        EXPECT_FLOAT_EQ(second->transform().localPosition().x, 0.45f);
        EXPECT_FLOAT_EQ(second->transform().localPosition().y, 0.5f);
    }
}

TEST_F(ChefTemplateTest, DishButtonsOfAMenuBuiltHiddenWearTheDishSkin) {
    auto menu = std::make_shared<bistro::FoodMenuData>();
    // The picture's skin is named from the menu id and the current level, so id 3 at level 2 gives
    // "3_2".
    menu->foodMenuId = 3;
    auto info = std::make_shared<bistro::FoodMenuInfo>();
    info->foodMenuData = menu;
    info->crtLevel = 2;
    AddDish(1, 3, 2, info);
    ChefRoleButton* chef = MakeChef();  // its menu is built while the menu is hidden
    engine::SceneObject* picture = chef->foodMenuPanel->Find("FoodList")->GetChild(0)->Find("Animation");
    EXPECT_EQ(SkeletonOf(picture)->skinName(), "3_2");
    // The tap activates the menu, and a skeleton that fell back to its default skin on activation
    // would lose "3_2" here.
    Tap(ScreenOf(chef->button.get()));
    EXPECT_EQ(SkeletonOf(picture)->skinName(), "3_2") << "and keep it once the menu shows";
}

TEST_F(ChefTemplateTest, ATapOnTheBackdropClosesTheOpenMenu) {
    AddDish(1, 5, 1);
    ChefRoleButton* chef = MakeChef();
    Tap(ScreenOf(chef->button.get()));
    ASSERT_TRUE(chef->IsMenuShown());
    // The backdrop comes up together with the menu; the tests below rely on this pairing.
    EXPECT_TRUE(chefs->IsBackdropShown());

    // Far from the chef and its menu: only the backdrop is there.
    Tap(ScreenOf(chef->button.get()) + engine::Vec2{0, 300});
    EXPECT_FALSE(chef->IsMenuShown());
    // Closing by the backdrop must also deselect the chef, not just hide the panel.
    EXPECT_FALSE(chef->isSelect);
    EXPECT_FALSE(chefs->IsBackdropShown());
}

TEST_F(ChefTemplateTest, TheBackdropLetsTapsOnTheChefAndItsDishesThrough) {
    AddDish(1, 5, 1);
    ChefRoleButton* chef = MakeChef();
    // From here the backdrop is up, so the next tap has the choice between it and the dish button.
    Tap(ScreenOf(chef->button.get()));
    ASSERT_TRUE(chefs->IsBackdropShown());
    engine::SceneObject* dish = chef->foodMenuPanel->Find("FoodList")->GetChild(0)->Find("Button");
    Tap(ScreenOf(dish));
    // Had the backdrop taken the tap, the menu would have closed as well, so the cooking is what
    // tells the two apart.
    EXPECT_TRUE(chef->IsCookFood()) << "the dish button took the tap";
    EXPECT_FALSE(chefs->IsBackdropShown());
}

TEST_F(ChefTemplateTest, WithItsCatcherSwitchedOffTheBackdropTakesNoTap) {
    AddDish(1, 5, 1);
    ChefRoleButton* chef = MakeChef();
    Tap(ScreenOf(chef->button.get()));
    // Switches off the tap catcher while the backdrop stays visible, as the check after the tap
    // confirms.
    chefs->IsEnableForBlackBG(false);
    Tap(ScreenOf(chef->button.get()) + engine::Vec2{0, 300});
    EXPECT_TRUE(chef->IsMenuShown());
    EXPECT_TRUE(chefs->IsBackdropShown());
    chefs->IsEnableForBlackBG(true);
    // The same point is tapped again with the catcher back on. That the menu closes now shows that
    // the first tap failed because of the switch and not because of its position.
    Tap(ScreenOf(chef->button.get()) + engine::Vec2{0, 300});
    EXPECT_FALSE(chef->IsMenuShown());
}

}  // namespace
