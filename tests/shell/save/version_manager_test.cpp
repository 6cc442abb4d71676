// Save versions and migrations: every stored version from "1_0" to "1_2_6" is brought to the
// newest by its named steps (a table over all 28), the steps' order and their single effects, the
// versions this game does not know, and the hand-over of data saved before logins existed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "save_fixture.h"
#include "shell/config/generation_data_manager.h"
#include "shell/save/sdk_user_list.h"
#include "shell/save/version_manager.h"

namespace {

using bistro::Json;
using bistro::LevelType;
using bistro::PlayerPrefsKeys;
using bistro::VersionManager;

// The amount matters to the expectations below: 2500 earns achievements 5 and 6 in the recount but
// not 7, while 2500 + 3000 = 5500 earns 7 as well.
constexpr int kSaveGold = 2500;

// Puts a VersionManager on top of the save fixture and offers old saves, a full load and step
// spies to the tests. An old save is stored first, then loaded, and only then migrated, because
// the steps work on the loaded kinds and not on the stored text.
class VersionTest : public save_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        vm = Make("GameManager")->AddComponent<VersionManager>();
        // The kind is looked up at each call instead of being handed over as a pointer, so the
        // manager still finds the right objects after Remake has replaced them.
        vm->playerDataSource = [this](uint8_t kind) { return kinds.Get(kind); };
        // The hub's all-outfits check, as the hub wires it.
        bistro::PlayerSuiteData::checkPuddingSkinAchieve = [this] {
            // The outfit steps reach this check through a static hook. Without it, achievement_31
            // would not be counted when the last outfits arrive.
            if (kinds.suite->isUnlockPuddingSkin()) kinds.collect->ReachOnceAchievement("achievement_31");
        };
    }

    // The challenge levels of the first basic month.
    static std::vector<std::string> MonthOneChallenges() {
        std::vector<std::string> ids;
        for (const auto& [id, level] : bistro::GenerationDataManager::GetChallengePassLevelData()) {
            if (level->levelType == 10000 && level->month == 1) ids.push_back(id);
        }
        return ids;
    }

    // A player of an older game: the whole first month played (challenge levels with two finished
    // aims, as before challenge levels counted one star), gold 2500 in the old text without records,
    // three dishes and two chefs, six outfits, and achievements 4 to 7 reached three times.
    void StoreOldSave(const std::string& version) {
        // Everything below goes straight to the store under plain keys, without passing through
        // the kinds. That lets the texts keep shapes the current kinds would not write, and the
        // login tests rely on the missing account suffix.
        const std::vector<std::string> challenges = MonthOneChallenges();
        Json levels = Json::array();
        // Fifteen days give pass_1_1 to pass_1_15, each played once. No level of month 2 is
        // listed, so pass_2_1 can only be open later if a step opened it.
        for (int day = 1; day <= 15; ++day) {
            const std::string id = "pass_1_" + std::to_string(day);
            const bool challenge = std::find(challenges.begin(), challenges.end(), id) != challenges.end();
            Json aims = Json::array();
            const auto level = bistro::GenerationDataManager::GetAllPassLevelData(id);
            const int first = level->aimTipData->GetFirstAimType();
            aims.push_back(Json{{"aimType", challenge ? 99 : first}});
            // A challenge level gets {99, first}, with the table's aim second on purpose: a step
            // that merely kept the first entry of the list would keep 99 and be noticed. The other
            // levels get three aims, {first, 98, 97}, which count as three stars.
            aims.push_back(Json{{"aimType", challenge ? first : 98}});
            if (!challenge) aims.push_back(Json{{"aimType", 97}});
            levels.push_back(Json{{"levelRefId", id}, {"times", 1}, {"finishAimType", aims}});
        }
        Json pass = {{"openPassLevel", levels}, {"passButtonsState", 62}, {"deviceLevel", Json::array()}};
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Pass, pass.dump());
        // Doubled braces are fmt's escape for single ones, so the stored text is {"gold": 2500}.
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Money, fmt::format(R"({{"gold": {}}})", kSaveGold));
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu,
                          R"([{"foodMenuRefId": "foodMenu_1", "crtLevel": 2}, {"foodMenuRefId": "foodMenu_2", "crtLevel": 1},
                              {"foodMenuRefId": "foodMenu_3", "crtLevel": 1}])");
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_ChefFlag, R"({"0": 1, "1": 1, "2": 0})");
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo,
                          R"([{"chefState": 1, "chefRefId": "chef_1", "posIndex": 1},
                              {"chefState": 1, "chefRefId": "chef_2", "posIndex": 2}])");
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Item, R"({"item_1": 2})");
        Json achievements = Json::object();
        const std::vector<std::pair<std::string, int>> records = {
            {"achievement_4", 3}, {"achievement_5", 3}, {"achievement_6", 3}, {"achievement_7", 3}, {"achievement_9", 1}};
        // The old form is flat: a count, then numbered keys for each record. Record 0 is spread
        // over achievement_Collect_0, achievement_Reach_Count0 and achievement_Reach_State0; only
        // the first has an underscore before the number.
        achievements["count"] = records.size();
        for (std::size_t i = 0; i < records.size(); ++i) {
            achievements[fmt::format("achievement_Collect_{}", i)] = records[i].first;
            achievements[fmt::format("achievement_Reach_Count{}", i)] = records[i].second;
            achievements[fmt::format("achievement_Reach_State{}", i)] = 1;
        }
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Achievement, achievements.dump());
        // skinSuite_3 and skinSuite_8 are left out because a migration step hands out just these
        // two. Six owned plus two makes the eight that achievement_31 needs.
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Suite,
                          R"({"equippedSuite_1": "skinSuite_1", "equippedSuite_2": "",
                              "list": ["skinSuite_1", "skinSuite_2", "skinSuite_4", "skinSuite_5", "skinSuite_6", "skinSuite_7"]})");
        // The version is stored as given, with no check, so that tests can also pass dotted, empty
        // or senseless ones.
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Version, version);
    }

    // Every kind read from the store, as a load does.
    void Load() {
        Remake();
        // A failed ASSERT leaves only this helper and not the test that called it, so the checks
        // after a failed load still run and may report follow-up errors.
        for (bistro::PlayerData* kind : kinds.All()) ASSERT_TRUE(kind->ReadOrRecover());
    }

    // Spies on every name a stored version's run may call; real steps still run.
    std::vector<std::string> called;
    // Publishes a recorder under every step name on the path from the given version. Names without
    // a real step are only recorded. The real ones call the member function directly, not by name,
    // so a recorder cannot end up calling itself.
    void Spy(const std::string& storedVersion) {
        for (const std::string& name : VersionManager::GetUpgradePath(storedVersion)) {
            const bool real = vm->HasMethod(name);
            std::function<void()> realStep;
            if (real) {
                // Each step with a body needs its own line here. Without one its recorder would
                // note the name but do nothing, and the data checks after the run would miss that
                // step's effect.
                if (name == "Upgrade_1_0_To_1_0_2") realStep = [this] { vm->Upgrade_1_0_To_1_0_2(); };
                if (name == "Upgrade_1_0_2_To_1_1_0") realStep = [this] { vm->Upgrade_1_0_2_To_1_1_0(); };
                if (name == "Upgrade_1_1_2_To_1_1_3") realStep = [this] { vm->Upgrade_1_1_2_To_1_1_3(); };
                if (name == "Upgrade_1_1_14_To_1_1_15") realStep = [this] { vm->Upgrade_1_1_14_To_1_1_15(); };
                if (name == "Upgrade_1_1_15_To_1_1_16") realStep = [this] { vm->Upgrade_1_1_15_To_1_1_16(); };
                if (name == "Upgrade_1_1_16_To_1_1_17") realStep = [this] { vm->Upgrade_1_1_16_To_1_1_17(); };
            }
            vm->Publish(name, std::function<void()>([this, name, realStep] {
                // The name is noted before the step runs, so the order in the list is the order of
                // the calls even if a step fails halfway.
                called.push_back(name);
                if (realStep) realStep();
            }));
        }
    }

    VersionManager* vm = nullptr;
};

TEST_F(VersionTest, VersionList) {
    ASSERT_EQ(VersionManager::versionArr.size(), 28u);
    EXPECT_EQ(VersionManager::versionArr.front(), "1_0");
    EXPECT_EQ(vm->GetNewestVersion(), "1_2_6");
    EXPECT_EQ(vm->GetNewestVersionByPack(), "1.2.6");
    EXPECT_EQ(vm->GetNewestVersionByPack2(), "1_2_6");
    // A version missing from the list gives -1. The index of 1_1_0 is 2 because only 1_0 and 1_0_2
    // come before it.
    EXPECT_EQ(VersionManager::GetVersionIndex("1_0_1"), -1);
    EXPECT_EQ(VersionManager::GetVersionIndex("1_1_0"), 2);
    EXPECT_EQ(VersionManager::ReplaceSymbol("1.1.16"), "1_1_16");
    EXPECT_EQ(vm->GetPlayerVersion(), "");
    vm->SaveNewestVersion();
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    // Saving the version commits it as well, so nothing is left waiting in the store.
    EXPECT_FALSE(prefs().hasUnflushedWrites());
    EXPECT_TRUE(vm->IsNewestVersion());
}

// ---- Every stored version, one by one ----

class EveryVersionTest : public VersionTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryVersionTest, MigratesToTheNewestByItsSteps) {
    const int from = GetParam();
    const std::string version = VersionManager::versionArr[static_cast<std::size_t>(from)];
    // A step that leaves v runs for saves at v or at any earlier version. For 1_0_2, at index 1,
    // that covers indexes 0 and 1; a save at 1_1_0, index 2, is already past it.
    auto before = [&](const char* v) { return from <= VersionManager::GetVersionIndex(v); };
    StoreOldSave(version);
    Load();
    // The seeded texts are committed first, so unflushed writes found after the upgrade can only
    // be the upgrade's own.
    ASSERT_TRUE(prefs().Flush());

    const bool ran = vm->CheckAndUpgrade();

    // A save already at the newest version must cause no work at all: no step, no full save and no
    // write.
    if (version == "1_2_6") {
        EXPECT_FALSE(ran);
        EXPECT_EQ(fullSaves, 0);
        EXPECT_FALSE(prefs().hasUnflushedWrites());
        return;
    }
    EXPECT_TRUE(ran);
    // Only the closing full save: the one of opening month 2 waits for it.
    EXPECT_EQ(fullSaves, 1);
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    EXPECT_FALSE(prefs().hasUnflushedWrites());

    // What the full save stored, read back.
    Load();
    auto& pass = *kinds.pass;
    auto& chef = *kinds.chef;
    auto& collect = *kinds.collect;
    auto& suite = *kinds.suite;

    // 1_0 -> 1_0_2 and 1_1_2 -> 1_1_3: the basic month gate opens month 2 (once).
    EXPECT_EQ(pass.IsOpenPassLevel("pass_2_1"), before("1_1_2"));
    // 1_0_2 -> 1_1_0: the activity levels open, the activity dishes arrive, challenge levels
    // keep one star: their table's first aim.
    EXPECT_EQ(pass.IsOpenPassLevel("activity_1_1"), before("1_0_2"));
    EXPECT_EQ(chef.IsExistFoodMenu("foodMenu_10"), before("1_0_2"));
    EXPECT_EQ(chef.IsExistFoodMenu("foodMenu_15"), before("1_0_2"));
    for (const std::string& id : MonthOneChallenges()) {
        const auto info = pass.GetPlayerPassInfo(id);
        const uint8_t first = info->passLevelData->aimTipData->GetFirstAimType();
        if (before("1_0_2")) {
            EXPECT_EQ(info->finishAimTypeList, std::vector<uint8_t>{first}) << id;
        } else {
            // Saves from 1_1_0 on skip that step, so both stored aims must come through unchanged
            // and in their stored order.
            EXPECT_EQ(info->finishAimTypeList, (std::vector<uint8_t>{99, first})) << id;
        }
    }
    // 1_1_14 -> 1_1_15: achievements 4 to 7 counted afresh from the progress and the gold
    // (2500: 5 and 6); then 1_1_16 -> 1_1_17's gold gain (5500) counts 5, 6 and 7 once more.
    const bool recount = before("1_1_14");
    const bool compensation = before("1_1_16");
    EXPECT_EQ(collect.GetAchievementReachCount("achievement_4"), recount ? 0 : 3);
    // From 1_1_14 or earlier the recount sets 1 and the gold gain adds 1, giving 2. From 1_1_15 or
    // 1_1_16 the stored 3 becomes 4, and from 1_1_17 on it stays 3. Achievement 7 starts at 0
    // after the recount, so it ends at 1, 4 or 3.
    EXPECT_EQ(collect.GetAchievementReachCount("achievement_5"), (recount ? 1 : 3) + (compensation ? 1 : 0));
    EXPECT_EQ(collect.GetAchievementReachCount("achievement_6"), (recount ? 1 : 3) + (compensation ? 1 : 0));
    EXPECT_EQ(collect.GetAchievementReachCount("achievement_7"), (recount ? 0 : 3) + (compensation ? 1 : 0));
    // Achievement 9 is outside the recounted range and shows that the recount leaves other records
    // alone.
    EXPECT_EQ(collect.GetAchievementReachCount("achievement_9"), 1);
    // 1_1_15 -> 1_1_16: the second activity dishes.
    EXPECT_EQ(chef.IsExistFoodMenu("foodMenu_16"), before("1_1_15"));
    EXPECT_EQ(chef.IsExistFoodMenu("foodMenu_20"), before("1_1_15"));
    // 1_1_16 -> 1_1_17: 3000 gold once, two idle chefs, two outfits (the eighth reaches
    // achievement_31 through the hub's check).
    EXPECT_EQ(kinds.money->GetGoldCount(), kSaveGold + (compensation ? 3000 : 0));
    EXPECT_EQ(chef.IsUnlockChef("chef_12"), compensation);
    EXPECT_EQ(chef.IsUnlockChef("chef_13"), compensation);
    if (compensation) {
        EXPECT_TRUE(chef.GetPlayerChefInfo(12)->IsChefState(bistro::ChefState::Idle));
        EXPECT_EQ(chef.GetPlayerChefInfo(13)->posIndex, 0);
    }
    EXPECT_EQ(suite.isUnlockSuite("skinSuite_3"), compensation);
    EXPECT_EQ(suite.isUnlockSuite("skinSuite_8"), compensation);
    // The count must be exactly 1. The step to 1_1_16 can run the same check, but only six outfits
    // are owned at that point, so just the step to 1_1_17 reaches it.
    EXPECT_EQ(collect.GetAchievementReachCount("achievement_31"), compensation ? 1 : 0);
    // What no step touches stays.
    EXPECT_EQ(chef.GetFoodMenuInfo(1)->crtLevel, 2);
    EXPECT_EQ(chef.GetWorkChef(0).size(), 2u);
    EXPECT_EQ(collect.GetItemNum("item_1"), 2);
    EXPECT_EQ(pass.passButtonsState, 62);
}

// The end of Range is excluded, so 0 to 27 covers the 28 entries. It has to grow together with
// versionArr; the size check in VersionList fails first when they drift apart. The version text,
// with its underscores, serves as the test name.
INSTANTIATE_TEST_SUITE_P(AllVersions, EveryVersionTest, ::testing::Range(0, 28),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return VersionManager::versionArr[static_cast<std::size_t>(info.param)];
                         });

// ---- Order and single steps ----

TEST_F(VersionTest, From1_1_14TheLastThreeStepsRunInOrderAndTheGoldComesOnce) {
    StoreOldSave("1_1_14");
    Load();
    Spy("1_1_14");
    ASSERT_TRUE(vm->CheckAndUpgrade());
    std::vector<std::string> expected;
    std::string from = "1_1_14";
    // 1_1_14 stands at index 15, so its first target is index 16. Indexes 16 to 27 give twelve
    // names, of which only the first three have a real step behind them; the others are still
    // called in turn.
    for (std::size_t i = 16; i < VersionManager::versionArr.size(); ++i) {
        expected.push_back(VersionManager::StepName(from, VersionManager::versionArr[i]));
        from = VersionManager::versionArr[i];
    }
    EXPECT_EQ(called, expected);
    EXPECT_EQ(called[0], "Upgrade_1_1_14_To_1_1_15");
    EXPECT_EQ(called[1], "Upgrade_1_1_15_To_1_1_16");
    EXPECT_EQ(called[2], "Upgrade_1_1_16_To_1_1_17");
    // The three real steps bring the gold from 2500 to 5500, so a compensation paid twice would
    // show as 8500.
    EXPECT_EQ(kinds.money->GetGoldCount(), kSaveGold + 3000);
}

// What another reader of the store's file sees: the last commit only.
std::string Committed(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    // The marker stays in place if the file cannot be opened, the query fails or there is no such
    // row. Each of these then differs visibly from a value that was stored.
    std::string value = "<absent>";
    // A second, read-only connection does not see writes the store's own connection has not
    // committed. Asking the store itself would return its pending values as well.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // The text SQLite returns belongs to the statement and is gone after finalize, so it
            // is copied into the string first.
            if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    // The handle has to be closed even when opening failed, since SQLite usually hands one out in
    // that case too. Finalizing comes before it because a connection with open statements refuses
    // to close.
    sqlite3_close(db);
    return value;
}

TEST_F(VersionTest, NothingIsCommittedUntilEveryStepHasRun) {
    // A crash during the steps must find the old data under the old version, not month 2 opened
    // (and saved) under a version that replays the dish and gold steps.
    StoreOldSave("1_0");
    Load();
    // This commit fixes the state that a crash would fall back to. The checks in the middle of the
    // run compare against it.
    ASSERT_TRUE(prefs().Flush());
    const std::string pass = Stored(PlayerPrefsKeys::Player_Prefs_Key_Pass);
    Spy("1_0");
    std::string versionMidway, passMidway, moneyMidway;
    // This takes the place of the recorder Spy set for the last name on the path. When it runs,
    // all steps with a body have finished in memory: month 2 is open and the gold has been added.
    vm->Publish("Upgrade_1_2_5_To_1_2_6", std::function<void()>([&] {
        versionMidway = Committed(prefs().path(), PlayerPrefsKeys::Player_Prefs_Key_Version);
        passMidway = Committed(prefs().path(), PlayerPrefsKeys::Player_Prefs_Key_Pass);
        moneyMidway = Committed(prefs().path(), PlayerPrefsKeys::Player_Prefs_Key_Money);
    }));
    ASSERT_TRUE(vm->CheckAndUpgrade());
    EXPECT_EQ(versionMidway, "1_0");
    EXPECT_EQ(passMidway, pass);
    // Gold is still 2500 in the file although the compensation step has already run, so its write
    // had not been committed by then.
    EXPECT_EQ(Json::parse(moneyMidway)["gold"], kSaveGold);
    // Afterwards everything is committed together.
    EXPECT_EQ(Committed(prefs().path(), PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    EXPECT_EQ(Json::parse(Committed(prefs().path(), PlayerPrefsKeys::Player_Prefs_Key_Money))["gold"], kSaveGold + 3000);
    // The opened level must arrive in the same file as the new version. Otherwise a restart would
    // find 1_2_6, run no steps and never open month 2.
    EXPECT_NE(Committed(prefs().path(), PlayerPrefsKeys::Player_Prefs_Key_Pass).find("pass_2_1"), std::string::npos);
    // Outside a migration, opening a level saves at once again.
    fullSaves = 0;
    // Holding back the save of an opened level applies only during the migration. If the hold
    // stayed on, levels opened in normal play would no longer be saved at once.
    kinds.pass->AddPassLevelRefId("pass_2_2");
    EXPECT_EQ(fullSaves, 1);
}

TEST_F(VersionTest, ADottedVersionMigratesFromThatVersionAndIsStoredWithUnderscores) {
    StoreOldSave("1.1.16");
    Load();
    Spy("1.1.16");
    ASSERT_TRUE(vm->CheckAndUpgrade());
    ASSERT_FALSE(called.empty());
    EXPECT_EQ(called.front(), "Upgrade_1_1_16_To_1_1_17");
    // 1_1_16 is at index 17 and the newest at 27, which leaves ten names to call.
    EXPECT_EQ(called.size(), 10u);
    EXPECT_EQ(kinds.money->GetGoldCount(), kSaveGold + 3000);
    // The dishes come from the step before 1_1_16, so finding one here would mean that the dotted
    // text had been matched to an earlier version.
    EXPECT_FALSE(kinds.chef->IsExistFoodMenu("foodMenu_16"));
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");

    // The newest written with dots is not the newest text: migrated once (nothing to run), then
    // stored with underscores.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Version, "1.2.6");
    fullSaves = 0;
    EXPECT_TRUE(vm->CheckAndUpgrade());
    EXPECT_EQ(fullSaves, 1);
    // The second run has an empty path, so it must not pay the gold again. It returns true and
    // saves once only to rewrite the version text.
    EXPECT_EQ(kinds.money->GetGoldCount(), kSaveGold + 3000);
    EXPECT_TRUE(vm->IsNewestVersion());
}

TEST_F(VersionTest, NamesWithoutAStepArePassedSilently) {
    StoreOldSave("1_1_3");
    Load();
    // Clearing the log after loading keeps earlier lines out of the checks, so what remains comes
    // from the upgrade alone.
    engine::Log::Clear();
    ASSERT_TRUE(vm->CheckAndUpgrade());
    EXPECT_FALSE(engine::Log::Contains("Upgrade_1_1_3_To_1_1_4"));
    EXPECT_FALSE(engine::Log::Contains("Upgrade_1_2_5_To_1_2_6"));
    for (const auto& entry : engine::Log::Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

struct UnknownCase {
    const char* name;
    const char* version;
    const char* logged;  // a part of the line that says why nothing ran
};

class UnknownVersionTest : public VersionTest, public ::testing::WithParamInterface<UnknownCase> {};

// An unknown version must stop the run before it touches anything. The save has real content, so a
// wrongly run step would change its gold, levels or version text.
TEST_P(UnknownVersionTest, LeavesTheDataAndItsVersionAsTheyAre) {
    const std::string version = GetParam().version;
    StoreOldSave(version);
    Load();
    // The stored version has no path of its own to spy on, so the longest one is used. Whichever
    // step might be called by mistake is then recorded.
    Spy("1_0");  // every name a run could call
    ASSERT_TRUE(prefs().Flush());
    const std::string money = Stored(PlayerPrefsKeys::Player_Prefs_Key_Money);
    const std::string pass = Stored(PlayerPrefsKeys::Player_Prefs_Key_Pass);
    engine::Log::Clear();

    EXPECT_FALSE(vm->CheckAndUpgrade());

    EXPECT_TRUE(called.empty());
    EXPECT_EQ(fullSaves, 0);
    EXPECT_FALSE(prefs().hasUnflushedWrites());
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Version), version);
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Money), money);
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Pass), pass);
    EXPECT_EQ(kinds.money->GetGoldCount(), kSaveGold);
    EXPECT_TRUE(engine::Log::Contains(GetParam().logged)) << GetParam().logged;
}

// Two different reasons are expected in the log. 9_9 and 1_3_0 lie above the newest version, while
// 1_0_1 lies below it but was never listed. Empty or unreadable text falls under the second reason
// as well.
INSTANTIATE_TEST_SUITE_P(Versions, UnknownVersionTest,
                         ::testing::Values(UnknownCase{"Unlisted", "9_9", "newer version"},
                                           UnknownCase{"Newer", "1_3_0", "newer version"},
                                           UnknownCase{"NotInTheList", "1_0_1", "is not one this game knows"},
                                           UnknownCase{"Empty", "", "is not one this game knows"},
                                           UnknownCase{"Garbage", "v2 beta", "is not one this game knows"}),
                         [](const ::testing::TestParamInfo<UnknownCase>& info) { return std::string(info.param.name); });

TEST_F(VersionTest, RecountRightAfterItsStepFollowsTheGold) {
    StoreOldSave("1_1_14");
    Load();
    // Calling the step on its own shows its result before the later gold gain changes the counts:
    // the stored 3 for achievements 5 and 6 becomes 1.
    vm->Upgrade_1_1_14_To_1_1_15();
    EXPECT_EQ(kinds.collect->GetAchievementReachCount("achievement_5"), 1);
    EXPECT_EQ(kinds.collect->GetAchievementReachCount("achievement_6"), 1);
    // An achievement that is not earned loses its record altogether instead of keeping one with a
    // count of zero, hence the null check.
    EXPECT_EQ(kinds.collect->GetAchievementRecord("achievement_7"), nullptr);
    EXPECT_EQ(kinds.collect->GetAchievementRecord("achievement_4"), nullptr);
    // Written by the step itself.
    Remake();
    ASSERT_TRUE(kinds.collect->ReadOrRecover());
    EXPECT_EQ(kinds.collect->GetAchievementReachCount("achievement_5"), 1);
}

TEST_F(VersionTest, RecountGivesTheLevelAchievementsForPlayedLastDays) {
    kinds.pass->FirstInitData();
    kinds.pass->AddPassLevelRefId("pass_4_15");
    kinds.pass->AddPassLevelRefId("activity_1_15");
    // Adding a level only opens it, while this call marks it as played. Both last days are open
    // here, but just pass_4_15 is played, and the recount has to tell the two apart.
    kinds.pass->UpdatePassLevelRefId("pass_4_15");
    // The gold is kept low so that achievement_5, which 2500 earns, is not given and the level
    // achievements are tested by themselves.
    kinds.money->SetGoldCount(999);
    vm->Upgrade_1_1_14_To_1_1_15();
    EXPECT_EQ(kinds.collect->GetAchievementReachCount("achievement_4"), 1);
    EXPECT_EQ(kinds.collect->GetAchievementReachCount("achievement_8"), 0);  // opened, never played
    EXPECT_EQ(kinds.collect->GetAchievementReachCount("achievement_5"), 0);
    kinds.pass->UpdatePassLevelRefId("activity_1_15");
    // The step counts from the data as it stands now, so running it again after the activity level
    // was played finds achievement_8.
    vm->Upgrade_1_1_14_To_1_1_15();
    EXPECT_EQ(kinds.collect->GetAchievementReachCount("achievement_8"), 1);
}

TEST_F(VersionTest, OutfitStepReachesThePuddingAchievementAndOpensTheActivityGate) {
    // The outfits go straight into the list, so no unlocking method gets a chance to run the
    // achievement check before the step does.
    for (int i = 1; i <= 8; ++i) kinds.suite->unlockedSuiteList.push_back("skinSuite_" + std::to_string(i));
    kinds.pass->FirstInitData();
    for (int day = 1; day <= 15; ++day) {
        const std::string id = "activity_1_" + std::to_string(day);
        kinds.pass->AddPassLevelRefId(id);
        // Three aims on each of fifteen days make 45 stars, the full number for the month.
        for (uint8_t aim = 1; aim <= 3; ++aim) kinds.pass->GetPlayerPassInfo(id)->AddFinishAimType(aim);
        kinds.pass->UpdatePassLevelRefId(id);
    }
    const auto gate = bistro::GenerationDataManager::GetAllPassLevelData("activity_1_15");
    ASSERT_TRUE(gate);
    // These checks guard the setup: the table has to name a next level and ask for no more than
    // the 45 stars collected above. Otherwise the gate could not open and the failure would point
    // at the step instead.
    ASSERT_FALSE(gate->nextLevelRefId.empty());
    ASSERT_LE(gate->unlockStar, 45);
    vm->Upgrade_1_1_15_To_1_1_16();
    EXPECT_EQ(kinds.collect->GetAchievementReachCount("achievement_31"), 1);
    EXPECT_TRUE(kinds.pass->IsOpenPassLevel(gate->nextLevelRefId));
    EXPECT_EQ(kinds.pass->levelType, LevelType::Activity);
    EXPECT_TRUE(kinds.chef->IsExistFoodMenu("foodMenu_16"));
}

// ---- Data saved before logins existed ----

class LoginHandOverTest : public VersionTest {
protected:
    // Sets the facade's fields directly, with no SDK login. From then on the per-account keys end
    // in this id, while keys written through prefs() keep the exact name they are given.
    void LogIn(const std::string& id) {
        facade->isNeedLogin = true;
        facade->userId = id;
    }
    void StorePlainSave() {
        facade->isNeedLogin = false;
        StoreOldSave("1_1_5");
        // Music is an int where the rest of the save is text, so the hand-over is also tested with
        // a second type of value.
        prefs().SetInt(PlayerPrefsKeys::Player_Prefs_Key_Music, 0);
    }
};

TEST_F(LoginHandOverTest, TheOldDataGoesToTheFirstAccountOnly) {
    StorePlainSave();
    prefs().SetString("Player_Prefs_Key_Money_u9", R"({"gold": 9})");  // another account's
    prefs().SetInt(PlayerPrefsKeys::SAVE_KEY_ENERGY_NUM, 4);           // shared by all accounts
    LogIn("u1");
    ASSERT_TRUE(vm->CheckLoginData());

    // The version moves as it was, still 1_1_5. The hand-over does not migrate, so the steps
    // remain due for the new owner.
    EXPECT_EQ(Stored("Player_Prefs_Key_Version_u1"), "1_1_5");
    EXPECT_EQ(StoredJson("Player_Prefs_Key_Money_u1")["gold"], kSaveGold);
    EXPECT_EQ(StoredJson("Player_Prefs_Key_Pass_u1")["openPassLevel"].size(), 15u);
    // The default of 1 separates a moved zero from a missing key, which would read as 1.
    EXPECT_EQ(prefs().GetInt("Player_Prefs_Key_Music_u1", 1), 0);
    for (const char* key : {PlayerPrefsKeys::Player_Prefs_Key_Version, PlayerPrefsKeys::Player_Prefs_Key_Money,
                            PlayerPrefsKeys::Player_Prefs_Key_Pass, PlayerPrefsKeys::Player_Prefs_Key_ChefInfo,
                            PlayerPrefsKeys::Player_Prefs_Key_Achievement, PlayerPrefsKeys::Player_Prefs_Key_Music}) {
        // The plain keys have to be gone after the move. If they stayed, the next account to log
        // in would receive the same progress.
        EXPECT_FALSE(prefs().Has(key)) << key;
    }
    EXPECT_EQ(StoredJson("Player_Prefs_Key_Money_u9")["gold"], 9);
    EXPECT_EQ(prefs().GetInt(PlayerPrefsKeys::SAVE_KEY_ENERGY_NUM), 4);
    EXPECT_FALSE(prefs().hasUnflushedWrites());

    // The next account starts on its own.
    LogIn("u2");
    Remake();
    EXPECT_FALSE(vm->CheckLoginData());
    EXPECT_FALSE(prefs().Has("Player_Prefs_Key_Money_u2"));
    EXPECT_FALSE(prefs().Has("Player_Prefs_Key_Version_u2"));
}

TEST_F(LoginHandOverTest, AnAccountWithItsOwnSaveKeepsIt) {
    StorePlainSave();
    // The account's own stored save rules out the hand-over, so its 7 gold is not replaced by the
    // 2500 and the plain save stays where it was.
    prefs().SetString("Player_Prefs_Key_Version_u1", "1_2_6");
    prefs().SetString("Player_Prefs_Key_Money_u1", R"({"gold": 7})");
    LogIn("u1");
    EXPECT_FALSE(vm->CheckLoginData());
    EXPECT_EQ(StoredJson("Player_Prefs_Key_Money_u1")["gold"], 7);
    EXPECT_TRUE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_Money));
}

TEST_F(LoginHandOverTest, NothingMovesWithoutALoggedInAccountOrWhenNoLoginIsNeeded) {
    StorePlainSave();
    LogIn("");
    EXPECT_FALSE(vm->CheckLoginData());
    facade->isNeedLogin = false;
    facade->userId = "u1";
    EXPECT_FALSE(vm->CheckLoginData());
    EXPECT_TRUE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_Money));
    // With an empty id the account key would end in a bare underscore. Moving the save there would
    // hide it from the first real account.
    EXPECT_FALSE(prefs().Has("Player_Prefs_Key_Money_"));
}

TEST_F(LoginHandOverTest, TheFacadesAccountMoveTakesAnOldAccountOnce) {
    // An older game kept account "old1" (listed twice) with its progress under its keys.
    LogIn("old1");
    StoreOldSave("1_1_5");
    for (const char* key : {PlayerPrefsKeys::Player_Prefs_Key_Version, PlayerPrefsKeys::Player_Prefs_Key_Money,
                            PlayerPrefsKeys::Player_Prefs_Key_Pass, PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu,
                            PlayerPrefsKeys::Player_Prefs_Key_ChefFlag, PlayerPrefsKeys::Player_Prefs_Key_ChefInfo,
                            PlayerPrefsKeys::Player_Prefs_Key_Item, PlayerPrefsKeys::Player_Prefs_Key_Achievement,
                            PlayerPrefsKeys::Player_Prefs_Key_Suite}) {
        // StoreOldSave writes plain keys, so each text is copied to the old account's key and the
        // plain one deleted. What new1 receives can then only have come from old1.
        prefs().SetString(std::string(key) + "_old1", Stored(key));
        prefs().DeleteKey(key);
    }
    // The listed text is old1_a while the progress lies under old1, so the part before the
    // underscore has to lead to the keys.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_SDK_User, R"(["old1_a", "old1_a"])");
    // Here the facade reaches the save code through these hooks, each wired to the real function.
    // The move therefore runs the actual load, full save and list handling.
    facade->hooks.initPlayerData = [this] { Load(); };
    facade->hooks.saveAllPlayerData = [] { bistro::PlayerDataHooks::SaveAllPlayerData(); };
    facade->hooks.saveNewestVersion = [this] { vm->SaveNewestVersion(); };
    facade->hooks.getUserIDArray = [](const std::string& key) { return bistro::SDKUserList::GetUserIds(key); };
    facade->hooks.saveSDKUser = [](const std::string& key, const std::string& id) { bistro::SDKUserList::saveSDKUser(key, id); };
    facade->hooks.removeSDKUser = [](const std::string& key, const std::string& id) {
        bistro::SDKUserList::removeSDKUser(key, id);
    };

    LogIn("new1");
    facade->CheckUserID("new1");
    // Gold stays at 2500 although the stored version becomes 1_2_6, because no migration step runs
    // on this path.
    EXPECT_EQ(StoredJson("Player_Prefs_Key_Money_new1")["gold"], kSaveGold);
    EXPECT_EQ(Stored("Player_Prefs_Key_Version_new1"), "1_2_6");
    // Both entries for old1_a must go. One left over would let the next new account take the same
    // progress again.
    EXPECT_FALSE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_SDK_User));

    // A second new account gets nothing of old1's.
    Remake();
    LogIn("new2");
    facade->CheckUserID("new2");
    EXPECT_FALSE(prefs().Has("Player_Prefs_Key_Money_new2"));
    EXPECT_FALSE(prefs().Has("Player_Prefs_Key_Version_new2"));
    EXPECT_EQ(bistro::SDKUserList::GetUserIds(PlayerPrefsKeys::Player_Prefs_Key_SDK_User_New),
              (std::vector<std::string>{"new1", "new2"}));
}

}  // namespace
