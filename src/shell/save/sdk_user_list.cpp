/*
 * Keeps lists of user ids as JSON text in the preference store, one list per key. Nothing is held
 * in memory: the reads, saves and removals all start from getUserIDArray, which parses the stored
 * text afresh, and a change writes the whole array back. No call here flushes the store.
 */
#include "shell/save/sdk_user_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "framework/utils/common_utils.h"
#include "shell/save/player_data.h"

namespace bistro {

namespace {

engine::PrefStore& Store() { return engine::Application::Current().prefs(); }

}  // namespace

std::optional<Json> SDKUserList::getUserIDArray(const std::string& key) {
    if (!Store().Has(key)) return std::nullopt;
    // The false argument turns parse exceptions off: malformed text comes back as a discarded
    // value and ends as nullopt, like an absent key.
    Json array = Json::parse(Store().GetString(key), nullptr, false);
    if (array.is_discarded() || !array.is_array()) return std::nullopt;
    return array;
}

std::vector<std::string> SDKUserList::GetUserIds(const std::string& key) {
    std::vector<std::string> ids;
    std::optional<Json> array = getUserIDArray(key);
    if (!array) return ids;
    for (const Json& entry : *array) {
        if (entry.is_string()) {
            ids.push_back(entry.get<std::string>());
        } else {
            engine::Log::Debug("SDKUserList: an entry of \"{}\" is not a text; skipped", key);
        }
    }
    return ids;
}

void SDKUserList::saveSDKUser(const std::string& key, const std::string& userId) {
    if (userId.empty()) return;
    std::optional<Json> array = getUserIDArray(key);
    if (!array) {
        // nullopt covers both an absent key and unusable text, and only the second has something
        // to keep. The copy must be made before the SetString at the end overwrites it.
        if (Store().Has(key)) {
            const std::string backup =
                fmt::format("{}{}{}", key, PlayerData::Damaged_Key_Infix, CommonUtils::GetCurSecondTime());
            Store().SetString(backup, Store().GetString(key));
            engine::Log::Error("SDKUserList: \"{}\" held no list of accounts; it is kept under \"{}\" and a new list "
                               "starts",
                               key, backup);
        }
        array = Json::array();
    }
    // Entries are compared as JSON values, so a stored number 42 does not match the id "42", which
    // would be appended beside it.
    if (std::find(array->begin(), array->end(), Json(userId)) != array->end()) return;
    array->push_back(userId);
    Store().SetString(key, array->dump());
}

void SDKUserList::removeSDKUser(const std::string& key, const std::string& userId) {
    std::optional<Json> array = getUserIDArray(key);
    if (!array || array->empty()) {
        engine::Log::Debug("SDKUserList::removeSDKUser: \"{}\" holds no list of accounts", key);
        return;
    }
    const Json id(userId);
    // The kept entries move forward in their order: [a, b, a, c] without a becomes b, c and two
    // leftover places, which erase cuts off.
    const auto end = std::remove(array->begin(), array->end(), id);
    if (end == array->end()) {
        engine::Log::Debug("SDKUserList::removeSDKUser: the account is not listed under \"{}\"", key);
        return;
    }
    // Every copy goes: one left behind would hand the same progress to the next new account.
    array->erase(end, array->end());
    if (array->empty()) {
        Store().DeleteKey(key);
    } else {
        Store().SetString(key, array->dump());
    }
}

}  // namespace bistro
