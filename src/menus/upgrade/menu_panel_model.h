// The model of the recipe tab: lists the visible dishes with the player's levels, the upgrade
// prices and material pairs and the material counts; an upgrade raises the dish a level, takes its
// materials and saves the dish levels.
#pragma once

#include "framework/mvc/mvc_model.h"

namespace bistro {

class MenuPanelModel : public MVCModel {
public:
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

private:
    void OnUpgradeMenu(const std::string& parameter);
};

}  // namespace bistro
