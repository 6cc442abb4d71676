// Template names and resource paths of the level's small pooled objects: coins, stars, dishes, food,
// aim tips, the flying fever letter, ingredient pieces and the cola event's crowd.
#pragma once

#include <string>

namespace bistro {

struct GameOtherConstant {
    static inline const std::string Gold = "GoldPrefab";
    static inline const std::string Gold_Path = "prefabs/OperationPrefab/GoldPrefab";
    static inline const std::string Star = "StarPrefab";
    static inline const std::string Star_Path = "prefabs/OperationPrefab/StarPrefab";
    static inline const std::string Dishes = "DishesPrefab";
    static inline const std::string Dishes_Path = "prefabs/OperationPrefab/DishesPrefab";
    static inline const std::string Food = "FoodPrefab";
    static inline const std::string Food_Path = "prefabs/OperationPrefab/FoodPrefab";
    static inline const std::string AimTips_1 = "AimTips_1";
    static inline const std::string AimTips_1_Path = "prefabs/OperationPrefab/GameAim/AimTips_1";
    static inline const std::string AimTips_2 = "AimTips_2";
    static inline const std::string AimTips_2_Path = "prefabs/OperationPrefab/GameAim/AimTips_2";
    static inline const std::string AimTips_3 = "AimTips_3";
    static inline const std::string AimTips_3_Path = "prefabs/OperationPrefab/GameAim/AimTips_3";
    static inline const std::string ZappzWord = "ZappzWord";
    static inline const std::string ZappzWord_Path = "prefabs/OperationPrefab/Fever/ZappzWord";
    static inline const std::string FoodMaterial = "FoodMaterial";
    static inline const std::string FoodMaterial_Path = "prefabs/OperationPrefab/FoodMaterial";
    // Used by the cola event's own pool, not registered by GameOtherObjectManager.
    static inline const std::string EveryBody1 = "EveryBody1";
    static inline const std::string EveryBody1_Path = "prefabs/OperationPrefab/Event/EventCola/EveryBody1";
    static inline const std::string EveryBody2 = "EveryBody2";
    static inline const std::string EveryBody2_Path = "prefabs/OperationPrefab/Event/EventCola/EveryBody2";
};

}  // namespace bistro
