#include "shell/config/aim_tip_data.h"

#include "engine/core/log.h"

namespace bistro {

int AimTipData::GetAllFinishCount(const AimProgress& progress) const {
    int finished = 0;
    for (const auto& [type, aim] : allAimDataDict) finished += aim->CheckFinishNumber(progress);
    return finished;
}

CommonAimDataPtr AimTipData::GetStartAimData(uint8_t aimType) const {
    CommonAimDataPtr aim = allAimDataDict.Find(aimType);
    return std::dynamic_pointer_cast<StartAimData>(aim) ? aim : nullptr;
}

int AimTipData::GetStartAimNumber(uint8_t aimType) const {
    auto aim = std::dynamic_pointer_cast<StartAimData>(allAimDataDict.Find(aimType));
    return aim ? aim->number : 0;
}

uint8_t AimTipData::GetFirstAimType() const {
    if (allAimDataDict.empty()) {
        engine::Log::Debug("The aim table \"{}\" has no aims", refId);
        return 0;
    }
    return allAimDataDict.begin()->second->aimType;
}

CommonAimDataPtr AimTipData::GetChallengeAimData() const {
    return IsChallengeAim() ? allAimDataDict.begin()->second : nullptr;
}

}  // namespace bistro
