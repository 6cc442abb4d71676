// The top bar's state: waves, the collected letters of the fever word, the level's gold and the
// fever stage. Owned by the model, drawn by the view.
#pragma once

#include "framework/mvc/mvc_output_data.h"

namespace bistro {

class TopbarOutputData : public MVCOutputData {
public:
    // Seconds the fever stage lasts.
    static constexpr float feverDuration = 15.0f;
    // Letter slots 1 to 5 (Z, A, P, P, Z) as bits 1 to 5: all collected.
    static constexpr int All_Letters_State = 62;

    int totalWaveNumber = 0;
    int curWaveNumber = 0;
    int feverNumberState = 0;
    int newFeverNumberIndex = 0;
    int goldNum = 0;
    bool isStartFever = false;
    bool isFeverReady = false;
};

}  // namespace bistro
