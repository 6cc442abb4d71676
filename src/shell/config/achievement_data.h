// An achievement: what the player must reach and the gold it pays.
#pragma once

#include <memory>
#include <string>

#include "shell/config/game_record_data.h"

namespace bistro {

struct AchievementData : GameRecordData {
    std::string name;         // text id
    std::string description;  // text id
    std::string icon;         // sprite name
    int count = 0;            // the number the player must reach
    int gold = 0;             // the reward
};

using AchievementDataPtr = std::shared_ptr<const AchievementData>;

}  // namespace bistro
