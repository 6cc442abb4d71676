// The scene table: seat layouts by refId, and the kitchen devices in table order and by cook position.
#pragma once

#include <string>
#include <vector>

#include "shell/config/common_loader.h"
#include "shell/config/record_table.h"
#include "shell/config/scene_data.h"

namespace bistro {

class SceneLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "scene";

    SceneLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The layout, or null (logged).
    LayoutDataPtr GetLayoutData(const std::string& refId) const;
    // The device of a cook position (N + 10 for "device_N"), or null (logged).
    DeviceDataPtr GetDeviceData(int cookPositionId) const;
    // Every device in table order.
    const std::vector<DeviceDataPtr>& GetDeviceDataList() const { return deviceDataList; }
    const RecordTable<std::string, const LayoutData>& GetAllLayoutData() const { return allLayoutDataDict; }

    // A layout's "seatConfig" entry.
    static SceneObjectData ReadSceneObject(const Json& entry);
    // A list of machine entries ("objectType", "machineType", "position"); not a part of the table.
    static std::vector<SceneMachineData> ReadSceneMachineList(const Json& list);

private:
    RecordTable<std::string, const LayoutData> allLayoutDataDict;
    std::vector<DeviceDataPtr> deviceDataList;
    RecordTable<int, const DeviceData> cookPosition2deviceDataDict;
};

}  // namespace bistro
