// The object templates each pool owner registers, with their pool options, in registration order.
// The owners' AddPrefabs hand their list to CommonPooledManager::AddPrefabList.
#pragma once

#include <array>
#include <string_view>

namespace bistro {

struct PooledTemplate {
    std::string_view path;  // resource path; instances are asked for by its last part
    int preloadAmount;
    bool cullDespawned;
    int cullAbove;
    int cullDelay;  // seconds between trimming passes
    int cullMaxPerPass;
    int limitAmount;  // -1: no limit
};

// The level's customers (GameRoleManager).
inline constexpr std::array<PooledTemplate, 1> kGameRoleManagerTemplates{{
    {"prefabs/ModelPrefab/CustomerPrefab", 8, true, 12, 30, 5, -1},
}};

// The level's seats, machines and ingredient fields (GameSceneManager): made as needed, never trimmed.
inline constexpr std::array<PooledTemplate, 7> kGameSceneManagerTemplates{{
    {"prefabs/OperationPrefab/Seat/EatPosition_1_Left", 0, false, 0, 0, 0, -1},
    {"prefabs/OperationPrefab/Seat/EatPosition_1_Right", 0, false, 0, 0, 0, -1},
    {"prefabs/OperationPrefab/Seat/EatPosition_2_1", 0, false, 0, 0, 0, -1},
    {"prefabs/OperationPrefab/Seat/CoffinPrefab", 0, false, 0, 0, 0, -1},
    {"prefabs/OperationPrefab/Seat/PoolPrefab", 0, false, 0, 0, 0, -1},
    {"prefabs/OperationPrefab/Seat/FoodDevicePrefab", 0, false, 0, 0, 0, -1},
    {"prefabs/OperationPrefab/FoodFieldPrefab", 0, false, 0, 0, 0, -1},
}};

// The level's coins, stars, dishes, food, aim tips, fever word, ingredient pieces and the cola
// game's runners (GameOtherObjectManager).
inline constexpr std::array<PooledTemplate, 11> kGameOtherObjectManagerTemplates{{
    {"prefabs/OperationPrefab/GoldPrefab", 0, true, 4, 30, 5, -1},
    {"prefabs/OperationPrefab/StarPrefab", 0, true, 4, 30, 5, -1},
    {"prefabs/OperationPrefab/DishesPrefab", 0, true, 3, 30, 5, -1},
    {"prefabs/OperationPrefab/FoodPrefab", 0, true, 3, 30, 5, -1},
    {"prefabs/OperationPrefab/GameAim/AimTips_1", 0, true, 1, 30, 5, -1},
    {"prefabs/OperationPrefab/GameAim/AimTips_2", 0, true, 1, 30, 5, -1},
    {"prefabs/OperationPrefab/GameAim/AimTips_3", 0, true, 1, 30, 5, -1},
    {"prefabs/OperationPrefab/Fever/ZappzWord", 0, true, 0, 30, 5, -1},
    {"prefabs/OperationPrefab/FoodMaterial", 0, true, 2, 30, 5, -1},
    {"prefabs/OperationPrefab/Event/EventCola/EveryBody1", 0, true, 1, 30, 5, -1},
    {"prefabs/OperationPrefab/Event/EventCola/EveryBody2", 0, true, 1, 30, 5, -1},
}};

}  // namespace bistro
