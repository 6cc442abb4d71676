/*
 * Carries an ingredient along a curve worked out in advance, then hands it to a chef or back to
 * the pool. The three flight methods differ in control point, target and state; StartFlight stores
 * the points, FixedUpdate moves one point per physics step, and Land decides by the state what
 * happens at the end. InitData must come before a flight to a chef's slot, which takes its target
 * from the chef and slot stored there.
 */
#include "level/dish/food_material.h"

#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/utils/bezier_utils.h"
#include "level/chef/chef_role_button.h"
#include "level/dish/common_field.h"
#include "level/hub/layer_constant.h"
#include "level/wallet/game_other_object_manager.h"

namespace bistro {

void FoodMaterial::Awake() {
    if (engine::SceneObject* food = sceneObject()->Find("Food"))
        foodSpriteRenderer = food->GetComponent<engine::SpriteRenderer>();
}

void FoodMaterial::InitData(CommonField* field, ChefRoleButton* chef, int materialId, int slot) {
    foodField = field;
    chefRoleButton = chef;
    foodMaterialRefId = materialId;
    foodMaterialPosition = slot;
    engine::SpriteRenderer* art = foodSpriteRenderer.get();
    if (!art) return;
    const std::string name = "FoodMaterial_" + std::to_string(materialId);
    engine::SpritePtr sprite;
    if (SubSpriteManager* sprites = SubSpriteManager::GetInstance())
        sprite = sprites->GetSubSprite(SubSpriteManagerConstant::FOOD_MATERIAL_PACK, name);
    // Second try, in the resources, when the sprite cache is absent or lacks the picture.
    if (!sprite) sprite = engine::Resources::Current().FindSprite(SubSpriteManagerConstant::FOOD_MATERIAL_PACK_PATH, name);
    if (!sprite) engine::Log::Error("FoodMaterial: no sprite {}", name);
    // Set even when null, so a reused piece does not show its former ingredient.
    art->sprite = sprite;
}

// With three children in the panel, slot 2 gives the third child's place, and slot 3 or -1 the
// panel's own. A chef without a panel gets a point 2.5 above itself.
engine::Vec3 FoodMaterial::ChefSlotPosition(ChefRoleButton* chef, int slot) {
    if (!chef) return {};
    if (engine::SceneObject* panel = chef->foodMeterialPanel.get()) {
        if (slot >= 0 && slot < panel->childCount()) return panel->GetChild(slot)->transform().position();
        return panel->transform().position();
    }
    const engine::Vec3 at = chef->transform().position();
    return {at.x, at.y + 2.5f, at.z};
}

// The target is taken once, at the start; the curve does not follow a chef that moves.
void FoodMaterial::InitHorizontal() {
    const engine::Vec3 at = transform().position();
    StartFlight({at.x, at.y + 5, at.z}, ChefSlotPosition(chefRoleButton.get(), foodMaterialPosition), Horizontal_Points,
                FoodMotionState::Horizontal);
}

void FoodMaterial::InitBeizerst() {
    StartFlight(transform().position(), ChefSlotPosition(chefRoleButton.get(), foodMaterialPosition), Beizer_Points,
                FoodMotionState::Beizer);
}

void FoodMaterial::MoeveToCook(engine::SceneObject* chef) {
    const engine::Vec3 at = transform().position();
    engine::Vec3 end = chef ? chef->transform().position() : at;
    end.y += 1;
    StartFlight({at.x - 1, at.y + 3, at.z}, end, Cook_Points, FoodMotionState::Cook);
}

void FoodMaterial::StartFlight(engine::Vec3 control, engine::Vec3 end, int points, FoodMotionState next) {
    posArray = BezierUtils::GetBeizerList(transform().position(), control, end, points);
    posIndex = 0;
    state = next;
}

void FoodMaterial::FixedUpdate() {
    if (state == FoodMotionState::Idle || engine::Time::timeScale() == 0) return;
    if (posIndex < static_cast<int>(posArray.size())) {
        transform().SetPosition(posArray[static_cast<std::size_t>(posIndex)]);
        ++posIndex;
    }
    // Tested after the move, so the piece lands in the same step that puts it on the last point;
    // an empty curve lands at once.
    if (posIndex >= static_cast<int>(posArray.size())) Land();
}

void FoodMaterial::Land() {
    const FoodMotionState was = state;
    // Set to Idle before the hand-over: DeSpawn may disable the piece, and OnDisable would still
    // see Horizontal and lower flyCount a second time. With two pieces in flight, one landing
    // would then bring the count to 0.
    state = FoodMotionState::Idle;
    posArray.clear();
    posIndex = 0;
    switch (was) {
        case FoodMotionState::Cook:
            DeSpawn();
            break;
        case FoodMotionState::Beizer:
            if (ChefRoleButton* chef = chefRoleButton.get()) chef->AddFoodMaterial(foodMaterialRefId, sceneObject());
            break;
        case FoodMotionState::Horizontal:
            if (ChefRoleButton* chef = chefRoleButton.get())
                chef->AddFoodMaterial(foodMaterialRefId, sceneObject());
            else
                DeSpawn();  // its chef is gone: nobody will use it
            // Lowered for the horizontal flight alone, the one SendToNeedingChefs counts when it
            // starts it.
            if (CommonField* field = foodField.get()) field->ReduceFlyCount();
            break;
        case FoodMotionState::Idle:
            break;
    }
}

void FoodMaterial::OnDisable() {
    // Taken back to the pool in flight (the level ends, the pool is cleared): its field must not
    // wait for it for ever.
    if (state == FoodMotionState::Horizontal)
        if (CommonField* field = foodField.get()) field->ReduceFlyCount();
    // The piece may come out of the pool again; without this, FixedUpdate would carry on along the
    // old curve.
    state = FoodMotionState::Idle;
    posArray.clear();
    posIndex = 0;
}

void FoodMaterial::ChangeLayerWhenFever(bool up) {
    if (state != FoodMotionState::Horizontal) return;
    if (engine::SpriteRenderer* art = foodSpriteRenderer.get())
        art->sortingLayerName = up ? LayerConstant::Top_Layer : LayerConstant::Menu_Layer;
}

// Without a pool the piece is merely switched off.
void FoodMaterial::DeSpawn() {
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get())
        pool->DespawnPrefab(sceneObject());
    else
        sceneObject()->SetActive(false);
}

}  // namespace bistro
