/*
 * Holds what the player has collected: items with their counts, reached achievements with their
 * reward state, and one satisfaction value per customer type. Each part has its own stored key; a
 * change to items or achievements writes that part's whole text at once, while satisfaction
 * changes stay in memory until ToWrite. Items live in two members that must agree, allItemList for
 * the order and itemNum for the counts. A first-time gain can also set red points through
 * PlayerRedPointData, and a new achievement is announced on the game event bus.
 */
#include "shell/save/player_collect_item_data.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_json_utils.h"
#include "framework/utils/my_string_utils.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "shell/config/customer_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/save/player_red_point_data.h"

namespace bistro {

namespace {

// The number after an id's last "_", or none for an id that does not end in one.
std::optional<int> IdNumber(const std::string& id) {
    // GetLastNumber reports an id without a number by throwing. Turning that into an empty result
    // lets AddItem and SatisfactionIndex treat such an id as an ordinary case.
    try {
        return MyStringUtils::GetLastNumber(id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::string> Keys() {
    return {PlayerPrefsKeys::Player_Prefs_Key_Item, PlayerPrefsKeys::Player_Prefs_Key_Achievement,
            PlayerPrefsKeys::Player_Prefs_Key_Satisfaction};
}

}  // namespace

std::string PlayerCollectItemData::GetPlayerDataKey() const { return PlayerPrefsKeys::Player_Prefs_Key_Item; }

std::vector<std::string> PlayerCollectItemData::GetStoredKeys() const { return Keys(); }

int PlayerCollectItemData::GetCustomerTypeCount() {
    auto loader = GameDataManager::GetInstance().GetLoader<CustomerLoader>(CustomerLoader::File_Name);
    // Without the loader the count is 0, which leaves no valid satisfaction index: reads then give
    // 0 and changes are ignored.
    return loader ? static_cast<int>(loader->GetAllCustomerTypeDataDict().size()) : 0;
}

// Sets memory only; nothing is stored until a later write.
void PlayerCollectItemData::FirstInitData() {
    allItemList.clear();
    itemNum.clear();
    achievementReachList.clear();
    customerSatisfaction.assign(static_cast<std::size_t>(GetCustomerTypeCount()), 0);
}

// ---- Stored texts ----

Json PlayerCollectItemData::ItemJson() const {
    Json json = Json::object();
    // The list decides what is written: an id listed without a count is stored as 0, and a count
    // whose id is not listed would be left out.
    for (const std::string& id : allItemList) {
        auto it = itemNum.find(id);
        json[id] = it == itemNum.end() ? 0 : it->second;
    }
    return json;
}

Json PlayerCollectItemData::AchievementJson() const {
    Json json = Json::object();
    // One flat object: the number of records, then three fields per record that end in its
    // position. Two records use the endings 0 and 1 and a count of 2. The positions are counted
    // afresh at each write, so a removed achievement leaves no gap for the loop in ToRead to meet.
    json[Achievement_Count_Field] = static_cast<int>(achievementReachList.size());
    int i = 0;
    for (const auto& [id, record] : achievementReachList) {
        json[fmt::format("{}{}", Achievement_Collect_Prefix, i)] = record.refId;
        json[fmt::format("{}{}", Achievement_Reach_Count_Prefix, i)] = record.count;
        json[fmt::format("{}{}", Achievement_Reach_State_Prefix, i)] = record.state;
        ++i;
    }
    return json;
}

Json PlayerCollectItemData::SatisfactionJson() const {
    Json json = Json::array();
    for (int value : customerSatisfaction) json.push_back(value);
    return json;
}

void PlayerCollectItemData::WriteItem() const {
    CommonUtils::SavePlayerData(PlayerPrefsKeys::Player_Prefs_Key_Item, ToStoredText(ItemJson()));
}

void PlayerCollectItemData::WriteAchievement() const {
    CommonUtils::SavePlayerData(PlayerPrefsKeys::Player_Prefs_Key_Achievement, ToStoredText(AchievementJson()));
}

void PlayerCollectItemData::ToWrite() {
    WriteItem();
    WriteAchievement();
    CommonUtils::SavePlayerData(PlayerPrefsKeys::Player_Prefs_Key_Satisfaction, ToStoredText(SatisfactionJson()));
}

void PlayerCollectItemData::ToRead() {
    // Everything is parsed into these first, so that a damaged text changes nothing.
    std::vector<std::string> items;
    std::map<std::string, int> counts;
    AchievementMap achievements;

    const std::string itemKey = PlayerPrefsKeys::Player_Prefs_Key_Item;
    if (std::optional<Json> json = ReadStoredJson(itemKey)) {
        if (!json->is_object())
            throw PlayerDataTextError(itemKey,
                                      fmt::format("the text stored under \"{}\" is not a JSON object", itemKey));
        for (const auto& [id, value] : json->items()) {
            // The range passed here starts at 0 and ends at the largest int. The limit at 100
            // belongs to AddItem and is not applied on reading, so a stored 250 is within the
            // range.
            int count = InRange(JsonText::Number<int>(value, id), 0, std::numeric_limits<int>::max(), itemKey, id);
            // An id met a second time takes the later count but is not listed again, which keeps
            // allItemList free of repeats.
            if (counts.emplace(id, count).second)
                items.push_back(id);
            else
                counts[id] = count;
        }
    }

    const std::string achievementKey = PlayerPrefsKeys::Player_Prefs_Key_Achievement;
    if (std::optional<Json> json = ReadStoredJson(achievementKey)) {
        if (!json->is_object())
            throw PlayerDataTextError(achievementKey,
                                      fmt::format("the text stored under \"{}\" is not a JSON object", achievementKey));
        const int n = MyJsonUtils::readInt(*json, Achievement_Count_Field);
        // The stored count alone drives the loop, so a count of 0 or below reads no record.
        for (int i = 0; i < n; ++i) {
            AchievementRecord record;
            record.refId = MyJsonUtils::readString(*json, fmt::format("{}{}", Achievement_Collect_Prefix, i));
            record.count = MyJsonUtils::readInt(*json, fmt::format("{}{}", Achievement_Reach_Count_Prefix, i));
            record.state = MyJsonUtils::readData<int>(*json, fmt::format("{}{}", Achievement_Reach_State_Prefix, i));
            // Copied out first: Set takes its key by reference, and moving the record would empty
            // the very text that the reference points to.
            std::string id = record.refId;
            achievements.Set(id, std::move(record));
        }
    }

    // Starts with a 0 for each customer type, so a missing key or a shorter stored array leaves
    // the rest at 0: [1] stored for three types reads as 1, 0, 0.
    std::vector<int> satisfaction(static_cast<std::size_t>(GetCustomerTypeCount()), 0);
    const std::string satisfactionKey = PlayerPrefsKeys::Player_Prefs_Key_Satisfaction;
    if (std::optional<Json> json = ReadStoredJson(satisfactionKey)) {
        if (!json->is_array())
            throw PlayerDataTextError(satisfactionKey,
                                      fmt::format("the text stored under \"{}\" is not a JSON array", satisfactionKey));
        // Entries beyond the table's types are kept, so that a table that lost types loses no
        // progress that a later table may name again.
        if (json->size() > satisfaction.size()) {
            engine::Log::Debug("PlayerCollectItemData: {} satisfaction entries stored for {} customer types",
                               json->size(), satisfaction.size());
            // Five stored values for three types give five entries here; SatisfactionIndex still
            // reaches only the first three, and ToWrite stores all five again.
            satisfaction.resize(json->size(), 0);
        }
        for (std::size_t i = 0; i < json->size(); ++i)
            satisfaction[i] = JsonText::Number<int>((*json)[i], fmt::format("{}[{}]", satisfactionKey, i));
    }

    allItemList = std::move(items);
    itemNum = std::move(counts);
    achievementReachList = std::move(achievements);
    customerSatisfaction = std::move(satisfaction);
}

// ---- Items ----

void PlayerCollectItemData::AddItem(const std::string& itemRefId, int num) {
    // An id counts as new by the list, not by its count. An item used up to 0 stays listed, so
    // gaining it again sets no red point.
    if (std::find(allItemList.begin(), allItemList.end(), itemRefId) == allItemList.end()) {
        allItemList.push_back(itemRefId);
        std::optional<int> number = IdNumber(itemRefId);
        if (!number) engine::Log::Debug("PlayerCollectItemData::AddItem: \"{}\" ends in no number", itemRefId);
        // Two points are set, one for the whole group and one for the item itself. An id without a
        // number gets neither, but the item is still added and counted.
        if (number && *number < Secret_Item_Number_Limit) {
            PlayerRedPointData::SetActiveData(Red_Point_Secret);
            PlayerRedPointData::SetActiveData(itemRefId);
        }
    }
    auto it = itemNum.find(itemRefId);
    if (it != itemNum.end()) {
        it->second += num;
        // The check follows the addition: 60 + 30 stays 90, while 95 + 10 makes 105 and is
        // replaced by Max_Added_Item_Count.
        if (it->second >= 100) it->second = Max_Added_Item_Count;
    } else {
        itemNum[itemRefId] = num;
    }
    WriteItem();
}

void PlayerCollectItemData::reduceItem(const std::string& itemRefId, int num) {
    auto it = itemNum.find(itemRefId);
    if (it == itemNum.end()) return;
    // Taking 5 from 3 leaves 0, not -2. The id stays in both members, so IsExistItem still answers
    // true.
    it->second = std::max(it->second - num, 0);
    WriteItem();
}

int PlayerCollectItemData::GetItemNum(const std::string& itemRefId) const {
    auto it = itemNum.find(itemRefId);
    return it == itemNum.end() ? 0 : it->second;
}

bool PlayerCollectItemData::IsExistItem(const std::string& itemRefId) const {
    // Tells whether the item was ever gained in this data, even if its count is 0 now; GetItemNum
    // tells how many are left.
    return std::find(allItemList.begin(), allItemList.end(), itemRefId) != allItemList.end();
}

// ---- Achievements ----

void PlayerCollectItemData::ReachOnceAchievement(const std::string& achievementRefId) {
    // A repeat raises only the count. The reward state stays, so a reward already at state 1 does
    // not come back to GetRewardList, and neither red points nor a notice follow.
    if (AchievementRecord* record = achievementReachList.Find(achievementRefId)) {
        ++record->count;
        WriteAchievement();
        return;
    }
    // Starts at count 1 and state 0, the state that GetRewardList collects.
    achievementReachList.Set(achievementRefId, AchievementRecord{achievementRefId, 1, 0});
    PlayerRedPointData::SetActiveData(Red_Point_Achievement);
    PlayerRedPointData::SetActiveData(achievementRefId);
    // Stored before the notice goes out, so that a listener finds it saved.
    WriteAchievement();
    GameEventBus::GetInstance()->Send(GameMessageKind::Achievement_Unlock, AchievementUnlockMessage(achievementRefId));
}

int PlayerCollectItemData::GetAchievementReachCount(const std::string& achievementRefId) const {
    const AchievementRecord* record = GetAchievementRecord(achievementRefId);
    return record ? record->count : 0;
}

const AchievementRecord* PlayerCollectItemData::GetAchievementRecord(const std::string& achievementRefId) const {
    // The pointer looks into achievementReachList, so use it before the next achievement is added
    // or removed and before ToRead replaces the records.
    return achievementReachList.Find(achievementRefId);
}

std::vector<std::string> PlayerCollectItemData::GetRewardList() const {
    std::vector<std::string> out;
    for (const auto& [id, record] : achievementReachList)
        if (record.state == 0) out.push_back(id);
    return out;
}

void PlayerCollectItemData::ChangeRewardState(const std::string& achievementRefId) {
    AchievementRecord* record = achievementReachList.Find(achievementRefId);
    if (!record) return;
    // State 1 takes the achievement out of GetRewardList while its record and count remain.
    record->state = 1;
    WriteAchievement();
}

bool PlayerCollectItemData::RemoveAchievement(const std::string& achievementRefId) {
    // Once its record is gone, the achievement counts as new: the next ReachOnceAchievement starts
    // it at 1 again, with red points and notice.
    if (!achievementReachList.Erase(achievementRefId)) return false;
    WriteAchievement();
    return true;
}

// ---- Customer satisfaction ----

int PlayerCollectItemData::SatisfactionIndex(const std::string& customerTypeID) const {
    // Entries kept beyond the table's types belong to no type of this table.
    const int types = std::min(static_cast<int>(customerSatisfaction.size()), GetCustomerTypeCount());
    std::optional<int> number = IdNumber(customerTypeID);
    // The numbers in the ids start at 1 and the entries at 0, so an id ending in "_3" gives index
    // 2. With five entries and three types, number 4 is refused although an entry exists.
    if (!number || *number < 1 || *number > types) {
        engine::Log::Debug("PlayerCollectItemData: \"{}\" names no customer type of the {} in the table",
                           customerTypeID, types);
        return -1;
    }
    return *number - 1;
}

int PlayerCollectItemData::GetSatisfaction(const std::string& customerTypeID) const {
    int index = SatisfactionIndex(customerTypeID);
    // An id that names no type reads as 0, the same as a type not yet satisfied.
    return index < 0 ? 0 : customerSatisfaction[static_cast<std::size_t>(index)];
}

void PlayerCollectItemData::SetSatisfaction(const std::string& customerTypeID, int value) {
    int index = SatisfactionIndex(customerTypeID);
    if (index < 0) return;
    // Values above 1 are stored as 1: a value of 5 becomes 1.
    customerSatisfaction[static_cast<std::size_t>(index)] = std::min(value, 1);
}

void PlayerCollectItemData::AddSatisfaction(const std::string& customerTypeID) {
    int index = SatisfactionIndex(customerTypeID);
    if (index < 0) return;
    int& entry = customerSatisfaction[static_cast<std::size_t>(index)];
    // Red points are set only on the step away from 0, so a later call for the same type sets
    // none.
    if (entry == 0) {
        PlayerRedPointData::SetActiveData(Red_Point_Customer);
        PlayerRedPointData::SetActiveData(customerTypeID);
    }
    // The entry stops at 1: 0 becomes 1, and 1 gives min(2, 1), again 1.
    entry = std::min(entry + 1, 1);
}

}  // namespace bistro
