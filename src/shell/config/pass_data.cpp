/*
 * Looks a day up in the month's own map; an absent day is logged and gives null, so callers must
 * check.
 */
#include "shell/config/pass_data.h"

#include "engine/core/log.h"

namespace bistro {

PassLevelDataPtr PassData::GetPassLevelData(int level) const {
    auto it = allPassLevelDataDict.find(level);
    if (it == allPassLevelDataDict.end()) {
        engine::Log::Debug("The month \"{}\" has no day {}", refId, level);
        return nullptr;
    }
    return it->second;
}

}  // namespace bistro
