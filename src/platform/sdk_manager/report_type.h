// The kinds of analytics report the game sends through ZappzSDKManager::Report.
#pragma once

#include <string_view>

namespace bistro {

enum class ReportType : int {
    unLockLevel = 1,
    enterLevel = 2,
    levelSuccess = 3,
    levelFailed = 4,
    unlockSkin = 11,
    buyGold = 12,
    buySpecialItem = 13,
    unLockChef = 21,
    unLockFurniture = 22,
    unLockFoodMenu = 23,
    upGradeFoodMenu = 24,
    unLockDevice = 25,
    upGradeDevice = 26,
};

// The member's name as it goes into the report ("enterLevel"); "" for a number that is no member.
std::string_view ReportTypeName(ReportType type);

}  // namespace bistro
