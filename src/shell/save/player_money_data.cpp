/*
 * Changes, stores and restores the player's gold and patience items. Off the server channel a
 * change is plain arithmetic on goldCount, followed by a write. On it, each change is sent through
 * the SDK facade, and the total in the answer replaces the local one. A gain that cannot be
 * delivered is counted locally and queued in moneyRecordList, to be sent ahead of the next online
 * gain. An expense is never queued: it is settled at once or refused.
 */
#include "shell/save/player_money_data.h"

#include <limits>

#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_json_utils.h"
#include "platform/sdk/sdk_utils.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/save/player_data_hooks.h"

namespace bistro {

namespace {

constexpr const char* kKey = PlayerPrefsKeys::Player_Prefs_Key_Money;

// Accepts only text that is a whole decimal int: "-20" gives -20, while "", "12x" and a number too
// large for int give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// The server's answer "<code>_<total>".
struct GoldAnswer {
    std::string code;
    std::optional<int> total;  // none when the answer has no usable second part
};

// "1_250" gives code "1" and total 250. "1" alone is all code with no total, and an empty answer
// gives an empty code.
GoldAnswer Split(const std::string& answer) {
    GoldAnswer out;
    const std::size_t cut = answer.find('_');
    out.code = answer.substr(0, cut);
    if (cut != std::string::npos) {
        std::string_view rest(answer);
        rest.remove_prefix(cut + 1);
        // Stops at a second underscore, so "1_250_7" still yields 250.
        rest = rest.substr(0, rest.find('_'));
        out.total = ParseInt(rest);
    }
    return out;
}

GoldAnswer ModifyGold(int change, const std::string& reason) {
    ZappzSDKManager* facade = ZappzSDKManager::instance.get();
    // Without a facade the empty answer matches neither "1" nor "0", so a gain is queued, an
    // expense refused and a pending record kept.
    return Split(facade ? facade->ModifyGold(change, reason) : std::string());
}

int ClampedSum(int a, int b) {
    // The sum is formed in long long because int overflow is undefined: 2147483640 + 10 becomes
    // 2147483647 instead of wrapping.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace

bool PlayerMoneyData::IsServerGold() {
    const ZappzSDKManager* facade = ZappzSDKManager::instance.get();
    return facade && facade->curSDKChannel == SDKChannel::YiJie_Pelnor;
}

// "a,b&c" becomes "a;b+c". Without this the stored record would be cut at the comma when read
// back.
std::string PlayerMoneyData::CleanReason(const std::string& reason) {
    std::string out = reason;
    for (char& c : out) {
        if (c == ',') c = ';';
        if (c == '&') c = '+';
    }
    return out;
}

void PlayerMoneyData::FirstInitData() {
    goldCount = 0;
    itemPatientCount = 0;
    itemEquipState = false;
    moneyRecordList.clear();
}

void PlayerMoneyData::ToWrite() {
    Json json = Json::object();
    json["gold"] = goldCount;
    json["itemPatientBuff"] = itemPatientCount;
    json["itemEquipState"] = itemEquipState ? 1 : 0;
    // ToRead parses "content" only when this member exists, so it has to be written along with the
    // records.
    json["version"] = Money_Record_Version;
    std::string content;
    for (const MoneyRecord& record : moneyRecordList) {
        if (!content.empty()) content += ',';
        // Records {5, x} and {-7, y} become "5&x,-7&y", the form ToRead takes apart.
        content += fmt::format("{}&{}", record.gold, record.src);
    }
    json["content"] = content;
    SaveStoredRecord(kKey, json);
}

void PlayerMoneyData::ToRead() {
    std::optional<Json> stored = ReadStoredJson(kKey);
    if (!stored) return;
    const Json& json = *stored;
    // Everything is parsed into locals and assigned at the end, so damaged text throws with the
    // current state untouched.
    constexpr int most = std::numeric_limits<int>::max();
    const int gold = InRange(MyJsonUtils::readInt(json, "gold"), 0, most, kKey, "gold");
    const int items = InRange(MyJsonUtils::readData<int>(json, "itemPatientBuff"), 0, most, kKey, "itemPatientBuff");
    const bool equipped = MyJsonUtils::readData<int>(json, "itemEquipState") == 1;
    std::vector<MoneyRecord> records;
    if (MyJsonUtils::isContainsKey(json, "version")) {
        const std::string content = MyJsonUtils::readData<std::string>(json, "content");
        std::string_view rest(content);
        // Takes one entry per pass up to the next comma. "5&x,7&y" gives "5&x", then "7&y"; the
        // last entry leaves rest empty, which ends the loop.
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view entry = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            const std::size_t amp = entry.find('&');
            std::optional<int> change = amp == std::string_view::npos ? std::nullopt : ParseInt(entry.substr(0, amp));
            if (!change) {
                throw PlayerDataTextError(
                    "content", fmt::format("a pending gold record of \"{}\" is not <gold>&<reason>: \"{}\"", kKey, entry));
            }
            // Only the first "&" divides an entry; what follows it is the reason, which may be
            // empty.
            records.push_back({*change, std::string(entry.substr(amp + 1))});
        }
    }
    goldCount = gold;
    itemPatientCount = items;
    itemEquipState = equipped;
    moneyRecordList = std::move(records);
}

void PlayerMoneyData::SetGoldCount(int gold) {
    if (gold < 0) {
        engine::Log::Error("PlayerMoneyData::SetGoldCount: a total of {} is stored as 0", gold);
        gold = 0;
    }
    goldCount = gold;
    ToWrite();
}

void PlayerMoneyData::AddLocally(int amount) {
    const int before = goldCount;
    goldCount = ClampedSum(goldCount, amount);
    CheckGoldAchievements();
    ToWrite();
    engine::Log::Debug("PlayerMoneyData: gold {} -> {}", before, goldCount);
}

void PlayerMoneyData::CheckGoldAchievements() {
    // The thresholds rise, so the first one missed ends the check: 2500 gold reaches the first two
    // and not the third.
    if (goldCount < Gold_Achievement_5) return;
    PlayerDataHooks::ReachOnceAchievement("achievement_5");
    if (goldCount < Gold_Achievement_6) return;
    PlayerDataHooks::ReachOnceAchievement("achievement_6");
    if (goldCount < Gold_Achievement_7) return;
    PlayerDataHooks::ReachOnceAchievement("achievement_7");
}

void PlayerMoneyData::AddGoldCount(int amount, const std::string& reason) {
    if (amount == 0) return;
    if (amount < 0) {
        engine::Log::Error("PlayerMoneyData::AddGoldCount: {} ({}) is no gain; refused", amount, reason);
        return;
    }
    if (!IsServerGold()) {
        AddLocally(amount);
        return;
    }
    // Cleaned once, so the server and a queued record get the same reason.
    const std::string src = CleanReason(reason);
    if (SDKUtils::IsCanConnet()) {
        // Older pending gains go first, so the server receives the changes in the order they were
        // earned.
        CommintMoneyRecord();
        const GoldAnswer answer = ModifyGold(amount, src);
        if (answer.code == "1") {
            if (answer.total) {
                goldCount = *answer.total;
                CheckGoldAchievements();
                ToWrite();
            } else {
                // The server took the change but gave no total: count it here, and do not queue it
                // again, which would add it twice.
                engine::Log::Warning("PlayerMoneyData::AddGoldCount: the server accepted {} without a total", amount);
                AddLocally(amount);
            }
            return;
        }
    }
    // Reached when offline or when the server did not answer "1". The record is queued before
    // AddLocally because that call writes, storing the new total and the pending record together.
    moneyRecordList.push_back({amount, src});
    AddLocally(amount);
}

bool PlayerMoneyData::ReduceGoldCount(int amount, const std::string& reason) {
    if (amount < 0) {
        engine::Log::Error("PlayerMoneyData::ReduceGoldCount: {} ({}) is no expense; refused", amount, reason);
        return false;
    }
    // Also guarantees that the local subtractions below cannot take the total under 0.
    if (goldCount < amount) return false;
    if (!IsServerGold()) {
        goldCount -= amount;
    } else {
        if (!SDKUtils::IsCanConnet()) {
            if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow(Network_No_Connet_Text_Id);
            return false;
        }
        const GoldAnswer answer = ModifyGold(-amount, CleanReason(reason));
        // "0" is a refusal even if a total follows it, so it is tested before the total is used.
        if (answer.code == "0") return false;
        if (answer.total) {
            goldCount = *answer.total;
        } else if (answer.code == "1") {
            // Accepted without a total, so the expense is taken off the local count.
            goldCount -= amount;
        } else {
            engine::Log::Warning("PlayerMoneyData::ReduceGoldCount: the server's answer to {} has no total; refused",
                                 amount);
            return false;
        }
    }
    engine::Log::Debug("PlayerMoneyData: gold spent {} ({}), left {}", amount, reason, goldCount);
    ToWrite();
    return true;
}

void PlayerMoneyData::AddItemPatientCount() {
    itemPatientCount = ClampedSum(itemPatientCount, 1);
    itemEquipState = true;
    ToWrite();
}

void PlayerMoneyData::ReducetemPatientCount() {
    // GetItemPatientBuff uses the same two conditions, so an item is used up only when its bonus
    // was in force.
    if (!IsHasItemPaitent() || !itemEquipState) return;
    --itemPatientCount;
    if (itemPatientCount == 0) itemEquipState = false;
    ToWrite();
}

void PlayerMoneyData::SetItemEquipState(bool equipped) {
    itemEquipState = equipped;
    ToWrite();
}

void PlayerMoneyData::CommintMoneyRecord() {
    if (moneyRecordList.empty()) return;
    const std::size_t waiting = moneyRecordList.size();
    // Records not accepted are collected in their old order, and one failure does not stop the
    // later ones from being sent.
    std::vector<MoneyRecord> left;
    for (const MoneyRecord& record : moneyRecordList) {
        const GoldAnswer answer = ModifyGold(record.gold, record.src);
        if (answer.code == "1") {
            // Without a total goldCount can stay as it is: the gain was already added locally when
            // the record was queued.
            if (answer.total) goldCount = *answer.total;
        } else {
            left.push_back(record);
        }
    }
    engine::Log::Debug("PlayerMoneyData::CommintMoneyRecord: {} waiting, {} sent, {} left", waiting,
                       waiting - left.size(), left.size());
    moneyRecordList = std::move(left);
    // Stored straight after sending, so that accepted records are not loaded again and sent twice.
    ToWrite();
}

}  // namespace bistro
