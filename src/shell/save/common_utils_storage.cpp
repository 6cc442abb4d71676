// The storage functions of CommonUtils: every save key takes its per-account form here.
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "framework/utils/common_utils.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"

namespace bistro {

namespace {

engine::PrefStore& Store() { return engine::Application::Current().prefs(); }

}  // namespace

std::string CommonUtils::CheckNewKey(const std::string& key) {
    if (isReadUnLoginData) return key;
    // Without a facade its first state holds: a login is needed and nobody is logged in yet.
    const ZappzSDKManager* facade = ZappzSDKManager::instance.get();
    if (facade && !facade->isNeedLogin) return key;
    std::string userId = facade ? facade->userId : std::string();
    if (!userId.empty() && !ZappzSDKManager::IsPlainUserId(userId)) {
        // Such an id could reach another key or another account's data; it never goes into a key.
        engine::Log::Warning("CommonUtils::CheckNewKey: the user id ({} characters) is not a plain id; \"{}\" is "
                             "used without an account",
                             userId.size(), key);
        userId.clear();
    }
    return key + "_" + userId;
}

void CommonUtils::SavePlayerData(const std::string& key, const std::string& value) {
    Store().SetString(CheckNewKey(key), value);
}

std::string CommonUtils::GetPlayerData(const std::string& key) { return Store().GetString(CheckNewKey(key)); }

void CommonUtils::SavePlayerDataInt(const std::string& key, int value) { Store().SetInt(CheckNewKey(key), value); }

int CommonUtils::GetPlayerDataInt(const std::string& key) { return Store().GetInt(CheckNewKey(key)); }

bool CommonUtils::HasPlayerDataKey(const std::string& key) { return Store().Has(CheckNewKey(key)); }

void CommonUtils::DeletePlayerDataKey(const std::string& key) { Store().DeleteKey(CheckNewKey(key)); }

}  // namespace bistro
