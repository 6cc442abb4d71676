// The damaged-text rule of the player-data base: a stored text that cannot be read is kept aside,
// the kind starts afresh and writes itself, and the damage is reported for the player to be told.
#include <gtest/gtest.h>

#include <string>

#include "framework/utils/common_utils.h"
#include "shell/save/player_user_data.h"
#include "save_fixture.h"

namespace {

using bistro::Json;
using bistro::PlayerData;
using bistro::PlayerPrefsKeys;

class DamagedTextTest : public save_test::SaveFixture {};

struct DamageCase {
    const char* name;
    const char* text;
};

class DamagedMoneyTest : public save_test::SaveFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedMoneyTest, IsKeptAsideAndTheKindStartsAfresh) {
    const std::string key = PlayerPrefsKeys::Player_Prefs_Key_Money;
    prefs().SetString(key, GetParam().text);
    const int64_t before = bistro::CommonUtils::GetCurSecondTime();

    EXPECT_FALSE(kinds.money->ReadOrRecover());

    const std::string backup = BackupKey(key, before);
    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(Stored(backup), GetParam().text);
    EXPECT_EQ(kinds.money->GetGoldCount(), 0);
    // The kind's key now holds a readable text of the fresh kind.
    EXPECT_EQ(StoredJson(key)["gold"], 0);
    ASSERT_EQ(PlayerData::GetDamageReports().size(), 1u);
    const bistro::PlayerDataDamage& damage = PlayerData::GetDamageReports().front();
    EXPECT_EQ(damage.key, key);
    EXPECT_FALSE(damage.reason.empty());
    EXPECT_EQ(damage.backupKeys, std::vector<std::string>{backup});

    // The next load reads the fresh text and reports nothing new.
    PlayerData::TakeDamageReports();
    Remake();
    EXPECT_TRUE(kinds.money->ReadOrRecover());
    EXPECT_FALSE(PlayerData::HasDamageReports());
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedMoneyTest,
                         ::testing::Values(DamageCase{"NotJson", "{\"gold\": 12"},
                                           DamageCase{"Empty", ""},
                                           DamageCase{"NotAnObject", "[1,2]"},
                                           DamageCase{"GoldMissing", R"({"itemPatientBuff": 2})"},
                                           DamageCase{"GoldNotANumber", R"({"gold": "lots"})"},
                                           DamageCase{"BrokenRecord", R"({"gold": 5, "version": "0.0.1", "content": "5&a,x"})"}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(DamagedTextTest, EveryStoredTextOfTheKindIsKept) {
    // One of the chef kind's three texts is damaged: all three are kept, since the fresh kind
    // rewrites all three.
    kinds.chef->FirstInitData();
    const std::string dishes = Stored(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu);
    const std::string flags = Stored(PlayerPrefsKeys::Player_Prefs_Key_ChefFlag);
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo, R"([{"chefRefId": "chef_1"}])");
    const int64_t before = bistro::CommonUtils::GetCurSecondTime();
    Remake();

    EXPECT_FALSE(kinds.chef->ReadOrRecover());

    EXPECT_EQ(Stored(BackupKey(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo, before)), R"([{"chefRefId": "chef_1"}])");
    EXPECT_EQ(Stored(BackupKey(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu, before)), dishes);
    EXPECT_EQ(Stored(BackupKey(PlayerPrefsKeys::Player_Prefs_Key_ChefFlag, before)), flags);
    ASSERT_EQ(PlayerData::GetDamageReports().size(), 1u);
    EXPECT_EQ(PlayerData::GetDamageReports()[0].backupKeys.size(), 3u);
    // Fresh: the first-run contents, not a mix of the readable parts and the defaults.
    EXPECT_EQ(kinds.chef->GetUnlockFoodMenuDict().size(), 14u);
    EXPECT_EQ(kinds.chef->GetAllPlayerChefInfo().size(), 1u);
}

TEST_F(DamagedTextTest, TwoDamagedLoadsInOneSecondKeepBothTexts) {
    const std::string key = PlayerPrefsKeys::Player_Prefs_Key_Money;
    prefs().SetString(key, "first");
    EXPECT_FALSE(kinds.money->ReadOrRecover());
    prefs().SetString(key, "second");
    Remake();
    EXPECT_FALSE(kinds.money->ReadOrRecover());
    const auto reports = PlayerData::TakeDamageReports();
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(reports[0].backupKeys.size(), 1u);
    ASSERT_EQ(reports[1].backupKeys.size(), 1u);
    EXPECT_NE(reports[0].backupKeys[0], reports[1].backupKeys[0]);
    EXPECT_EQ(Stored(reports[0].backupKeys[0]), "first");
    EXPECT_EQ(Stored(reports[1].backupKeys[0]), "second");
    EXPECT_FALSE(PlayerData::HasDamageReports());
}

TEST_F(DamagedTextTest, BackupsFollowTheAccountForm) {
    facade->isNeedLogin = true;
    facade->userId = "u7";
    prefs().SetString("Player_Prefs_Key_Pass_u7", "nonsense");
    prefs().SetString("Player_Prefs_Key_Pass", R"({"openPassLevel": []})");  // another account's
    EXPECT_FALSE(kinds.pass->ReadOrRecover());
    const auto reports = PlayerData::TakeDamageReports();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].backupKeys.size(), 1u);
    EXPECT_EQ(prefs().GetString(bistro::CommonUtils::CheckNewKey(reports[0].backupKeys[0])), "nonsense");
    EXPECT_EQ(Stored("Player_Prefs_Key_Pass"), R"({"openPassLevel": []})");
    EXPECT_TRUE(kinds.pass->IsOpenPassLevel("pass_1_1"));
}

TEST_F(DamagedTextTest, ADamagedTextIsReportedOnceEvenByAKindThatWritesNothingYet) {
    // The user record writes nothing until the player is registered, so the fresh kind leaves its
    // key empty: the damaged text must not stay there to be found again at the next start.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_User, "{broken");
    auto first = std::make_unique<bistro::PlayerUserData>();
    EXPECT_FALSE(first->ReadOrRecover());
    ASSERT_EQ(PlayerData::TakeDamageReports().size(), 1u);
    auto second = std::make_unique<bistro::PlayerUserData>();
    EXPECT_TRUE(second->ReadOrRecover());
    EXPECT_FALSE(PlayerData::HasDamageReports());
}

TEST_F(DamagedTextTest, AnAbsentTextIsNoDamage) {
    EXPECT_TRUE(kinds.money->ReadOrRecover());
    EXPECT_TRUE(kinds.chef->ReadOrRecover());
    EXPECT_TRUE(kinds.pass->ReadOrRecover());
    EXPECT_FALSE(PlayerData::HasDamageReports());
    EXPECT_FALSE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_Money));
}

}  // namespace
