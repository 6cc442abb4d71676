/*
 * Turns a badge name into a prefixed storage key and keeps the "on" state there as an integer, so
 * each call goes straight to the stored player data.
 */
#include "shell/save/player_red_point_data.h"

#include "framework/utils/common_utils.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

std::string PlayerRedPointData::GetRedPointKey(const std::string& name) {
    return std::string(PlayerPrefsKeys::Red_Point_Key_Prefix) + name;
}

void PlayerRedPointData::SetActiveData(const std::string& name) {
    CommonUtils::SavePlayerDataInt(GetRedPointKey(name), 1);
}

void PlayerRedPointData::SetUnActiveData(const std::string& name) {
    CommonUtils::DeletePlayerDataKey(GetRedPointKey(name));
}

bool PlayerRedPointData::IsRedPointActive(const std::string& name) {
    // Any other stored integer counts as off.
    return CommonUtils::GetPlayerDataInt(GetRedPointKey(name)) == 1;
}

}  // namespace bistro
