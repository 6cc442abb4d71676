// Where one cloud of the fever stage is in its cycle: hidden off stage, coming in, shown (carrying
// an angel), leaving.
#pragma once

#include <cstdint>

namespace bistro {

enum class CloudState : int32_t {
    Hidden = 0,
    HideToShow = 1,
    Showed = 2,
    ShowToHide = 3,
};

}  // namespace bistro
