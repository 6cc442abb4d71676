/*
 * Answers questions about the menu's record from the level tables and from the two parallel star
 * lists.
 */
#include "menus/hub/level_menu_data.h"

#include <algorithm>

#include "shell/config/generation_data_manager.h"

namespace bistro {

int LevelMenuOutputData::GetMaxMonth() const {
    return std::max(1, GenerationDataManager::GetPassMaxMonth(static_cast<int>(levelType)));
}

// Positions count from 0: month 2, day 3 is 15 + 3 - 1 = 17. A result of 0 still means open, only
// without stars.
int LevelMenuOutputData::GetStarNum(int position) const {
    for (std::size_t i = 0; i < starPositions.size() && i < starNums.size(); ++i)
        if (starPositions[i] == position) return starNums[i];
    return -1;
}

std::string LevelMenuOutputData::GetStartRefId() const { return IsActivity() ? Activity_RefId : Basic_RefId; }

}  // namespace bistro
