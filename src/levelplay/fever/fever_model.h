// The fever stage's model: copies the owing party into the output record; it keeps no state.
#pragma once

#include "framework/mvc/mvc_model.h"

namespace bistro {

class FeverModel : public MVCModel {
public:
    // No record in, no record out; a FeverInputData becomes a FeverOutputData of its Angle_Type.
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& /*message*/, const std::string& /*parameter*/) override {}
};

}  // namespace bistro
