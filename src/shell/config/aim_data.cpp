#include "shell/config/aim_data.h"

namespace bistro {

int StartAimData::CheckFinishNumber(const AimProgress& progress) const {
    if (isDebugFinish) return 1;
    return progress.GetAimCount(aimType) >= number ? 1 : 0;
}

int EndAimData::CheckFinishNumber(const AimProgress& progress) const {
    if (isDebugFinish) return 1;
    return progress.GetAimCount(aimType) <= 0 && progress.IsReadyToGameOver() ? 1 : 0;
}

}  // namespace bistro
