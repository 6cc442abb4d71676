// The kitchen's food machines, ingredient fields and flying ingredients of a level.
#include <string>
#include <utility>

#include "content/templates/templates.h"
#include "content/templates/world_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/pool/pooled_template.h"
#include "framework/ui/gray_button_with_parent.h"
#include "level/hub/layer_constant.h"
#include "level/dish/food_field.h"
#include "level/dish/food_material.h"
#include "level/machine/food_device.h"
#include "level/wallet/game_other_constant.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr const char* Device_Path = "prefabs/OperationPrefab/Seat/FoodDevicePrefab";
constexpr const char* Field_Path = "prefabs/OperationPrefab/FoodFieldPrefab";
constexpr const char* Device_Skeleton = "Level/Kitchen/Device";
constexpr const char* Device_Food_Skeleton = "Level/Kitchen/DeviceFood";
constexpr const char* Clock_Skeleton = "Level/Kitchen/Clock";
constexpr const char* Field_Skeleton = "Level/Kitchen/Field";

engine::SkeletonAnimation* Skeleton(SceneObject* parent, const std::string& name, const std::string& data, Vec3 at,
                                    const std::string& layer, int order, const std::string& animation) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition(at);
    auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(data);
    skeleton->sortingLayerName = layer;
    skeleton->sortingOrder = order;
    skeleton->startingAnimation = animation;
    skeleton->startingLoop = true;
    return skeleton;
}

// A machine on its stand in the kitchen: its body (about 2.8 by 3.6 units, its sign, level trim and
// stars), the empty item standing in its window, the clock over its sign's corner while it works,
// the place on its drip tray where the made item waits, and the tap area over the whole.
SceneObject* BuildFoodDevice(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("FoodDevicePrefab", parent);
    Skeleton(root, FoodDevice::Machine_Child, Device_Skeleton, {0, 0, 0}, LayerConstant::Object_Layer, 0, "Idle");
    Skeleton(root, FoodDevice::Item_Child, Device_Food_Skeleton, {0, 1.42f, 0}, LayerConstant::Object_Layer, 1, "Idle");
    engine::SkeletonAnimation* clock =
        Skeleton(root, FoodDevice::Clock_Child, Clock_Skeleton, {1.3f, 3.55f, 0}, LayerConstant::Menu_Layer, 5, "");
    clock->startingLoop = false;
    SceneObject* food = SceneObject::Create(FoodDevice::Food_Child, root);
    food->transform().SetLocalPosition({0, 0.36f, 0});
    TapArea(root, {3.0f, 3.9f}, {0, 1.65f});
    root->AddComponent<FoodDevice>();
    return root;
}

// An ingredient field: the bed with its crops (skin: the ingredient id), its clock and tap area.
SceneObject* BuildFoodField(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("FoodFieldPrefab", parent);
    Skeleton(root, "Animation", Field_Skeleton, {0, 0, 0}, LayerConstant::Object_Layer, 0, "Idle");
    engine::SkeletonAnimation* clock =
        Skeleton(root, "ClockAnimation", Clock_Skeleton, {0, 2.0f, 0}, LayerConstant::Menu_Layer, 5, "");
    clock->startingLoop = false;
    TapArea(root, {2.0f, 1.7f}, {0, 0.8f});
    // The bed and its clock grey while pressed.
    root->Find("Button")->AddComponent<GrayButtonWithParent>();
    root->AddComponent<FoodField>();
    return root;
}

// A flying ingredient of the effect pool: its picture on the child "Food".
SceneObject* BuildFoodMaterial(SceneObject* parent) {
    SceneObject* root = SceneObject::Create(GameOtherConstant::FoodMaterial, parent);
    SceneObject* food = SceneObject::Create("Food", root);
    auto* art = food->AddComponent<engine::SpriteRenderer>();
    art->sortingLayerName = LayerConstant::Menu_Layer;
    art->sortingOrder = 10;
    root->AddComponent<FoodMaterial>();
    return root;
}

}  // namespace

void RegisterLevelDishTemplates() {
    engine::Resources::RegisterTemplate(GameOtherConstant::FoodMaterial_Path, BuildFoodMaterial);
    engine::Resources::RegisterTemplate(Device_Path, BuildFoodDevice);
    engine::Resources::RegisterTemplate(Field_Path, BuildFoodField);
}

}  // namespace bistro
