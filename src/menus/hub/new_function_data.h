// The records of the unlock and reward notice: the producer's list of notice ids ("chef_3",
// "achievement_12", "reward_1_100"...) in the order of its grants, and the notice's own copy of it,
// which the view consumes from the front.
#pragma once

#include <string>
#include <vector>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"

namespace bistro {

class NewFunctionInputData : public MVCInputData {
public:
    NewFunctionInputData() = default;
    std::vector<std::string> functionRefId;
};

// The notice keeps its own copy of the list: a producer's input usually lives on its stack and is
// gone before the player confirms the first notice.
class NewFunctionOutputData : public MVCOutputData {
public:
    std::vector<std::string> functionRefId;
};

}  // namespace bistro
