// The object kinds of a level layout entry, with their pooled template names and paths.
#pragma once

#include <cstdint>

namespace bistro {

// Gives each object kind of a layout entry a number and the name of the template to spawn for it,
// plus the paths of the scene pictures and the season effect. A name need not equal its constant:
// kind 3, EatPosition_2, spawns "EatPosition_2_1". A new kind also needs a row in Kind_Table, or
// the scene manager's name lookup returns empty.
struct GameSceneConstant {
    static constexpr uint8_t EatPosition_1_Left = 1;
    static constexpr uint8_t EatPosition_1_Right = 2;
    static constexpr uint8_t EatPosition_2 = 3;
    static constexpr uint8_t Coffin = 4;
    static constexpr uint8_t FoodFiled = 5;
    static constexpr uint8_t Pool = 6;
    static constexpr uint8_t FoodDevice = 7;

    static constexpr const char* EatPosition_1_Left_Name = "EatPosition_1_Left";
    static constexpr const char* EatPosition_1_Right_Name = "EatPosition_1_Right";
    static constexpr const char* EatPosition_2_Name = "EatPosition_2_1";
    static constexpr const char* Coffin_Name = "CoffinPrefab";
    static constexpr const char* FoodFiled_Name = "FoodFieldPrefab";
    static constexpr const char* Pool_Name = "PoolPrefab";
    static constexpr const char* FoodDevice_Name = "FoodDevicePrefab";

    static constexpr const char* Scene_Path = "prefabs/OperationPrefab/Scene/";
    static constexpr const char* Scene_Effect_Path = "prefabs/OperationPrefab/Scene/SceneEffect";
};

}  // namespace bistro
