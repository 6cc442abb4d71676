// Player-data kind 1: the player's gold and the patience item (a consumable that adds patience to
// the customers of one level). Every gain and expense of gold goes through AddGoldCount and
// ReduceGoldCount with a reason. On SDK channel 100 the platform keeps the authoritative total on
// its server: changes go there, and gains made offline wait as pending records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/save/player_data.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

// A pending server-gold change.
struct MoneyRecord {
    int gold = 0;     // the signed change
    std::string src;  // the reason
};

// A price: a kind byte and a number. Nothing in the running game fills one.
struct MoneyData {
    uint8_t kind = 0;
    int number = 0;
};

class PlayerMoneyData : public PlayerData {
public:
    // The text of the stored record format; only its presence is read back.
    static constexpr const char* Money_Record_Version = "0.0.1";
    // The callers' message when gold is short (ReduceGoldCount itself shows none).
    static constexpr const char* Gold_Not_Enough_Text_Id = "Gold_Not_Enough";
    // Shown by ReduceGoldCount on channel 100 while offline.
    static constexpr const char* Network_No_Connet_Text_Id = "Network_No_Connet";
    // The gold achievements: reached once more by every gain while the gold is at least the amount.
    static constexpr int Gold_Achievement_5 = 1000;
    static constexpr int Gold_Achievement_6 = 2000;
    static constexpr int Gold_Achievement_7 = 5000;

    // Patience bonus while the item is in use.
    static inline float itemBuff = 0.5f;

    int goldCount = 0;
    int itemPatientCount = 0;
    bool itemEquipState = false;
    std::vector<MoneyRecord> moneyRecordList;  // oldest first

    std::string GetPlayerDataKey() const override { return PlayerPrefsKeys::Player_Prefs_Key_Money; }
    // Gold 0, no patience item; written by the first run's full save.
    void FirstInitData() override;
    void ToWrite() override;
    // An absent text changes nothing. "gold" is required; the rest is read leniently; the pending
    // records are read only when "version" is there, and a record that is not "<gold>&<reason>"
    // makes the text damaged.
    void ToRead() override;

    int GetGoldCount() const { return goldCount; }
    bool IsGoldEnough(int amount) const { return goldCount >= amount; }
    // A negative total is stored as 0 (logged).
    void SetGoldCount(int gold);
    // 0 does nothing; a negative amount is refused (logged): spending goes through ReduceGoldCount.
    // The total stops at the largest int.
    void AddGoldCount(int amount, const std::string& reason);
    // False, with nothing changed, when the gold is short or the amount negative; on channel 100
    // also when offline (with the message Network_No_Connet) or when the server refuses.
    bool ReduceGoldCount(int amount, const std::string& reason);

    float GetItemPatientBuff() const { return IsHasItemPaitent() && itemEquipState ? itemBuff : 0.0f; }
    bool IsHasItemPaitent() const { return itemPatientCount > 0; }
    int GetItemPatientCount() const { return itemPatientCount; }
    // One more item, and the item is in use; written.
    void AddItemPatientCount();
    // Only while an item is owned and in use: one fewer, out of use when none is left; written.
    void ReducetemPatientCount();
    bool IsItemEquipState() const { return itemEquipState; }
    void SetItemEquipState(bool equipped);

    // Sends the pending records to the server in order; the accepted ones go, the others wait.
    void CommintMoneyRecord();

    // "," and "&" separate the stored records, so a reason keeps neither (they become ";" and "+").
    static std::string CleanReason(const std::string& reason);

private:
    void AddLocally(int amount);
    void CheckGoldAchievements();
    static bool IsServerGold();
};

}  // namespace bistro
