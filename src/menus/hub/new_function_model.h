// The model of the unlock and reward notice: passes the producer's id list through unchanged.
#pragma once

#include <memory>
#include <string>

#include "framework/mvc/mvc_model.h"

namespace bistro {

class NewFunctionModel : public MVCModel {
public:
    // A NewFunctionInputData gives an output with the same ids; anything else an empty list.
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& /*message*/, const std::string& /*parameter*/) override {}
};

}  // namespace bistro
