// The model of the device tab: the scene table's devices with the player's levels; an upgrade
// raises the device's stored level by one.
#pragma once

#include "framework/mvc/mvc_model.h"

namespace bistro {

class RestaurantPanelModel : public MVCModel {
public:
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

private:
    void OnUpgradeDevice(const std::string& parameter);
};

}  // namespace bistro
