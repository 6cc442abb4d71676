// Serving's own objects: the serving items (a chef's dish, a machine's item), the bin at the right edge of the level (a drop target that opens while a
// dish is held), the hint a drop target shows while a dish is selected, and the combo word with its
// digits that rises over the item that completed a combo.
#include <string>

#include "content/templates/level_serve_parts.h"
#include "content/templates/templates.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/sprite_renderer.h"
#include "level/hub/layer_constant.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/serve/dishes.h"
#include "level/serve/dishes_target_obj.h"
#include "level/serve/food.h"
#include "level/wallet/game_other_constant.h"

namespace bistro {

namespace {

using engine::SceneObject;

constexpr const char* Bin_Skeleton = "Level/Serve/Bin";
constexpr const char* Tip_Skeleton = "Level/Serve/TargetTip";
constexpr const char* Combo_Pack = "Level/Serve/ComboWord";
constexpr const char* Food_Effect_Skeleton = "Level/Serve/FoodEffect";
constexpr const char* Meal_Tip_Skeleton = "Level/Serve/MealTip";
constexpr const char* Combo_Burst_Skeleton = "Level/Serve/ComboBurst";
// The serving items' pictures: every dish skin "<dish>_<level>" and machine item "<id>_2".
constexpr const char* Dish_Skeleton = "Level/Kitchen/Dish";
constexpr const char* Device_Food_Skeleton = "Level/Kitchen/DeviceFood";

engine::SkeletonAnimation* Skeleton(SceneObject* obj, const std::string& data, const std::string& layer, int order,
                                    const std::string& animation) {
    auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(data);
    skeleton->sortingLayerName = layer;
    skeleton->sortingOrder = order;
    skeleton->initialSkinName = "default";
    if (!animation.empty()) skeleton->SetAnimation(0, animation, true);
    return skeleton;
}

SceneObject* Tip(SceneObject* parent, const std::string& layer, int order) {
    SceneObject* tip = SceneObject::Create("Tip", parent);
    Skeleton(tip, Tip_Skeleton, layer, order, "Play");
    tip->SetActive(false);
    return tip;
}

SceneObject* BuildBin(SceneObject* parent) {
    SceneObject* bin = SceneObject::Create("BinTips", parent);
    // Two and a half units right of the sliding holder: out at the kitchen's right edge, wholly out of view
    // when put away.
    bin->transform().SetLocalPosition({2.5f, 0, 0});
    Skeleton(bin, Bin_Skeleton, LayerConstant::Top_Layer, 50, "Idle");
    bin->AddComponent<engine::BoxCollider2D>()->size = {4.4f, 5.2f};
    SceneObject* tip = Tip(bin, LayerConstant::Top_Layer, 49);
    tip->transform().SetLocalScale({2.2f, 2.6f, 1});
    bin->AddComponent<DishesTargetObj>()->tipObj = tip;
    return bin;
}

// A chef's finished dish: its picture with the big-success effect and the cook-position number,
// the meal tip over it and the combo word.
SceneObject* BuildDishes(SceneObject* parent) {
    SceneObject* item = SceneObject::Create(GameOtherConstant::Dishes, parent);
    // Drawn half as big again as a plate on the table, so that the dish waiting at the pass reads
    // at a glance and is easy to pick up.
    item->AddComponent<engine::BoxCollider2D>()->size = {2.2f, 1.8f};
    SceneObject* picture = SceneObject::Create("Animator", item);
    picture->transform().SetLocalScale({1.5f, 1.5f, 1});
    Skeleton(picture, Dish_Skeleton, LayerConstant::Top_Layer, 20, "Idle");
    SceneObject* effect = SceneObject::Create("FoodEffect", picture);
    Skeleton(effect, Food_Effect_Skeleton, LayerConstant::Top_Layer, 19, "");
    effect->SetActive(false);
    SceneObject* num = SceneObject::Create("Num", picture);
    num->transform().SetLocalPosition({0.55f, 0.35f, 0});
    auto* numArt = num->AddComponent<engine::SpriteRenderer>();
    numArt->sortingLayerName = LayerConstant::Top_Layer;
    numArt->sortingOrder = 22;
    num->SetActive(false);
    SceneObject* tip = SceneObject::Create("MakeMealTips", item);
    tip->transform().SetLocalPosition({0, 0.9f, 0});
    Skeleton(tip, Meal_Tip_Skeleton, LayerConstant::Top_Layer, 23, "");
    tip->SetActive(false);
    AddComboWord(item);
    item->AddComponent<Dishes>()->animatorObj = picture;
    return item;
}

// A food machine's item waiting at its machine.
SceneObject* BuildFood(SceneObject* parent) {
    SceneObject* item = SceneObject::Create(GameOtherConstant::Food, parent);
    // The glass stands on the item's position: the press area covers it and its straw.
    auto* box = item->AddComponent<engine::BoxCollider2D>();
    box->size = {1.0f, 1.3f};
    box->offset = {0, 0.5f};
    SceneObject* picture = SceneObject::Create("Animator", item);
    Skeleton(picture, Device_Food_Skeleton, LayerConstant::Object_Layer, 20, "Idle");
    AddComboWord(item);
    item->AddComponent<Food>()->animatorObj = picture;
    return item;
}

}  // namespace

void AddComboWord(SceneObject* item) {
    SceneObject* word = SceneObject::Create("ComboWord", item);
    auto& res = engine::Resources::Current();
    auto part = [&](const std::string& name, const std::string& sprite, engine::Vec2 at, int order) {
        SceneObject* obj = SceneObject::Create(name, word);
        obj->transform().SetLocalPosition({at.x, at.y, 0});
        auto* art = obj->AddComponent<engine::SpriteRenderer>();
        art->sprite = sprite.empty() ? nullptr : res.FindSprite(Combo_Pack, sprite);
        art->sortingLayerName = LayerConstant::Top_Layer;
        art->sortingOrder = order;
        art->color.a = 0;
    };
    // The burst behind the word that plays when the word comes up.
    SceneObject* effect = SceneObject::Create("Effect", word);
    effect->transform().SetLocalPosition({0.3f, 0, 0});
    Skeleton(effect, Combo_Burst_Skeleton, LayerConstant::Top_Layer, 199, "");
    part("ComboWord-Main", "ComboWord", {-0.7f, 0}, 200);
    part("Num_1", "", {1.6f, 0}, 201);
    part("Num_2", "", {2.8f, 0}, 201);
    word->SetActive(false);
}

void AddDishesTarget(SceneObject* slot, SceneObject* plate) {
    Tip(slot, LayerConstant::Object_Layer, 30);
    auto* target = slot->AddComponent<DishesTargetObj>();
    if (plate) target->checkNodeList.emplace_back(plate);
}

void RegisterLevelServeTemplates() {
    engine::Resources::RegisterTemplate(GameBinTipManager::Bin_Path, BuildBin);
    // The kitchen's group may dress the serving items itself; these stand when it does not.
    if (!engine::Resources::HasTemplate(GameOtherConstant::Dishes_Path))
        engine::Resources::RegisterTemplate(GameOtherConstant::Dishes_Path, BuildDishes);
    if (!engine::Resources::HasTemplate(GameOtherConstant::Food_Path))
        engine::Resources::RegisterTemplate(GameOtherConstant::Food_Path, BuildFood);
}

}  // namespace bistro
