/*
 * Keeps two lists of furniture ids, owned and placed, and turns them to and from JSON under one
 * preferences key. The lists hold ids only, so a piece's slot is looked up in the furniture table
 * when needed. Placing a piece first clears its slot, then appends the id and stores both lists.
 * Unlocking and placing write at once, while first-run setup and taking a piece out leave the
 * write to the caller.
 */
#include "shell/save/player_furniture_data.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/furniture_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/save/player_data_hooks.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

namespace {

std::shared_ptr<FurnitureLoader> Loader() {
    return GameDataManager::GetInstance().GetLoader<FurnitureLoader>(FurnitureLoader::File_Name);
}

// The placed piece's row, or null; silent, since placed ids of older tables may have none.
FurnitureDataPtr Row(const FurnitureLoader* loader, const std::string& refId) {
    if (!loader) return nullptr;
    return loader->GetFurnitureDataList().Find(refId);
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void ReportUnlock(const std::string& refId) {
    PlayerDataHooks::Report(ReportType::unLockFurniture, refId, PlayerFurnitureData::Unlock_Report_Description);
}

// Reads a required array of ids. A missing or non-array member throws here, before ToRead has
// touched either list.
std::vector<std::string> ReadIds(const Json& json, const char* member, const std::string& key) {
    const Json* list = MyJsonUtils::readJsonArray(json, member);
    if (!list)
        throw PlayerDataTextError(member, fmt::format("\"{}\" stored under \"{}\" is not an array", member, key));
    std::vector<std::string> ids;
    for (const Json& id : *list) ids.push_back(JsonText::Form(id, member));
    return ids;
}

}  // namespace

std::string PlayerFurnitureData::GetPlayerDataKey() const { return PlayerPrefsKeys::Player_Prefs_Key_Furniture; }

void PlayerFurnitureData::FirstInitData() {
    unlockedFurnitureList.clear();
    equippedFurnitureList.clear();
    // Both lists are already empty at this point, so without a furniture table the player starts
    // with no pieces.
    auto loader = Loader();
    if (!loader) return;
    for (const auto& [id, row] : loader->GetFurnitureDataList()) {
        if (row->price != 0) continue;
        // Pushed directly instead of through UnlockFurniture, which would write the record once
        // per free row.
        unlockedFurnitureList.push_back(row->refId);
        equippedFurnitureList.push_back(row->refId);
        ReportUnlock(row->refId);
    }
}

Json PlayerFurnitureData::ToJson() const {
    Json json = Json::object();
    json["list"] = unlockedFurnitureList;
    json["equippedlist"] = equippedFurnitureList;
    return json;
}

void PlayerFurnitureData::ToWrite() {
    SaveStoredRecord(PlayerPrefsKeys::Player_Prefs_Key_Furniture, ToJson());
}

void PlayerFurnitureData::ToRead() {
    const std::string key = PlayerPrefsKeys::Player_Prefs_Key_Furniture;
    std::optional<Json> json = ReadStoredJson(key);
    if (!json) return;
    if (!json->is_object())
        throw PlayerDataTextError(key, fmt::format("the text stored under \"{}\" is not a JSON object", key));
    // Both arrays are parsed into locals first, so a throw on the second one cannot leave new
    // owned ids beside old placed ids.
    std::vector<std::string> owned = ReadIds(*json, "list", key);
    std::vector<std::string> placed = ReadIds(*json, "equippedlist", key);
    unlockedFurnitureList = std::move(owned);
    equippedFurnitureList = std::move(placed);
}

bool PlayerFurnitureData::IsUnlockFurniture(const std::string& furnitureRefId) const {
    return Contains(unlockedFurnitureList, furnitureRefId);
}

bool PlayerFurnitureData::IsEquipFurniture(const std::string& furnitureRefId) const {
    return Contains(equippedFurnitureList, furnitureRefId);
}

void PlayerFurnitureData::UnlockFurniture(const std::string& furnitureRefId) {
    // This check keeps an id from being listed or reported twice.
    if (IsUnlockFurniture(furnitureRefId)) return;
    unlockedFurnitureList.push_back(furnitureRefId);
    ReportUnlock(furnitureRefId);
    ToWrite();
}

void PlayerFurnitureData::EquipFurniture(const std::string& furnitureRefId) {
    if (IsEquipFurniture(furnitureRefId)) return;
    auto loader = Loader();
    FurnitureDataPtr row = loader ? loader->GetFurnitureData(furnitureRefId) : nullptr;
    if (!row) {
        // Without its row the slot is unknown: placing it could leave two pieces in one slot.
        engine::Log::Debug("PlayerFurnitureData::EquipFurniture: \"{}\" has no furniture row", furnitureRefId);
        return;
    }
    // Clears the slot before appending, which keeps one piece per slot. With a (subType 1) and b
    // (subType 2) placed, equipping c of subType 1 gives b, c. UnEquipFurniture does not write, so
    // the ToWrite below stores both steps together.
    UnEquipFurniture(row->subType);
    equippedFurnitureList.push_back(furnitureRefId);
    ToWrite();
}

void PlayerFurnitureData::UnEquipFurniture(int subType) {
    auto loader = Loader();
    auto it = std::find_if(equippedFurnitureList.begin(), equippedFurnitureList.end(), [&](const std::string& id) {
        // A placed id without a row matches no slot, so it stays in the list; without a loader
        // nothing is taken out.
        FurnitureDataPtr row = Row(loader.get(), id);
        return row && row->subType == subType;
    });
    if (it != equippedFurnitureList.end()) equippedFurnitureList.erase(it);
}

std::string PlayerFurnitureData::GetEquippedFurniture(int subType) const {
    auto loader = Loader();
    for (const std::string& id : equippedFurnitureList) {
        FurnitureDataPtr row = Row(loader.get(), id);
        // Ids without a row are passed over here too, so they cannot hide a later piece that does
        // belong to the slot.
        if (row && row->subType == subType) return id;
    }
    return {};
}

}  // namespace bistro
