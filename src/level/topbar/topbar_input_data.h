// What the hub hands the top bar when it shows it: the level's number of waves.
#pragma once

#include "framework/mvc/mvc_input_data.h"

namespace bistro {

class TopbarInputData : public MVCInputData {
public:
    int totalWaveNumber = 0;
};

}  // namespace bistro
