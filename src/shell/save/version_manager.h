// The save version: the stored data carries the version of the game that last wrote it, and a
// newer game brings older data up to date by the named steps between the two versions, in order
// ("Upgrade_" + from + "_To_" + to, called by name; a pair without a step is passed over). A
// component on the application core's object; the core calls it while loading the player data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace bistro {

class PlayerData;
class PlayerMoneyData;
class PlayerChefData;
class PlayerCollectItemData;
class PlayerPassData;
class PlayerSuiteData;

class VersionManager : public engine::Component {
public:
    // Every save version, oldest first; the last is the newest.
    static const std::vector<std::string> versionArr;
    static constexpr const char* Step_Prefix = "Upgrade_";
    static constexpr const char* Step_Infix = "_To_";
    // The gold compensation of the step to 1_1_17.
    static constexpr int Old_Player_Compensation_Gold = 3000;

    VersionManager();

    // Where the steps find the player-data kinds, by kind byte. Empty: the application core's
    // (which CheckLoginData makes anew before it reads; a source must give fresh kinds there).
    std::function<PlayerData*(uint8_t kind)> playerDataSource;

    // The stored version (per-account key); "" when there is none (a first run).
    std::string GetPlayerVersion() const;
    std::string GetNewestVersion() const { return versionArr.back(); }
    // The stored text equals the newest exactly.
    bool IsNewestVersion() const { return GetPlayerVersion() == GetNewestVersion(); }
    // Every "." becomes "_".
    static std::string ReplaceSymbol(std::string text);
    // A version of numbers joined by "_" (or ".") that comes after the newest: a newer game's save.
    static bool IsNewerThanNewest(const std::string& version);
    // The place of a version in versionArr, or -1.
    static int GetVersionIndex(const std::string& version);
    // "Upgrade_<from>_To_<to>".
    static std::string StepName(const std::string& from, const std::string& to);
    // Stores the newest version and flushes the store.
    void SaveNewestVersion();
    // Runs the steps from the stored version to the newest, stores the newest version and saves all
    // player data, in one commit (the steps' own full saves wait for it). Nothing when the stored
    // version is the newest. A stored version this game does
    // not know (a newer game's, or a damaged text) is left as it is with the data, and logged: no
    // step runs and nothing is written. Answers whether the steps ran.
    bool CheckAndUpgrade();
    // The steps' names in the order CheckAndUpgrade would call them for a stored version (also the
    // names without a step); empty for the newest or an unknown version.
    static std::vector<std::string> GetUpgradePath(const std::string& storedVersion);
    // "1.2.6"; and the newest as it stands. Nothing calls them.
    std::string GetNewestVersionByPack() const;
    std::string GetNewestVersionByPack2() const { return GetNewestVersion(); }

    // The hand-over of data saved before the platform asked for logins: when plain keys hold a
    // save version, the platform requires a login and the logged-in account has no save of its
    // own, every kind is read from the plain keys and written under the account's keys with the old
    // version, and the plain player-data and settings keys are deleted, so that the next account to
    // log in does not get the same progress. Other accounts' data and the shared keys stay. On SDK
    // channel 100 the gold total is also sent to the server. Answers whether it moved the data.
    // Nothing in the game calls it.
    bool CheckLoginData();

    // ---- The steps ----
    void Upgrade_1_0_To_1_0_2();
    void Upgrade_1_0_2_To_1_1_0();
    void Upgrade_1_1_2_To_1_1_3();
    void Upgrade_1_1_14_To_1_1_15();
    void Upgrade_1_1_15_To_1_1_16();
    void Upgrade_1_1_16_To_1_1_17();

private:
    PlayerData* Kind(uint8_t kind) const;
    template <class T>
    T* Typed(uint8_t kind, const char* step) const;
};

}  // namespace bistro
