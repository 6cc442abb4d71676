// Records of the fever stage that no table fills yet: its constants (none so far) and one step of
// its tapping game, the taps asked for and the gold they pay.
#pragma once

#include "shell/config/game_record_data.h"

namespace bistro {

struct FeverConstantData : GameRecordData {};

struct FeverInteractionData : GameRecordData {
    int clickCount = 0;
    int goldCount = 0;
};

}  // namespace bistro
