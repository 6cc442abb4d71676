// The input of the fever view: which kind of fever stage to play (the parade's angel stage, or
// the one the five fever letters earned).
#pragma once

#include "framework/mvc/mvc_input_data.h"

namespace bistro {

class FeverInputData : public MVCInputData {
public:
    static constexpr int Letters_Type = 0;
    static constexpr int Angle_Type = 1;

    int type = Letters_Type;
};

}  // namespace bistro
