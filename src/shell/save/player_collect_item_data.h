// Player-data kind 3: what the collection book shows. The items owned with their counts, the
// achievements reached (how often, and whether their reward was taken) and which customer types
// have been served to satisfaction. Items and achievements are written as soon as they change;
// satisfaction stays in memory until the full save writes the kind.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/utils/json.h"
#include "shell/save/ordered_dict.h"
#include "shell/save/player_data.h"

namespace bistro {

struct AchievementRecord {
    std::string refId;  // "achievement_5"
    int count = 0;      // times reached
    int state = 0;      // 0: reward not yet taken, 1: taken
};

class PlayerCollectItemData : public PlayerData {
public:
    // Item numbers below this are the collection book's secret items.
    static constexpr int Secret_Item_Number_Limit = 90;
    // A count that would reach 100 or more by adding becomes this.
    static constexpr int Max_Added_Item_Count = 99;
    // Badge groups this kind switches on.
    static constexpr const char* Red_Point_Secret = "Secret";
    static constexpr const char* Red_Point_Achievement = "Achievement";
    static constexpr const char* Red_Point_Customer = "Customer";
    // Members of the stored achievement text ("achievement_Reach_Count" + i has no "_" before i).
    static constexpr const char* Achievement_Count_Field = "count";
    static constexpr const char* Achievement_Collect_Prefix = "achievement_Collect_";
    static constexpr const char* Achievement_Reach_Count_Prefix = "achievement_Reach_Count";
    static constexpr const char* Achievement_Reach_State_Prefix = "achievement_Reach_State";

    using AchievementMap = OrderedDict<std::string, AchievementRecord>;

    // Every item ever obtained, in the order first obtained.
    std::vector<std::string> allItemList;
    // Count owned (0 after spending all).
    std::map<std::string, int> itemNum;
    // Reached achievements, in the order first reached.
    AchievementMap achievementReachList;
    // One entry per customer type, at index (type number - 1): 1 met, 0 not yet.
    std::vector<int> customerSatisfaction;

    PlayerCollectItemData() = default;

    std::string GetPlayerDataKey() const override;
    // The item, achievement and satisfaction texts.
    std::vector<std::string> GetStoredKeys() const override;
    // No items, no achievements, a satisfaction entry of 0 per customer type. Writes nothing.
    void FirstInitData() override;
    void ToWrite() override;
    // Strict: a text that is not of its form raises before anything changes.
    void ToRead() override;

    // ---- Items ----
    // A new item joins allItemList (a secret one switches on the badges "Secret" and its id); an
    // owned one grows by num, a result of 100 or more becoming 99; a new one starts at num.
    // Writes the item text.
    void AddItem(const std::string& itemRefId, int num);
    // count -= num, not below 0, and writes the item text; an item without a count is ignored.
    void reduceItem(const std::string& itemRefId, int num);
    // 0 when the item has no count.
    int GetItemNum(const std::string& itemRefId) const;
    // The item was ever obtained.
    bool IsExistItem(const std::string& itemRefId) const;
    const std::vector<std::string>& GetAllItemList() const { return allItemList; }

    // ---- Achievements ----
    // A reached achievement counts one more reach; a new one gets a record {id, 1, 0}, switches on
    // the badges "Achievement" and its id and is announced on the event bus (Achievement_Unlock
    // with an AchievementUnlockMessage). Writes the achievement text.
    void ReachOnceAchievement(const std::string& achievementRefId);
    // 0 when the achievement has no record.
    int GetAchievementReachCount(const std::string& achievementRefId) const;
    // The record, or null.
    const AchievementRecord* GetAchievementRecord(const std::string& achievementRefId) const;
    const AchievementMap& GetAchievementReachList() const { return achievementReachList; }
    // Ids of the reached achievements whose reward is not taken, in record order.
    std::vector<std::string> GetRewardList() const;
    // Marks the reward taken and writes the achievement text; nothing without a record.
    void ChangeRewardState(const std::string& achievementRefId);
    // Forgets the record (used by the save migrations) and writes the achievement text; answers
    // whether there was one.
    bool RemoveAchievement(const std::string& achievementRefId);

    // ---- Customer satisfaction (in memory; written by the full save only) ----
    // The entry of the type numbered by the id's last part ("customerType_3" reads index 2); 0 for
    // a type outside the table.
    int GetSatisfaction(const std::string& customerTypeID) const;
    // Stores min(value, 1). A type outside the table is ignored (logged).
    void SetSatisfaction(const std::string& customerTypeID, int value);
    // An entry of 0 switches on the badges "Customer" and the type id; the entry then becomes
    // min(entry + 1, 1). A type outside the table is ignored (logged).
    void AddSatisfaction(const std::string& customerTypeID);

    // The stored texts as they would be written now.
    Json ItemJson() const;
    Json AchievementJson() const;
    Json SatisfactionJson() const;

    // The number of customer types of the customer table (0 while it is not loaded).
    static int GetCustomerTypeCount();

private:
    void WriteItem() const;
    void WriteAchievement() const;
    // The satisfaction index of a customer-type id, or -1 (logged) when it names no entry.
    int SatisfactionIndex(const std::string& customerTypeID) const;
};

}  // namespace bistro
