// The stored lists of platform accounts seen on this device: a JSON array of user-id texts under a
// raw key (shared by every account), used by the SDK facade when a platform account takes over the
// progress of an older one. The application core offers these as its own operations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/utils/json.h"

namespace bistro {

class SDKUserList {
public:
    SDKUserList() = delete;

    // The stored array, or none when the key is absent or its text is not a JSON array.
    static std::optional<Json> getUserIDArray(const std::string& key);
    // The listed ids in order (non-text entries skipped); empty when there is no array.
    static std::vector<std::string> GetUserIds(const std::string& key);
    // Appends a non-empty id that is not listed yet and stores the array; otherwise nothing. A text
    // under the key that is not a JSON array is kept under "<key>_Damaged_<seconds>" and a new list
    // is started, so the account is remembered and nothing is lost.
    static void saveSDKUser(const std::string& key, const std::string& userId);
    // Removes the id (every time it is listed) and stores the array, or deletes the key when the
    // list becomes empty; an id not listed, or no list, only writes a debug line.
    static void removeSDKUser(const std::string& key, const std::string& userId);
};

}  // namespace bistro
