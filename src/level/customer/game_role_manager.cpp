/*
 * Hands out customers from the prefab pool and takes them back. Awake registers the templates'
 * manager as the single shared instance, and SpawnCustomer dresses each figure from its record.
 * Orders, patience and wave number are not set here.
 */
#include "level/customer/game_role_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/utils/animation_utils.h"
#include "level/customer/customer_id.h"

namespace bistro {

engine::Ref<GameRoleManager> GameRoleManager::instance;

void GameRoleManager::AddPrefabs() { AddPrefabList(kGameRoleManagerTemplates); }

void GameRoleManager::Awake() {
    if (instance) return;  // a second manager in the same scene leaves the pool unregistered
    instance = this;
    InitPooledManager();
}

void GameRoleManager::OnDestroy() {
    // Only the registered manager clears the instance, so destroying a second one leaves the pool
    // reachable.
    if (instance.get() == this) instance = nullptr;
}

CustomerID* GameRoleManager::SpawnCustomer(const CustomerDataPtr& data) {
    engine::SceneObject* obj = SpawnPrefabObj(Customer_Prefab_Name);
    if (!obj) return nullptr;
    CustomerID* customer = obj->GetComponent<CustomerID>();
    if (!customer) {
        engine::Log::Error("GameRoleManager: {} has no CustomerID", obj->name());
        // The object goes back to the pool, since the caller gets null and could not return it.
        DespawnPrefab(obj);
        return nullptr;
    }
    if (data && customer->GetAnimatorObj()) {
        const std::string clothes = data->GetClothes();
        // A record without clothes leaves the figure's current skin unchanged.
        if (!clothes.empty()) AnimationUtils::ChangeSkin(customer->GetAnimatorObj(), clothes);
    }
    return customer;
}

void GameRoleManager::DespawnCustomer(CustomerID* customer) {
    if (customer) DespawnPrefab(customer->sceneObject());
}

}  // namespace bistro
