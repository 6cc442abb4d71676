/*
 * Derives the previous level's id from month and day alone, without looking up whether that level
 * exists.
 */
#include "shell/config/pass_level_data.h"

#include <fmt/format.h>

namespace bistro {

std::string PassLevelData::GetPrePassLevelRefId() const {
    // Tested before the day 1 case, which would otherwise name month 0.
    if (GetPassLevelId() == 101) return {};
    if (level == 1) return fmt::format("{}_{}_15", startRefIdStr, month - 1);
    return fmt::format("{}_{}_{}", startRefIdStr, month, level - 1);
}

}  // namespace bistro
