// The model of the upgrade window: every opening starts on the chef tab; a tab change remembers
// the tab left.
#pragma once

#include "framework/mvc/mvc_model.h"

namespace bistro {

class UpgradeWindowModel : public MVCModel {
public:
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    // "ChangeTab" with a tab number; a parameter that is no tab number (1 to 3) changes nothing
    // (logged).
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

private:
    void OnChangeTab(const std::string& parameter);
};

}  // namespace bistro
