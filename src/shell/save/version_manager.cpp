/*
 * Brings stored player data up to the newest save version and, on a separate path, moves data
 * saved without a login to the logged-in account. CheckAndUpgrade turns the stored version into a
 * chain of step names and calls those the constructor has published. The steps fetch the
 * player-data kinds through Typed and change them; a kind that is missing costs only the part that
 * needs it. Data and version must reach the store together, because some steps give rewards that a
 * second run would give again. CheckLoginData keeps the old version with the data it moves, so the
 * upgrade can still follow.
 */
#include "shell/save/version_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "framework/utils/common_utils.h"
#include "levelplay/results/game_over_utils.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_data_hooks.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/save/player_suite_data.h"

namespace bistro {

namespace {

engine::PrefStore& Store() { return engine::Application::Current().prefs(); }

// Settings that follow an account; moved with its progress by the hand-over.
const std::vector<std::string> kAccountSettingKeys = {
    PlayerPrefsKeys::Player_Prefs_Key_Language, PlayerPrefsKeys::Player_Prefs_Key_Music,
    PlayerPrefsKeys::Player_Prefs_Key_SFX, PlayerPrefsKeys::Player_Prefs_Key_Gold_Ads,
    PlayerPrefsKeys::Player_Prefs_Key_UserPrivacy, PlayerPrefsKeys::Player_Prefs_Key_RateTip};

}  // namespace

// The order carries meaning: the path is built from neighbouring entries and the last one is the
// newest. A new version goes at the end. An entry put between "1_1_2" and "1_1_3" would change the
// names built there, and Upgrade_1_1_2_To_1_1_3 would no longer be called.
const std::vector<std::string> VersionManager::versionArr = {
    "1_0",    "1_0_2",  "1_1_0",  "1_1_2",  "1_1_3",  "1_1_4",  "1_1_5",  "1_1_6",  "1_1_7",  "1_1_8",
    "1_1_9",  "1_1_10", "1_1_11", "1_1_12", "1_1_13", "1_1_14", "1_1_15", "1_1_16", "1_1_17", "1_1_18",
    "1_1_19", "1_2_0",  "1_2_1",  "1_2_2",  "1_2_3",  "1_2_4",  "1_2_5",  "1_2_6"};

// CheckAndUpgrade passes over a name that HasMethod does not know, so a new step needs its own
// Publish call here, with exactly the name StepName builds for its two versions.
VersionManager::VersionManager() {
    // Published at once: the steps are called by name.
    Publish("Upgrade_1_0_To_1_0_2", std::function<void()>([this] { Upgrade_1_0_To_1_0_2(); }));
    Publish("Upgrade_1_0_2_To_1_1_0", std::function<void()>([this] { Upgrade_1_0_2_To_1_1_0(); }));
    Publish("Upgrade_1_1_2_To_1_1_3", std::function<void()>([this] { Upgrade_1_1_2_To_1_1_3(); }));
    Publish("Upgrade_1_1_14_To_1_1_15", std::function<void()>([this] { Upgrade_1_1_14_To_1_1_15(); }));
    Publish("Upgrade_1_1_15_To_1_1_16", std::function<void()>([this] { Upgrade_1_1_15_To_1_1_16(); }));
    Publish("Upgrade_1_1_16_To_1_1_17", std::function<void()>([this] { Upgrade_1_1_16_To_1_1_17(); }));
}

std::string VersionManager::GetPlayerVersion() const {
    return CommonUtils::GetPlayerData(PlayerPrefsKeys::Player_Prefs_Key_Version);
}

std::string VersionManager::ReplaceSymbol(std::string text) {
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

bool VersionManager::IsNewerThanNewest(const std::string& version) {
    // Splits the text into its numbers. One bad piece makes the whole answer empty, which the
    // caller takes as "not a version".
    auto numbers = [](const std::string& text) {
        std::vector<long> out;
        std::size_t start = 0;
        const std::string plain = ReplaceSymbol(text);
        // With <= the place just after the last separator is looked at too, so "" and "1_2_" yield
        // an empty piece and are refused. After a normal last piece, start is size + 1 and the
        // loop ends.
        while (start <= plain.size()) {
            const std::size_t end = std::min(plain.find('_', start), plain.size());
            const std::string piece = plain.substr(start, end - start);
            // Nine digits are at most 999999999, which fits even a 32-bit long, so stol cannot
            // throw out of range.
            if (piece.empty() || piece.size() > 9 || piece.find_first_not_of("0123456789") != std::string::npos) return std::vector<long>{};
            out.push_back(std::stol(piece));
            start = end + 1;
        }
        return out;
    };
    const std::vector<long> stored = numbers(version);
    // Vectors compare number by number from the left: 1_2_10 is newer than 1_2_6 because 10 > 6,
    // where a text comparison would say the opposite. When all shared numbers are equal, the
    // longer one is newer, as 1_2_6_1 is.
    return !stored.empty() && stored > numbers(versionArr.back());
}

// Expects the form with "_", so callers pass the text through ReplaceSymbol first. "1_0" gives 0
// and "1_2_6" gives 27.
int VersionManager::GetVersionIndex(const std::string& version) {
    auto it = std::find(versionArr.begin(), versionArr.end(), version);
    return it == versionArr.end() ? -1 : static_cast<int>(it - versionArr.begin());
}

std::string VersionManager::StepName(const std::string& from, const std::string& to) {
    return std::string(Step_Prefix) + from + Step_Infix + to;
}

std::string VersionManager::GetNewestVersionByPack() const {
    std::string text = GetNewestVersion();
    std::replace(text.begin(), text.end(), '_', '.');
    return text;
}

// A failed flush is only logged, and the caller is not told.
void VersionManager::SaveNewestVersion() {
    CommonUtils::SavePlayerData(PlayerPrefsKeys::Player_Prefs_Key_Version, GetNewestVersion());
    if (!Store().Flush()) engine::Log::Warning("VersionManager::SaveNewestVersion: the store could not be flushed now");
}

std::vector<std::string> VersionManager::GetUpgradePath(const std::string& storedVersion) {
    std::vector<std::string> path;
    if (storedVersion == versionArr.back()) return path;
    std::string from = ReplaceSymbol(storedVersion);
    const int index = GetVersionIndex(from);
    if (index < 0) return path;
    // Links each version to the next without leaving any out. A stored "1.2.4" becomes "1_2_4" at
    // index 25 and gives Upgrade_1_2_4_To_1_2_5 and Upgrade_1_2_5_To_1_2_6. Neither is published,
    // so such a save only gets the new version number.
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < versionArr.size(); ++i) {
        path.push_back(StepName(from, versionArr[i]));
        from = versionArr[i];
    }
    return path;
}

bool VersionManager::CheckAndUpgrade() {
    const std::string stored = GetPlayerVersion();
    // Compares the raw text. A stored "1.2.6" is therefore not equal to "1_2_6": it goes on with
    // an empty path, is stored again with "_" and the answer is true.
    if (stored == GetNewestVersion()) return false;
    if (GetVersionIndex(ReplaceSymbol(stored)) < 0) {
        // Replaying every step on data of unknown shape would give the compensations again and
        // could undo a newer game's progress; the data and its version stay as they are.
        if (IsNewerThanNewest(stored))
            engine::Log::Warning("VersionManager: the save comes from the newer version \"{}\" (this game's newest is "
                                 "{}); it is played as it is and keeps its version",
                                 stored, GetNewestVersion());
        else
            engine::Log::Error("VersionManager: the stored save version \"{}\" is not one this game knows (newest {}); "
                               "the data is kept as it is and not migrated",
                               stored, GetNewestVersion());
        return false;
    }
    {
        // Nothing is committed while the steps run: a crash halfway must not leave some steps
        // stored under the old version, to be given a second time at the next start.
        PlayerDataHooks::FullSaveHold hold;
        for (const std::string& step : GetUpgradePath(stored)) {
            if (!HasMethod(step)) continue;
            engine::Log::Debug("VersionManager: {}", step);
            // The steps take no argument; the monostate fills the parameter that CallMethod asks
            // for.
            CallMethod(step, std::monostate{});
        }
    }
    // The newest version joins the kinds in the full save's one commit.
    CommonUtils::SavePlayerData(PlayerPrefsKeys::Player_Prefs_Key_Version, GetNewestVersion());
    // The hold ended with the block above, so this save is the one that commits what the steps
    // changed. Inside the block it would be held back as theirs are.
    PlayerDataHooks::SaveAllPlayerData();
    SaveNewestVersion();
    return true;
}

PlayerData* VersionManager::Kind(uint8_t kind) const {
    // A source that is set has the last word: when it answers null, the core is not asked instead.
    if (playerDataSource) return playerDataSource(kind);
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerData(kind) : nullptr;
}

// The cast gives null for an absent kind and for one of another class alike, and both are logged
// as missing. The step argument only names the caller in that log line, hence the __func__ at the
// calls. Callers must test the result.
template <class T>
T* VersionManager::Typed(uint8_t kind, const char* step) const {
    T* data = dynamic_cast<T*>(Kind(kind));
    if (!data) engine::Log::Error("VersionManager::{}: the player-data kind {} is missing; its part is skipped", step, kind);
    return data;
}

void VersionManager::Upgrade_1_0_To_1_0_2() {
    if (auto* pass = Typed<PlayerPassData>(PlayerPrefsKeys::Player_Pass_Data_Kind, __func__)) {
        GameOverUtils::CheckSeasonUnlock(*pass, LevelType::Basic);
    }
}

// The chef part stands between the two pass parts and does not depend on them, so a missing pass
// kind ends the step only after the food is unlocked.
void VersionManager::Upgrade_1_0_2_To_1_1_0() {
    auto* pass = Typed<PlayerPassData>(PlayerPrefsKeys::Player_Pass_Data_Kind, __func__);
    if (pass) pass->AddPassLevelRefId(PlayerPassData::Activity_1_1);
    if (auto* chef = Typed<PlayerChefData>(PlayerPrefsKeys::Player_Chef_Data_Kind, __func__)) chef->UnlockActivityFood();
    if (!pass) return;
    // Challenge levels count one star: the first aim of their table stands for every aim finished.
    for (auto& [refId, info] : pass->openPassLevelDict) {
        const PassLevelDataPtr& level = info->passLevelData;
        if (!level || !level->aimTipData || !level->aimTipData->IsChallengeAim()) continue;
        // A level with no finished aim must stay that way: adding the first aim here would count
        // it as finished.
        if (info->finishAimTypeList.empty()) continue;
        // The whole list is replaced, so a challenge level with three finished aims keeps one
        // entry, even if the first aim was not among the three.
        info->finishAimTypeList.clear();
        info->AddFinishAimType(level->aimTipData->GetFirstAimType());
    }
    pass->ToWrite();
}

// The same check as in the step to 1_0_2. A save from 1_0 goes through both, so CheckSeasonUnlock
// must bear being run twice on the same data.
void VersionManager::Upgrade_1_1_2_To_1_1_3() {
    if (auto* pass = Typed<PlayerPassData>(PlayerPrefsKeys::Player_Pass_Data_Kind, __func__)) {
        GameOverUtils::CheckSeasonUnlock(*pass, LevelType::Basic);
    }
}

// Takes four achievements back and grants them again from what the save shows now: played levels
// and the gold total. achievement_8 is only granted here, not taken back first.
void VersionManager::Upgrade_1_1_14_To_1_1_15() {
    auto* collect = Typed<PlayerCollectItemData>(PlayerPrefsKeys::Player_CollectItem_Data_Kind, __func__);
    if (!collect) return;
    // The removal has to come before the grants, or it would take away what they have just given.
    for (const char* id : {"achievement_4", "achievement_5", "achievement_6", "achievement_7"}) {
        collect->RemoveAchievement(id);
    }
    if (auto* pass = Typed<PlayerPassData>(PlayerPrefsKeys::Player_Pass_Data_Kind, __func__)) {
        if (pass->IsPlayedPass("pass_4_15")) collect->ReachOnceAchievement("achievement_4");
        if (pass->IsPlayedPass("activity_1_15")) collect->ReachOnceAchievement("achievement_8");
    }
    if (auto* money = Typed<PlayerMoneyData>(PlayerPrefsKeys::Player_Money_Data_Kind, __func__)) {
        const int gold = money->GetGoldCount();
        // Three separate tests and no else, so one large total can earn several of these
        // achievements at once.
        if (gold >= PlayerMoneyData::Gold_Achievement_5) collect->ReachOnceAchievement("achievement_5");
        if (gold >= PlayerMoneyData::Gold_Achievement_6) collect->ReachOnceAchievement("achievement_6");
        if (gold >= PlayerMoneyData::Gold_Achievement_7) collect->ReachOnceAchievement("achievement_7");
    }
    collect->ToWrite();
}

void VersionManager::Upgrade_1_1_15_To_1_1_16() {
    auto* suite = Typed<PlayerSuiteData>(PlayerPrefsKeys::Player_Suite_Data_Kind, __func__);
    auto* collect = Typed<PlayerCollectItemData>(PlayerPrefsKeys::Player_CollectItem_Data_Kind, __func__);
    // This grant needs both kinds; the season and food parts below run even when one of them is
    // missing.
    if (suite && collect && suite->isUnlockPuddingSkin()) collect->ReachOnceAchievement("achievement_31");
    if (auto* pass = Typed<PlayerPassData>(PlayerPrefsKeys::Player_Pass_Data_Kind, __func__)) {
        GameOverUtils::CheckSeasonUnlock(*pass, LevelType::Activity);
    }
    if (auto* chef = Typed<PlayerChefData>(PlayerPrefsKeys::Player_Chef_Data_Kind, __func__)) {
        chef->UnlockScenndActivityFood();
    }
}

void VersionManager::Upgrade_1_1_16_To_1_1_17() {
    if (auto* money = Typed<PlayerMoneyData>(PlayerPrefsKeys::Player_Money_Data_Kind, __func__)) {
        // This adds to the total and does not check for an earlier payment: a second run would
        // make 6000 out of 3000. Only the stored version keeps the step from running again.
        money->AddGoldCount(Old_Player_Compensation_Gold, "Quellin老玩家补偿");
    }
    if (auto* chef = Typed<PlayerChefData>(PlayerPrefsKeys::Player_Chef_Data_Kind, __func__)) {
        chef->UnlockChef("chef_12", 0);
        chef->UnlockChef("chef_13", 0);
    }
    if (auto* suite = Typed<PlayerSuiteData>(PlayerPrefsKeys::Player_Suite_Data_Kind, __func__)) {
        suite->UnlockSuite("skinSuite_3");
        suite->UnlockSuite("skinSuite_8");
    }
}

bool VersionManager::CheckLoginData() {
    const std::string versionKey = PlayerPrefsKeys::Player_Prefs_Key_Version;
    ZappzSDKManager* facade = ZappzSDKManager::instance.get();
    // The plain version key is the sign that data from before logins exists. It is deleted at the
    // end, so a later call stops here.
    if (!Store().Has(versionKey) || !facade || !facade->isNeedLogin) return false;
    if (!ZappzSDKManager::IsPlainUserId(facade->userId)) {
        // Without an account the data would only move to the keys of "nobody logged in yet".
        engine::Log::Debug("VersionManager::CheckLoginData: nobody is logged in; nothing moved");
        return false;
    }
    if (CommonUtils::HasPlayerDataKey(versionKey)) {
        // The account has progress of its own, which must not be overwritten.
        engine::Log::Warning("VersionManager::CheckLoginData: the account has its own save; the data saved before "
                             "logins stays where it is");
        return false;
    }
    // The kinds are read afresh: the core's may hold the account's own (empty) load.
    if (!playerDataSource) {
        if (GameManager* core = GameManager::instance.get()) core->ClearCounterData();
    }
    std::vector<PlayerData*> kinds;
    // Kind bytes start at 1 and the count is itself a valid kind, hence the <=. Missing kinds are
    // left out and the others still move.
    for (int kind = 1; kind <= PlayerPrefsKeys::Player_Data_Kind_Count; ++kind) {
        if (PlayerData* data = Kind(static_cast<uint8_t>(kind))) kinds.push_back(data);
    }
    std::vector<std::string> plainKeys;
    // While this flag is set, reads go to the plain keys in place of the account's. It must be off
    // again before the first SavePlayerData below, which is meant for the account's keys.
    CommonUtils::isReadUnLoginData = true;
    const std::string oldVersion = CommonUtils::GetPlayerData(versionKey);
    for (PlayerData* data : kinds) {
        data->ReadOrRecover();
        // The key names are gathered along with the read, because the deletion below needs the
        // plain names and not the account's.
        for (std::string& key : data->GetStoredKeys()) plainKeys.push_back(std::move(key));
    }
    CommonUtils::isReadUnLoginData = false;

    // The old version goes with the data, not the newest one, so that CheckAndUpgrade still runs
    // the steps this progress has not had.
    CommonUtils::SavePlayerData(versionKey, oldVersion);
    for (const std::string& key : kAccountSettingKeys) {
        // A setting the account already has wins over the plain one, which is deleted below all
        // the same.
        if (!Store().Has(key) || CommonUtils::HasPlayerDataKey(key)) continue;
        const std::string accountKey = CommonUtils::CheckNewKey(key);
        // The privacy setting is stored as text and the other listed ones as integers, so each is
        // copied with its own type. A new text setting in the list needs a branch like this.
        if (key == PlayerPrefsKeys::Player_Prefs_Key_UserPrivacy) {
            Store().SetString(accountKey, Store().GetString(key));
        } else {
            Store().SetInt(accountKey, Store().GetInt(key));
        }
    }
    // The plain keys go in the same commit as the account's copy, so the progress moves once.
    for (const std::string& key : plainKeys) Store().DeleteKey(key);
    for (const std::string& key : kAccountSettingKeys) Store().DeleteKey(key);
    Store().DeleteKey(versionKey);
    // Writes the kinds, still in memory from the plain read, under the account's keys. Until this
    // point their progress has only been read, and the plain copies are already marked for
    // deletion.
    PlayerDataHooks::SaveAllPlayerData();
    if (facade->curSDKChannel == SDKChannel::YiJie_Pelnor) {
        if (auto* money = Typed<PlayerMoneyData>(PlayerPrefsKeys::Player_Money_Data_Kind, __func__)) {
            facade->ModifyGold(money->GetGoldCount(), "无账号升级_V" + oldVersion);
        }
    }
    engine::Log::Warning("VersionManager::CheckLoginData: the data of version {} saved before logins now belongs to the "
                         "logged-in account",
                         oldVersion);
    return true;
}

}  // namespace bistro
