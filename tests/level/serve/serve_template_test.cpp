// The serving items, the bin and the combo word as the level's content makes them.
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/resources/resources.h"
#include "level/kitchen/game_combo_manager.h"
#include "level/serve/dishes.h"
#include "level/serve/food.h"
#include "level/wallet/game_other_constant.h"
#include "support/headless_fixture.h"

namespace bistro_test {
namespace {

// Registers the content after the base set-up, so that Resources can build the serving templates
// by path. The tests add no level to it: they call the components directly and step frames where
// an animation has to move on.
class ServeTemplateTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
    }
};

TEST_F(ServeTemplateTest, TheServingItemsHaveEveryNamedPart) {
    engine::SceneObject* dish = engine::Resources::Current().Instantiate(bistro::GameOtherConstant::Dishes_Path);
    ASSERT_NE(dish, nullptr);
    for (const char* part : {"Animator", "Animator/FoodEffect", "Animator/Num", "MakeMealTips", "ComboWord",
                             "ComboWord/ComboWord-Main", "ComboWord/Num_1", "ComboWord/Num_2"})
        EXPECT_NE(dish->Find(part), nullptr) << part;
    auto* dishes = dish->GetComponent<bistro::Dishes>();
    ASSERT_NE(dishes, nullptr);
    // The component's fields have to hold the very objects found by path, since the two are
    // compared by address; an equal name elsewhere in the template would not do.
    EXPECT_EQ(dishes->animatorObj.get(), dish->Find("Animator"));
    EXPECT_EQ(dishes->numObj_2.get(), dish->Find("ComboWord/Num_2"));
    EXPECT_FALSE(dish->Find("ComboWord")->activeSelf()) << "the word waits hidden";

    engine::SceneObject* food = engine::Resources::Current().Instantiate(bistro::GameOtherConstant::Food_Path);
    ASSERT_NE(food, nullptr);
    EXPECT_NE(food->GetComponent<bistro::Food>(), nullptr);
    EXPECT_NE(food->Find("ComboWord/Num_1"), nullptr);
}

TEST_F(ServeTemplateTest, ABigSuccessDishShowsItsEffectAndTheMealTipGoesAwayWhenDone) {
    engine::SceneObject* obj = engine::Resources::Current().Instantiate(bistro::GameOtherConstant::Dishes_Path);
    ASSERT_NE(obj, nullptr);
    auto* dish = obj->GetComponent<bistro::Dishes>();
    // The 10 passed last is doubled by the big success state, which gives a goldNum of 20.
    dish->InitData(3, 1, bistro::CookConstant::FoodState_Big_Succeed, 2, 10);
    EXPECT_EQ(dish->goldNum, 20);
    engine::SceneObject* effect = obj->Find("Animator/FoodEffect");
    engine::SceneObject* tip = obj->Find("MakeMealTips");
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(tip->activeSelf());
    auto current = [](engine::SceneObject* o) {
        return o->GetComponent<engine::SkeletonAnimation>()->state().CurrentAnimationName(0);
    };
    EXPECT_EQ(current(tip), "1") << "the tip plays the state's animation";
    // Start is still playing at 0.6 s and has given way to Idle by 1.2 s, when the tip is hidden
    // too.
    StepSeconds(0.6f);
    EXPECT_EQ(current(effect), "Start");
    StepSeconds(0.6f);
    EXPECT_EQ(current(effect), "Idle");
    EXPECT_FALSE(tip->activeSelf());
    // Idle goes on until this call; End is current at once, with no frame stepped in between.
    dish->CheckFoodEffectEnd();
    EXPECT_EQ(current(effect), "End");
}

TEST_F(ServeTemplateTest, TheComboWordHasItsTenDigits) {
    auto* combo = Make("GameComboManager")->AddComponent<bistro::GameComboManager>();
    Step();
    for (int d = 0; d < 10; ++d) {
        // The assert stops the test before a missing sprite's name is read. Digits run from 0 to
        // 9, and 10 gives null instead of a wrapped or clamped digit.
        ASSERT_NE(combo->GetComboWordSprite(d), nullptr) << d;
        EXPECT_EQ(combo->GetComboWordSprite(d)->name, "Combo_" + std::to_string(d));
    }
    EXPECT_EQ(combo->GetComboWordSprite(10), nullptr);
}

}  // namespace
}  // namespace bistro_test
