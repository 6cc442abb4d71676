/*
 * Tracks which levels are open, how they were played, the device levels and the opened hub
 * buttons, and stores them as one record. Levels are keyed by refId in opening order, and each
 * entry links to its catalogue row, which is looked up again on every load and never stored. The
 * queries by type depend on that link and that order. Opening or finishing a level saves all
 * player data, while button and device changes write only this record. The chosen type, month and
 * day are not stored; they select a level from the catalogue.
 */
#include "shell/save/player_pass_data.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/scene_loader.h"
#include "shell/save/player_data_hooks.h"

namespace bistro {

namespace {

constexpr const char* kKey = PlayerPrefsKeys::Player_Prefs_Key_Pass;
constexpr const char* kRestaurantRedPoint = "Restaurant";

PassLevelDataPtr CatalogueLevel(const std::string& refId) {
    const auto& all = GenerationDataManager::GetAllPassLevelData();
    return all.Find(refId);
}

// The pointer refers to the loader's own list, so it must not be kept beyond the loader's life.
// Null means the scene table is not loaded.
const std::vector<DeviceDataPtr>* Devices() {
    auto loader = GameDataManager::GetInstance().GetLoader<SceneLoader>(SceneLoader::File_Name);
    return loader ? &loader->GetDeviceDataList() : nullptr;
}

// Null covers both an unknown id and an unloaded table; callers then work without a top level.
DeviceDataPtr FindDevice(const std::string& refId) {
    if (const auto* devices = Devices()) {
        for (const DeviceDataPtr& device : *devices) {
            if (device && device->refId == refId) return device;
        }
    }
    return nullptr;
}

}  // namespace

// ---- PlayerPassInfo ----

bool PlayerPassInfo::IsFinished(uint8_t aimType) const {
    return std::find(finishAimTypeList.begin(), finishAimTypeList.end(), aimType) != finishAimTypeList.end();
}

void PlayerPassInfo::AddFinishAimType(uint8_t aimType) {
    // The size of this list is the level's star count, so finishing the same aim again must not
    // add to it.
    if (!IsFinished(aimType)) finishAimTypeList.push_back(aimType);
}

bool PlayerPassInfo::IsLevelType(LevelType type) const {
    return passLevelData && passLevelData->levelType == static_cast<int>(type);
}

// ---- PlayerPassData ----

void PlayerPassData::FirstInitData() {
    // This level is exempt from the save in AddPassLevelRefId, so no half-initialised data is
    // written here, though the unlock is still reported.
    AddPassLevelRefId(Pass_1_1);
    // The Start button is bit 5, so the state begins as 32.
    passButtonsState = First_Run_Buttons_State;
    if (const auto* devices = Devices()) {
        for (const DeviceDataPtr& device : *devices) {
            if (device) deviceLevel.Set(device->refId, 0);
        }
    } else {
        engine::Log::Warning("PlayerPassData::FirstInitData: the scene table is not loaded; no devices listed");
    }
}

void PlayerPassData::ToWrite() {
    Json json = Json::object();
    Json levels = Json::array();
    for (const auto& [refId, info] : openPassLevelDict) {
        Json entry = Json::object();
        entry["levelRefId"] = refId;
        entry["times"] = info->times;
        Json aims = Json::array();
        for (uint8_t aim : info->finishAimTypeList) aims.push_back(Json{{"aimType", aim}});
        entry["finishAimType"] = std::move(aims);
        levels.push_back(std::move(entry));
    }
    json["openPassLevel"] = std::move(levels);
    json["passButtonsState"] = passButtonsState;
    Json devices = Json::array();
    // Locked devices are written too, with level 0.
    for (const auto& [refId, level] : deviceLevel) devices.push_back(Json{{"refId", refId}, {"level", level}});
    json["deviceLevel"] = std::move(devices);
    SaveStoredRecord(kKey, json);
}

void PlayerPassData::ToRead() {
    std::optional<Json> stored = ReadStoredJson(kKey);
    if (!stored) return;
    const Json& json = *stored;
    const Json* levels = MyJsonUtils::readJsonArray(json, "openPassLevel");
    if (!levels) throw PlayerDataTextError("openPassLevel", "\"openPassLevel\" of \"Player_Prefs_Key_Pass\" is no array");
    // The new dictionaries are filled on the side and moved in only after the last check, so a
    // throw leaves the present progress as it was.
    OrderedDict<std::string, PlayerPassInfoPtr> open;
    for (const Json& entry : *levels) {
        auto info = std::make_shared<PlayerPassInfo>();
        info->levelDataRefId = MyJsonUtils::readString(entry, "levelRefId");
        info->times = InRange(MyJsonUtils::readInt(entry, "times"), 0, std::numeric_limits<int>::max(), kKey, "times");
        const Json* aims = MyJsonUtils::readJsonArray(entry, "finishAimType");
        if (!aims) throw PlayerDataTextError("finishAimType", "\"finishAimType\" of an open level is no array");
        // Going through AddFinishAimType drops aim types repeated in the stored text.
        for (const Json& aim : *aims) info->AddFinishAimType(MyJsonUtils::readByte(aim, "aimType"));
        // A level without a row keeps its times and aims, so the next ToWrite stores them again.
        info->passLevelData = CatalogueLevel(info->levelDataRefId);
        if (!info->passLevelData) {
            engine::Log::Warning("PlayerPassData: the open level \"{}\" is not in the catalogue; kept as stored",
                                 info->levelDataRefId);
        }
        open.Set(info->levelDataRefId, info);
    }
    const int buttons = MyJsonUtils::readData<int>(json, "passButtonsState");
    OrderedDict<std::string, int> devices;
    if (MyJsonUtils::isContainsKey(json, "deviceLevel")) {
        const Json* list = MyJsonUtils::readJsonArray(json, "deviceLevel");
        if (!list) throw PlayerDataTextError("deviceLevel", "\"deviceLevel\" of \"Player_Prefs_Key_Pass\" is no array");
        for (const Json& entry : *list) {
            const std::string refId = MyJsonUtils::readString(entry, "refId");
            // 0 is a device not yet unlocked; a device of the table goes no higher than its top level.
            const DeviceDataPtr device = FindDevice(refId);
            // A device the table does not have has no known limit, so any level from 0 up is in
            // range.
            const int top = device ? device->maxLevel : std::numeric_limits<int>::max();
            devices.Set(refId, InRange(MyJsonUtils::readInt(entry, "level"), 0, top, kKey, "deviceLevel." + refId));
        }
    }
    openPassLevelDict = std::move(open);
    passButtonsState = buttons;
    deviceLevel = std::move(devices);
}

// Each type keeps its own month, but the day in passLevel is shared, so it has to be set anew when
// the type changes.
void PlayerPassData::SetSelectPassData(LevelType type, int newMonth, int newPassLevel) {
    levelType = type;
    SetupCrtMonth(type, newMonth);
    passLevel = newPassLevel;
}

void PlayerPassData::SetupCrtMonth(LevelType type, int newMonth) {
    if (type == LevelType::Activity) {
        activityMonth = newMonth;
    } else {
        month = newMonth;
    }
}

PassDataPtr PlayerPassData::GetSelectPassData() const {
    // GetCrtMonth picks the month belonging to levelType, so both must be set before this is
    // called.
    return GenerationDataManager::GetPassData(static_cast<int>(levelType), GetCrtMonth());
}

PassLevelDataPtr PlayerPassData::GetSelectPassLevelData() const {
    PassDataPtr passData = GetSelectPassData();
    return passData ? passData->GetPassLevelData(passLevel) : nullptr;
}

void PlayerPassData::AddPassLevelRefId(const std::string& passLevelRefId) {
    // Opening a level again must not replace its entry, which would lose its play count and
    // finished aims.
    if (IsOpenPassLevel(passLevelRefId)) return;
    auto info = std::make_shared<PlayerPassInfo>();
    info->levelDataRefId = passLevelRefId;
    info->passLevelData = CatalogueLevel(passLevelRefId);
    if (!info->passLevelData) engine::Log::Debug("PlayerPassData: \"{}\" is opened but not in the catalogue", passLevelRefId);
    // Added before the save below, so that the save includes the new level.
    openPassLevelDict.Set(passLevelRefId, std::move(info));
    // The two starting levels are opened by steps that save everything afterwards.
    if (passLevelRefId != Pass_1_1 && passLevelRefId != Activity_1_1) PlayerDataHooks::SaveAllPlayerData();
    engine::Log::Warning("开放了下个关卡,RefId = {}", passLevelRefId);
    PlayerDataHooks::Report(ReportType::unLockLevel, passLevelRefId, "解锁关卡");
}

void PlayerPassData::UpdatePassLevelRefId(const std::string& passLevelRefId) {
    const PlayerPassInfoPtr info = GetPlayerPassInfo(passLevelRefId);
    if (!info) {
        engine::Log::Error("passLevel Bug {}", passLevelRefId);
        return;
    }
    // The pointer shares the dictionary's entry, so this changes the stored progress directly and
    // needs no Set.
    ++info->times;
    PlayerDataHooks::SaveAllPlayerData();
    engine::Log::Warning(" passLevelRefId  = {},times = {}", passLevelRefId, info->times);
}

// The result is the live entry, not a copy: changes made through it appear in the next write.
PlayerPassInfoPtr PlayerPassData::GetPlayerPassInfo(const std::string& passLevelRefId) const {
    const PlayerPassInfoPtr* info = openPassLevelDict.Find(passLevelRefId);
    return info ? *info : nullptr;
}

bool PlayerPassData::IsPlayedPass(const std::string& passLevelRefId) const {
    const PlayerPassInfoPtr info = GetPlayerPassInfo(passLevelRefId);
    return info && info->times > 0;
}

PlayerPassInfoPtr PlayerPassData::GetLastestPassInfo(LevelType type) const {
    PlayerPassInfoPtr last;
    for (const auto& [refId, info] : openPassLevelDict) {
        // No break here: later matches overwrite earlier ones. With pass_1_1, activity_1_1 and
        // pass_1_2 opened in that order, Basic ends on pass_1_2 if the catalogue has all three.
        if (info->IsLevelType(type)) last = info;
    }
    return last;
}

int PlayerPassData::GetTotalFinishAimTypeCount(LevelType type) const {
    int total = 0;
    for (const auto& [refId, info] : openPassLevelDict) {
        // Counts distinct aims, not plays: two levels of the type with 3 and 1 finished aims give
        // 4, however often they were played.
        if (info->IsLevelType(type)) total += info->GetFinishAimTypeCount();
    }
    return total;
}

bool PlayerPassData::IsButtonOpened(ButtonsIndex index) const {
    return CommonUtils::GetInBits(passButtonsState, static_cast<int>(index)) != 0;
}

void PlayerPassData::OpenButton(ButtonsIndex index) {
    CommonUtils::SetInBits(passButtonsState, static_cast<int>(index));
    ToWrite();
}

int PlayerPassData::GetDeviceLevel(const std::string& refId) const {
    const int* level = deviceLevel.Find(refId);
    // An unlisted device reads as 0, the same as a locked one, so UnlockDevice also works for an
    // id that was never listed.
    return level ? *level : 0;
}

void PlayerPassData::UnlockDevice(const std::string& refId) {
    // Ends here for an unlocked device; going on would put an upgraded one back to level 1 and
    // repeat its badges and report.
    if (IsDeviceUnlocked(refId)) return;
    deviceLevel.Set(refId, 1);
    ToWrite();
    PlayerDataHooks::SetRedPointActive(kRestaurantRedPoint);
    PlayerDataHooks::SetRedPointActive(refId);
    PlayerDataHooks::SetNewFunctionRefId(refId);
    PlayerDataHooks::Report(ReportType::unLockDevice, refId + "_1", "解锁餐厅设备");
}

void PlayerPassData::UpgradeDevice(const std::string& refId) {
    const int level = GetDeviceLevel(refId);
    // A locked device leaves level 0 only through UnlockDevice, which also sets the badges and the
    // notice.
    if (level <= 0) return;
    // With maxLevel 3, level 2 may still rise to 3, and level 3 is refused. Without a table row
    // there is no limit to check, so the upgrade goes ahead.
    if (DeviceDataPtr device = FindDevice(refId); device && level >= device->maxLevel) {
        engine::Log::Error("PlayerPassData::UpgradeDevice: \"{}\" is at its top level {}", refId, level);
        return;
    }
    deviceLevel.Set(refId, level + 1);
    ToWrite();
    // The report carries the level just reached: going from 2 to 3 sends the refId followed by
    // "_3".
    PlayerDataHooks::Report(ReportType::upGradeDevice, fmt::format("{}_{}", refId, level + 1), "升级餐厅设备");
}

}  // namespace bistro
