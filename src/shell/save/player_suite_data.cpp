/*
 * Keeps the owned and worn outfits as one JSON record and answers questions about them from
 * memory. ToRead fills the fields from the stored text, and UnlockSuite grows the list and writes
 * the whole record again. GetSuiteBuff joins the owned ids with the rows of the suite config, so
 * bonus values are not part of the save.
 */
#include "shell/save/player_suite_data.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/suite_loader.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

std::string PlayerSuiteData::GetPlayerDataKey() const { return PlayerPrefsKeys::Player_Prefs_Key_Suite; }

void PlayerSuiteData::FirstInitData() {
    unlockedSuiteList.clear();
    equippedSuite_1.clear();
    equippedSuite_2.clear();
    ToWrite();
}

Json PlayerSuiteData::ToJson() const {
    Json json = Json::object();
    json["equippedSuite_1"] = equippedSuite_1;
    json["equippedSuite_2"] = equippedSuite_2;
    json["list"] = unlockedSuiteList;
    return json;
}

void PlayerSuiteData::ToWrite() {
    SaveStoredRecord(PlayerPrefsKeys::Player_Prefs_Key_Suite, ToJson());
}

void PlayerSuiteData::ToRead() {
    const std::string key = PlayerPrefsKeys::Player_Prefs_Key_Suite;
    std::optional<Json> json = ReadStoredJson(key);
    if (!json) return;
    if (!json->is_object())
        throw PlayerDataTextError(key, fmt::format("the text stored under \"{}\" is not a JSON object", key));
    const Json* list = MyJsonUtils::readJsonArray(*json, "list");
    if (!list) throw PlayerDataTextError("list", fmt::format("\"list\" stored under \"{}\" is not an array", key));
    std::vector<std::string> owned;
    for (const Json& id : *list) owned.push_back(JsonText::Form(id, "list"));
    std::string first = MyJsonUtils::readString(*json, "equippedSuite_1");
    std::string second = MyJsonUtils::readString(*json, "equippedSuite_2");

    // The fields change only after all three members were read into locals, so a throw above
    // leaves the previous outfits untouched.
    unlockedSuiteList = std::move(owned);
    equippedSuite_1 = std::move(first);
    equippedSuite_2 = std::move(second);
}

void PlayerSuiteData::UnlockSuite(const std::string& suiteRefId) {
    // Keeps a repeated unlock from adding a second entry, which would count twice in
    // isUnlockPuddingSkin and GetSuiteBuff.
    if (isUnlockSuite(suiteRefId)) return;
    unlockedSuiteList.push_back(suiteRefId);
    ToWrite();
    // Runs after the append, so a check that calls isUnlockPuddingSkin already counts the new
    // outfit.
    if (checkPuddingSkinAchieve)
        checkPuddingSkinAchieve();
    else
        engine::Log::Debug("PlayerSuiteData::UnlockSuite {}: no all-outfits check is wired", suiteRefId);
}

bool PlayerSuiteData::isUnlockSuite(const std::string& suiteRefId) const {
    return std::find(unlockedSuiteList.begin(), unlockedSuiteList.end(), suiteRefId) != unlockedSuiteList.end();
}

bool PlayerSuiteData::isUnlockPuddingSkin() const {
    // An exact match, not a minimum: with the count at 8, both 7 and 9 owned outfits answer false.
    return static_cast<int>(unlockedSuiteList.size()) == Pudding_Skin_Count;
}

float PlayerSuiteData::GetSuiteBuff(int buffKind) const {
    auto loader = GameDataManager::GetInstance().GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    if (!loader) return 0;
    float sum = 0;
    for (const std::string& id : unlockedSuiteList) {
        SuiteSkinDataPtr row = loader->GetSuiteSkinData(id);
        // For example, two owned rows of the asked kind with addRate 0.5 and 0.25 give 0.75; a row
        // of another kind is passed over.
        if (row && row->buffData && row->buffData->kind == buffKind) sum += row->buffData->addRate;
    }
    return sum;
}

}  // namespace bistro
