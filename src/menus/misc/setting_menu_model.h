// The model of the settings: the settings are the application core's, stored as they change, so
// the model makes no output record and handles no message.
#pragma once

#include <memory>
#include <string>

#include "framework/mvc/mvc_model.h"

namespace bistro {

class SettingMenuModel : public MVCModel {
public:
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* /*input*/) override { return nullptr; }
    void ProcessMessage(const std::string& /*message*/, const std::string& /*parameter*/) override {}
};

}  // namespace bistro
