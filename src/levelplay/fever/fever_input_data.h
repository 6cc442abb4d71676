// The input and output records of the fever stage: which party owes it (the parade's bunny girl,
// Angle_Type 1; the five fever letters owe it with no record at all). The stage plays alike for both.
#pragma once

#include <cstdint>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"

namespace bistro {

class FeverInputData : public MVCInputData {
public:
    static constexpr int32_t Parade_Type = 1;

    int32_t Angle_Type = 0;
};

class FeverOutputData : public MVCOutputData {
public:
    int32_t Angle_Type = 0;
};

}  // namespace bistro
