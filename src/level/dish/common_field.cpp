/*
 * Sends one pooled ingredient from a field to each chef that lacks it, and counts the pieces in
 * flight so that the field can tell when they have landed.
 */
#include "level/dish/common_field.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "level/chef/chef_role_button.h"
#include "level/dish/food_material.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"

namespace bistro {

int CommonField::SendToNeedingChefs(engine::Vec3 from) {
    EventCenter* hub = EventCenter::instance.get();
    GameChefManager* chefs = hub ? hub->gameChefManager.get() : nullptr;
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    const std::vector<ChefRoleButton*> needing =
        chefs ? chefs->NeedFoodMaterialChefs(GetFieldId()) : std::vector<ChefRoleButton*>{};
    int sent = 0;
    for (ChefRoleButton* chef : needing) {
        engine::SceneObject* piece = pool ? pool->SpawnPrefabObj(GameOtherConstant::FoodMaterial) : nullptr;
        FoodMaterial* material = piece ? piece->GetComponent<FoodMaterial>() : nullptr;
        if (!material) {
            engine::Log::Error("CommonField: no {} to send ingredient {} to chef {}", GameOtherConstant::FoodMaterial,
                               GetFieldId(), chef->name());
            // A piece without a FoodMaterial goes back to the pool and is not counted in flight,
            // or the field would wait for a landing that never comes.
            if (piece && pool) pool->DespawnPrefab(piece);
            continue;
        }
        piece->transform().SetPosition(from);
        material->InitData(this, chef, GetFieldId(), materialPosition);
        // Comes after SetPosition and InitData, because the curve is laid out from the piece's
        // place to the chef and slot they set.
        material->InitHorizontal();
        AddFlyCount();
        ++sent;
    }
    return sent;
}

}  // namespace bistro
