// A month of levels of one level type: its days 1 to 15.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/config/game_record_data.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

struct PassData : GameRecordData {
    int levelType = 0;  // 10000 basic, 20000 activity
    int month = 0;      // from 1
    std::map<int, PassLevelDataPtr> allPassLevelDataDict;  // by day
    std::string startRefIdStr;  // "pass" or "activity": the part of refId before its first "_"

    // The level of that day, or null (logged).
    PassLevelDataPtr GetPassLevelData(int level) const;
    bool IsAcivityPass() const { return levelType == static_cast<int>(LevelType::Activity); }
    const std::string& GetStartRefIdStr() const { return startRefIdStr; }
};

using PassDataPtr = std::shared_ptr<const PassData>;

}  // namespace bistro
