// The kitchen's chef at the pass and the dish buttons of its menu: the chef with its leaf effect,
// tap area, progress bar, timing wheel (face, success zone, needle), ingredient slots and tip, and
// the menu frames for three and four dishes.
#include <string>

#include "content/templates/templates.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/sprite_renderer.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/chef_tap.h"
#include "level/chef/food_menu_button.h"
#include "level/hub/layer_constant.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/wheel/timing_wheel.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr const char* Chef_Pack = "Level/Chef";
constexpr int Chef_Order = 40;
constexpr int Panel_Order = 60;

SceneObject* Art(const std::string& name, SceneObject* parent, const std::string& sprite, Vec2 at, int order,
                 const char* layer = LayerConstant::Object_Layer) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    if (!sprite.empty()) {
        auto* art = obj->AddComponent<engine::SpriteRenderer>();
        art->sprite = engine::Resources::Current().FindSprite(Chef_Pack, sprite);
        art->sortingLayerName = layer;
        art->sortingOrder = order;
    }
    return obj;
}

SceneObject* TapArea(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, bool dish) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    obj->AddComponent<engine::BoxCollider2D>()->size = size;
    if (dish)
        obj->AddComponent<FoodMenuTap>();
    else
        obj->AddComponent<ChefTap>();
    return obj;
}

SceneObject* BuildChef(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("ChefRoleButton", parent);
    Art("Counter", root, "Counter", {0, 0.2f}, Chef_Order + 2);
    SceneObject* body = Art("Animation", root, "Chef", {0, 0}, Chef_Order);
    Art("Hat", body, "ChefHat", {0, 4.1f}, Chef_Order + 1);
    Art("LeafEffect", root, "Leaf", {0, 0.3f}, Chef_Order + 3);
    TapArea("Button", root, {0, 2.1f}, {3.2f, 4.4f}, false);

    SceneObject* bar = Art("LoadingBG", root, "LoadingBG", {0, 5.3f}, Panel_Order, LayerConstant::Top_Layer);
    Art("Loading", bar, "LoadingFill", {-1.1f, 0}, Panel_Order + 1, LayerConstant::Top_Layer);
    Art("FoodIcon", bar, "FoodIcon", {-1.5f, 0}, Panel_Order + 2, LayerConstant::Top_Layer);
    Art("Num", bar, "", {1.5f, 0}, Panel_Order + 2, LayerConstant::Top_Layer)
        ->AddComponent<engine::SpriteRenderer>()
        ->sortingLayerName = LayerConstant::Top_Layer;

    SceneObject* wheel = Art("WheelPanel", root, "WheelFace", {0, 6.6f}, Panel_Order, LayerConstant::Top_Layer);
    SceneObject* range = Art("Range", wheel, "WheelRange_10", {0, 0}, Panel_Order + 1, LayerConstant::Top_Layer);
    // The zone is centred on 180 degrees: the bottom of the face, where the needle passes at 2.5 s.
    range->transform().SetLocalRotation(0);
    Art("Center", wheel, "WheelNeedle", {0, 0}, Panel_Order + 2, LayerConstant::Top_Layer);
    Art("Hub", wheel, "WheelHub", {0, 0}, Panel_Order + 3, LayerConstant::Top_Layer);
    TapArea("Button", wheel, {0, 0}, {3.0f, 3.0f}, false);
    wheel->AddComponent<TimingWheel>();

    SceneObject* slots = Art("FoodMeterialPanel", root, "", {0, 0}, 0);
    for (int i = 0; i < 3; ++i)
        Art("Slot_" + std::to_string(i), slots, "MaterialSlot", {-1.0f + static_cast<float>(i), -0.6f},
            Chef_Order + 4);
    SceneObject* tip = Art("FoodFieldTipPanel", root, "FieldTip", {1.8f, 4.2f}, Panel_Order, LayerConstant::Top_Layer);
    Art("DeviceAnimation", tip, "", {0, 0}, Panel_Order + 1);
    Art("FoodFieldAnimation", tip, "FoodIcon", {0, 0.75f}, Panel_Order + 1, LayerConstant::Top_Layer);

    SceneObject* menu = Art("FoodMenuPanel", root, "", {0, 7.2f}, 0);
    SceneObject* bg = Art("InfoBG", menu, "", {0, 0}, 0);
    Art("Frame3", bg, "MenuFrame3", {0, 0}, Panel_Order, LayerConstant::Top_Layer);
    Art("Frame4", bg, "MenuFrame4", {0, 0}, Panel_Order, LayerConstant::Top_Layer)->SetActive(false);
    Art("MealMenuArrow", bg, "MenuArrow", {-0.8f, -1.0f}, Panel_Order, LayerConstant::Top_Layer);
    Art("FoodList", menu, "", {-1.6f, 0}, 0);

    root->AddComponent<ChefRoleButton>();
    return root;
}

SceneObject* BuildFoodMenuButton(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("FoodMenuButton", parent);
    Art("Frame", root, "DishButton", {0, 0}, Panel_Order + 1, LayerConstant::Top_Layer);
    Art("Animation", root, "DishPicture", {0, 0.1f}, Panel_Order + 2, LayerConstant::Top_Layer);
    Art("Num", root, "", {-0.5f, 0.5f}, 0)->AddComponent<engine::SpriteRenderer>()->sortingLayerName =
        LayerConstant::Top_Layer;
    Art("Black", root, "DishShade", {0, 0}, Panel_Order + 4, LayerConstant::Top_Layer);
    TapArea("Button", root, {0, 0}, {1.4f, 1.4f}, true);
    root->AddComponent<FoodMenuButton>();
    return root;
}

}  // namespace

void RegisterLevelChefTemplates() {
    engine::Resources::RegisterTemplate(GameChefManager::ChefRoleButton_Path, BuildChef);
    engine::Resources::RegisterTemplate(GameChefManager::FoodMenuButton_Path, BuildFoodMenuButton);
}

}  // namespace bistro
