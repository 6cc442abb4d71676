#include "shell/save/player_data.h"

#include <exception>
#include <map>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "framework/utils/common_utils.h"

namespace bistro {

namespace {

std::vector<PlayerDataDamage>& Reports() {
    static std::vector<PlayerDataDamage> reports;
    return reports;
}

// The record and list texts as read at the load, by key, while unknown fields are kept.
struct UnknownFields {
    bool keep = false;
    std::map<std::string, Json> read;
};

UnknownFields& Unknown() {
    static UnknownFields unknown;
    return unknown;
}

// A member that names what its entry is: "id", or a name ending in "Id" ("levelRefId", "refId").
bool IsIdName(const std::string& name) { return name == "id" || (name.size() > 2 && name.ends_with("Id")); }

// Is read the text of the same list entry as written? They agree on written's id members; an entry
// without any is known by all of its plain (number, text, flag) members. An entry with neither
// matches nothing.
bool IsSameEntry(const Json& written, const Json& read) {
    bool hasId = false;
    for (const auto& [field, value] : written.items()) hasId = hasId || (IsIdName(field) && value.is_primitive());
    bool compared = false;
    for (const auto& [field, value] : written.items()) {
        if (!value.is_primitive() || (hasId && !IsIdName(field))) continue;
        auto it = read.find(field);
        if (it == read.end() || *it != value) return false;
        compared = true;
    }
    return compared;
}

// An object all of whose members, in both texts, are objects: a dictionary of entries by key.
bool IsDictionaryOfEntries(const Json& written, const Json& read) {
    auto entries = [](const Json& j) {
        for (const auto& [field, value] : j.items())
            if (!value.is_object()) return false;
        return true;
    };
    return !(written.empty() && read.empty()) && entries(written) && entries(read);
}

// Puts back into what this version writes what the text read at the load held and this version does
// not know: the missing fields of a record (record: the kind's whole record, or an entry), and,
// going down, those of every entry of its lists (found again by IsSameEntry) and dictionaries of
// entries (by key), however deep. What this version leaves out on purpose stays out: an entry it
// no longer lists, a dictionary key it dropped.
void KeepUnknown(Json& written, const Json& read, bool record) {
    if (written.is_object() && read.is_object()) {
        const bool dictionary = !record && IsDictionaryOfEntries(written, read);
        for (const auto& [field, value] : read.items()) {
            auto it = written.find(field);
            if (it != written.end())
                KeepUnknown(*it, value, dictionary);
            else if (!dictionary)
                written[field] = value;
        }
    } else if (written.is_array() && read.is_array()) {
        std::vector<bool> taken(read.size(), false);
        for (Json& entry : written) {
            if (!entry.is_object()) continue;
            for (std::size_t i = 0; i < read.size(); ++i) {
                if (taken[i] || !read[i].is_object() || !IsSameEntry(entry, read[i])) continue;
                taken[i] = true;
                KeepUnknown(entry, read[i], true);
                break;
            }
        }
    }
}

// A backup key not yet in use: two damaged loads in one second keep both texts.
std::string FreeBackupKey(const std::string& key, int64_t now) {
    std::string base = fmt::format("{}{}{}", key, PlayerData::Damaged_Key_Infix, now);
    std::string candidate = base;
    for (int n = 2; CommonUtils::HasPlayerDataKey(candidate); ++n) candidate = fmt::format("{}_{}", base, n);
    return candidate;
}

}  // namespace

std::vector<std::string> PlayerData::GetStoredKeys() const {
    std::string key = GetPlayerDataKey();
    if (key == No_Init_New_Data) return {};
    return {std::move(key)};
}

bool PlayerData::CheckInitNewData() {
    const std::string key = GetPlayerDataKey();
    if (key == No_Init_New_Data || CommonUtils::HasPlayerDataKey(key)) return false;
    FirstInitData();
    return true;
}

bool PlayerData::ReadOrRecover() {
    std::string reason;
    try {
        ToRead();
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
    }
    PlayerDataDamage damage;
    damage.key = GetPlayerDataKey();
    damage.reason = reason;
    const int64_t now = CommonUtils::GetCurSecondTime();
    for (const std::string& key : GetStoredKeys()) {
        if (!CommonUtils::HasPlayerDataKey(key)) continue;
        std::string backup = FreeBackupKey(key, now);
        CommonUtils::SavePlayerData(backup, CommonUtils::GetPlayerData(key));
        // The damaged text is safe under its backup key; leaving it in place would report it again
        // at every start for kinds that write nothing until they have something (the user record).
        CommonUtils::DeletePlayerDataKey(key);
        damage.backupKeys.push_back(std::move(backup));
    }
    engine::Log::Error("PlayerData: the stored data of \"{}\" cannot be read ({}); it is kept under {} and this part "
                       "of the progress starts afresh",
                       damage.key, reason, fmt::join(damage.backupKeys, ", "));
    FirstInitData();
    ToWrite();
    Reports().push_back(std::move(damage));
    return false;
}

const std::vector<PlayerDataDamage>& PlayerData::GetDamageReports() { return Reports(); }

void PlayerData::ReportDamage(PlayerDataDamage damage) { Reports().push_back(std::move(damage)); }

int PlayerData::InRange(int value, int lowest, int highest, const std::string& key, const std::string& field) {
    if (value >= lowest && value <= highest) return value;
    throw PlayerDataTextError(field, fmt::format("\"{}\" of \"{}\" holds {}, outside {} to {}", field, key, value,
                                                 lowest, highest));
}

std::vector<PlayerDataDamage> PlayerData::TakeDamageReports() { return std::exchange(Reports(), {}); }

std::optional<Json> PlayerData::ReadStoredJson(const std::string& key) {
    if (!CommonUtils::HasPlayerDataKey(key)) return std::nullopt;
    const std::string text = CommonUtils::GetPlayerData(key);
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        throw PlayerDataTextError(key, fmt::format("the text stored under \"{}\" is not JSON", key));
    }
    if (Unknown().keep && (json.is_object() || json.is_array())) Unknown().read[key] = json;
    return json;
}

void PlayerData::SaveStoredRecord(const std::string& key, Json record) {
    UnknownFields& unknown = Unknown();
    if (unknown.keep) {
        auto it = unknown.read.find(key);
        if (it != unknown.read.end()) KeepUnknown(record, it->second, true);
    }
    CommonUtils::SavePlayerData(key, ToStoredText(record));
}

void PlayerData::KeepUnknownFields(bool keep) {
    Unknown().keep = keep;
    Unknown().read.clear();
}

bool PlayerData::IsKeepingUnknownFields() { return Unknown().keep; }

}  // namespace bistro
