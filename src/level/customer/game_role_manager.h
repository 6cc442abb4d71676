// The level's pool of customer objects: hands out a customer dressed in its type's clothes and takes
// it back when the customer has left. The first one made in a scene (while no live one exists) is
// the level's instance and registers the pool; a further one registers nothing.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "framework/pool/common_pooled_manager.h"
#include "shell/config/customer_data.h"

namespace bistro {

class CustomerID;

class GameRoleManager : public CommonPooledManager {
public:
    static inline const std::string Customer_Prefab_Path = "prefabs/ModelPrefab/CustomerPrefab";
    static inline const std::string Customer_Prefab_Name = "CustomerPrefab";

    static engine::Ref<GameRoleManager> instance;

    std::string GetPoolName() override { return "GameRoleManager"; }
    void AddPrefabs() override;

    // A customer object from the pool with its animation object in the record's clothes; null (logged)
    // when the pool cannot give one or the object carries no CustomerID.
    CustomerID* SpawnCustomer(const CustomerDataPtr& data);
    // Back to the pool at once.
    void DespawnCustomer(CustomerID* customer);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bistro
