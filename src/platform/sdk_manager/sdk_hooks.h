// What the SDK facade needs from the parts of the game above it (the application core, the player
// data, the busy overlay and the store's billing bridge). Each owner wires its hooks when it
// starts, before the facade's InitData; a hook calls through to the current object at call time
// (the player-data objects are remade at every load). A hook left empty is skipped with a debug
// line, and a hook with a result answers its default.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bistro {

struct SDKHooks {
    // ---- Application core (GameManager) ----
    std::function<void()> initPlayerData;     // InitPlayerData: build and fill the nine kinds
    std::function<void()> clearCounterData;   // ClearCounterData: fresh, empty kinds
    std::function<void()> saveAllPlayerData;  // SaveAllPlayerData: write every kind and flush
    // LoadScene(index): the core's scene change (music and caches follow). Empty: the engine's
    // plain scene load.
    std::function<void(int sceneIndex)> loadScene;
    // The account lists under raw keys: getUserIDArray (empty when the key is absent or holds no
    // array), saveSDKUser (ignores an empty or already listed id), removeSDKUser (deletes the key
    // when the list becomes empty).
    std::function<std::vector<std::string>(const std::string& key)> getUserIDArray;
    std::function<void(const std::string& key, const std::string& userId)> saveSDKUser;
    std::function<void(const std::string& key, const std::string& userId)> removeSDKUser;
    // VersionManager::SaveNewestVersion: store the newest save version and flush.
    std::function<void()> saveNewestVersion;

    // ---- Player data ----
    std::function<int()> getGoldCount;                                    // PlayerMoneyData::GetGoldCount
    std::function<void(int gold, const std::string& reason)> addGoldCount;  // PlayerMoneyData::AddGoldCount
    std::function<void()> addItemPatientCount;                            // PlayerMoneyData::AddItemPatientCount
    std::function<void(int hearts)> addEnergyNum;                         // EnergyManager::AddEnergyNum
    std::function<void(const std::string& refId)> reachOnceAchievement;   // PlayerCollectItemData

    // ---- Busy overlay (Loading) ----
    std::function<void()> showLoading;
    std::function<void()> hideLoading;

    // ---- Billing bridge (AndroidSDKMgr) ----
    struct Billing {
        // The answer to a purchase: the product id as the caller gave it, and 0 or a failure code.
        using PayCallback = std::function<void(const std::string& productId, int code)>;

        std::function<void()> initSdk;
        // Must answer every purchase exactly once, with a nonzero code when the store's answer is
        // lost or belongs to another purchase: the facade lets no new purchase start meanwhile.
        std::function<void(const std::string& productId, PayCallback done)> pay;
        // The lower-cased product ids joined by "&".
        std::function<void(const std::string& productIds)> queryProductInfo;
        // The store's prices by lower-cased product id (decimal texts), and its currency code.
        std::function<std::map<std::string, std::string>()> productsInfo;
        std::function<std::string()> currencyCode;
    } billing;
};

}  // namespace bistro
