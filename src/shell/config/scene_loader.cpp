/*
 * Turns the scene table's JSON into seat layouts and kitchen devices and answers look-ups in them.
 * ChangeGameRecordData empties the three containers, then walks the layout section and the device
 * section and fills them through the read helpers. A device is one shared record reached two ways,
 * in table order through the list and by cook position through the hashed table. Look-ups made
 * before a load find nothing and give null.
 */
#include "shell/config/scene_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

namespace {

// maxLevel - 1 numbers; fewer leave the rest 0, more fail, and so does an empty piece.
std::vector<int> ReadLevelList(const Json& record, const char* key, int maxLevel) {
    // A device starts at level 1, so only the steps above it have numbers: maxLevel 4 gives size
    // 3. A maxLevel of 1 or less gives 0 instead of a negative count cast to a huge one.
    const std::size_t size = maxLevel > 1 ? static_cast<std::size_t>(maxLevel - 1) : 0;
    std::vector<int> read;
    // Empty text bypasses the strict reader, which refuses empty pieces, and so ends as a list of
    // zeros.
    if (!MyJsonUtils::readString(record, key).empty()) read = ConfigReadUtils::ReadStrictNumberList(record, key);
    // Checked before the resize, which would otherwise cut surplus numbers off without a word.
    if (read.size() > size)
        ConfigReadUtils::ThrowMissingRecord(
            key, fmt::format("{} numbers, but a device of maxLevel {} has {}", read.size(), maxLevel, size));
    read.resize(size, 0);
    return read;
}

}  // namespace

SceneLoader::SceneLoader() : CommonLoader(TableLoader::Table_Scene) {}

SceneObjectData SceneLoader::ReadSceneObject(const Json& entry) {
    SceneObjectData object;
    object.objectType = MyJsonUtils::readByte(entry, "objectType");
    object.positionList = ConfigReadUtils::ReadPositionList(entry, "position");
    for (std::size_t i = 0; i < object.positionList.size(); ++i) {
        const engine::Vec2 at = object.positionList[i];
        // With a floor of 35 by 32 cells, x may run from 1 to 31 and y from 0 to 29. The index in
        // the error tells which position of the entry is wrong.
        if (!LayoutData::IsOnFloor(at))
            ConfigReadUtils::ThrowMissingRecord(
                fmt::format("position[{}]", i),
                fmt::format("({}, {}) is off the floor: a table stands at x 1 to {} and y 0 to {}", at.x, at.y,
                            LayoutData::Floor_Width - 4, LayoutData::Floor_Height - 3));
    }
    return object;
}

std::vector<SceneMachineData> SceneLoader::ReadSceneMachineList(const Json& list) {
    std::vector<SceneMachineData> out;
    // Anything but an array counts as an empty list here, while a layout's seatConfig in the same
    // state is an error.
    if (!list.is_array()) return out;
    for (const Json& entry : list) {
        SceneMachineData machine;
        machine.objectType = MyJsonUtils::readByte(entry, "objectType");
        machine.machineType = MyJsonUtils::readString(entry, "machineType");
        // Machine positions are taken as read; the floor check applies to seat entries only.
        machine.positionList = ConfigReadUtils::ReadPositionList(entry, "position");
        out.push_back(std::move(machine));
    }
    return out;
}

void SceneLoader::ChangeGameRecordData(const Json& data) {
    // Emptied first so that loading again does not meet its own earlier records and report them as
    // repeated. There is no rollback: records filed before a failing one stay.
    allLayoutDataDict.clear();
    deviceDataList.clear();
    cookPosition2deviceDataDict.clear();

    ForEachSectionRecord(data, "layout", [this](const std::string&, const Json& record) {
        auto layout = std::make_shared<LayoutData>();
        layout->refId = MyJsonUtils::readString(record, "refId");
        const Json* seats = MyJsonUtils::readJsonArray(record, "seatConfig");
        if (!seats) JsonText::ThrowParse("seatConfig", JsonText::Form(JsonText::At(record, "seatConfig"), "seatConfig"),
                                         "a list of tables");
        // The nesting carries the entry's index, so an error inside one table of the layout can be
        // traced to it.
        for (std::size_t i = 0; i < seats->size(); ++i)
            ConfigReadUtils::Nested(fmt::format("seatConfig[{}]", i),
                                    [&] { layout->seatDataList.push_back(ReadSceneObject((*seats)[i])); });
        if (!allLayoutDataDict.Add(layout->refId, layout)) ConfigReadUtils::ThrowRepeated("refId", layout->refId);
    });

    ForEachSectionRecord(data, "device", [this](const std::string&, const Json& record) {
        auto device = std::make_shared<DeviceData>();
        device->refId = MyJsonUtils::readString(record, "refId");
        device->devieceId = ConfigReadUtils::IdNumber(device->refId, "refId");
        device->maxLevel = MyJsonUtils::readInt(record, "maxLevel");
        device->abilityValue = ReadLevelList(record, "abilityValue", device->maxLevel);
        device->upgradePrice = ReadLevelList(record, "upgradePrice", device->maxLevel);
        device->unlockLevel = MyJsonUtils::readInt(record, "unlockLevel");
        device->initCD = readStringFormatFloat(record, "initCD");
        // Both ids follow from the device number: "device_3" gets cook position 13 and dish 103.
        device->cookPositionId = device->devieceId + 10;
        device->foodMenuId = device->devieceId + 100;
        device->gold = 2;
        // The key is the cook position, so two records with the same device number collide here
        // even if their refIds differ. The list is appended only afterwards, which keeps a refused
        // device out of it.
        if (!cookPosition2deviceDataDict.Add(device->cookPositionId, device))
            ConfigReadUtils::ThrowRepeated("refId", device->refId);
        deviceDataList.push_back(device);
    });
}

LayoutDataPtr SceneLoader::GetLayoutData(const std::string& refId) const {
    LayoutDataPtr layout = allLayoutDataDict.Find(refId);
    if (!layout) engine::Log::Debug("No seat layout \"{}\" in the scene table", refId);
    return layout;
}

DeviceDataPtr SceneLoader::GetDeviceData(int cookPositionId) const {
    DeviceDataPtr device = cookPosition2deviceDataDict.Find(cookPositionId);
    if (!device) engine::Log::Debug("No device at cook position {} in the scene table", cookPositionId);
    return device;
}

}  // namespace bistro
