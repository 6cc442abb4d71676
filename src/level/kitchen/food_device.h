// A food machine placed in the level: the machine record and its level. The machine's making and
// holding of its item belong to the kitchen; scene building places it and the cook-position table
// reads its record.
#pragma once

#include "engine/core/component.h"
#include "shell/config/scene_data.h"

namespace bistro {

class FoodDevice : public engine::Component {
public:
    DeviceDataPtr deviceData;
    int deviceLevel = 0;

    void InitData(DeviceDataPtr data, int level) {
        deviceData = std::move(data);
        deviceLevel = level;
    }
    int GetFoodId() const { return deviceData ? deviceData->foodMenuId : 0; }
    int GetCookPosition() const { return deviceData ? deviceData->cookPositionId : 0; }
};

}  // namespace bistro
