// The damaged-text rule of the player-data base: a stored text that cannot be read is kept aside,
// the kind starts afresh and writes itself, and the damage is reported for the player to be told.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/utils/common_utils.h"
#include "shell/energy/energy_manager.h"
#include "shell/save/player_tutorial_data.h"
#include "shell/save/player_user_data.h"
#include "save_fixture.h"

namespace {

using bistro::Json;
using bistro::PlayerData;
using bistro::PlayerPrefsKeys;

class DamagedTextTest : public save_test::SaveFixture {};

// The name becomes part of the test's name, so it must be unique within the suite and use only
// letters, digits and underscores.
struct DamageCase {
    const char* name;
    const char* text;
};

class DamagedMoneyTest : public save_test::SaveFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedMoneyTest, IsKeptAsideAndTheKindStartsAfresh) {
    const std::string key = PlayerPrefsKeys::Player_Prefs_Key_Money;
    prefs().SetString(key, GetParam().text);
    // Read before the load, because the backup is made during it. The clock may move on meanwhile,
    // but the backup cannot be older than this second.
    const int64_t before = bistro::CommonUtils::GetCurSecondTime();

    EXPECT_FALSE(kinds.money->ReadOrRecover());

    const std::string backup = BackupKey(key, before);
    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(Stored(backup), GetParam().text);
    // In the "BrokenRecord" case the gold of 5 is readable, yet the result is 0: one bad member
    // discards the whole text.
    EXPECT_EQ(kinds.money->GetGoldCount(), 0);
    // The kind's key now holds a readable text of the fresh kind.
    EXPECT_EQ(StoredJson(key)["gold"], 0);
    ASSERT_EQ(PlayerData::GetDamageReports().size(), 1u);
    // Refers to an element of the reported list, so it is used only before TakeDamageReports
    // empties that list below.
    const bistro::PlayerDataDamage& damage = PlayerData::GetDamageReports().front();
    EXPECT_EQ(damage.key, key);
    EXPECT_FALSE(damage.reason.empty());
    EXPECT_EQ(damage.backupKeys, std::vector<std::string>{backup});

    // The next load reads the fresh text and reports nothing new.
    PlayerData::TakeDamageReports();
    // The reports were emptied first, so the final HasDamageReports check speaks for the second
    // load alone.
    Remake();
    EXPECT_TRUE(kinds.money->ReadOrRecover());
    EXPECT_FALSE(PlayerData::HasDamageReports());
}

// The cases go from text that is no JSON to JSON with a missing or wrong member. In the last one
// the outer object is sound and only the record packed in "content" is broken. The function at the
// end takes the test names from the cases.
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
    // Both texts are taken before the load, because recovery rewrites these keys. The backups have
    // to equal the old texts, not the rewritten ones.
    const std::string dishes = Stored(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu);
    const std::string flags = Stored(PlayerPrefsKeys::Player_Prefs_Key_ChefFlag);
    // The entry has only its id, without the state and position that complete chef entries carry,
    // and that is enough to fail the read.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo, R"([{"chefRefId": "chef_1"}])");
    const int64_t before = bistro::CommonUtils::GetCurSecondTime();
    Remake();

    EXPECT_FALSE(kinds.chef->ReadOrRecover());

    EXPECT_EQ(Stored(BackupKey(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo, before)), R"([{"chefRefId": "chef_1"}])");
    EXPECT_EQ(Stored(BackupKey(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu, before)), dishes);
    EXPECT_EQ(Stored(BackupKey(PlayerPrefsKeys::Player_Prefs_Key_ChefFlag, before)), flags);
    ASSERT_EQ(PlayerData::GetDamageReports().size(), 1u);
    // The three keys belong to one kind, so their backups are gathered in a single report.
    EXPECT_EQ(PlayerData::GetDamageReports()[0].backupKeys.size(), 3u);
    // Fresh: the first-run contents, not a mix of the readable parts and the defaults.
    EXPECT_EQ(kinds.chef->GetUnlockFoodMenuDict().size(), 14u);
    EXPECT_EQ(kinds.chef->GetAllPlayerChefInfo().size(), 1u);
}

TEST_F(DamagedTextTest, TwoDamagedLoadsInOneSecondKeepBothTexts) {
    const std::string key = PlayerPrefsKeys::Player_Prefs_Key_Money;
    // The two loads normally run within the same second. If a backup's key were made from the time
    // alone, the second copy would overwrite "first".
    prefs().SetString(key, "first");
    EXPECT_FALSE(kinds.money->ReadOrRecover());
    prefs().SetString(key, "second");
    Remake();
    EXPECT_FALSE(kinds.money->ReadOrRecover());
    const auto reports = PlayerData::TakeDamageReports();
    // Nothing takes the reports between the loads, so they pile up in load order, with "first" in
    // front.
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(reports[0].backupKeys.size(), 1u);
    ASSERT_EQ(reports[1].backupKeys.size(), 1u);
    EXPECT_NE(reports[0].backupKeys[0], reports[1].backupKeys[0]);
    EXPECT_EQ(Stored(reports[0].backupKeys[0]), "first");
    EXPECT_EQ(Stored(reports[1].backupKeys[0]), "second");
    EXPECT_FALSE(PlayerData::HasDamageReports());
}

TEST_F(DamagedTextTest, BackupsFollowTheAccountForm) {
    // With login required and user id "u7", the pass kind reads the key ending in "_u7" instead of
    // the plain one, so the damaged text goes there.
    facade->isNeedLogin = true;
    facade->userId = "u7";
    prefs().SetString("Player_Prefs_Key_Pass_u7", "nonsense");
    prefs().SetString("Player_Prefs_Key_Pass", R"({"openPassLevel": []})");  // another account's
    EXPECT_FALSE(kinds.pass->ReadOrRecover());
    const auto reports = PlayerData::TakeDamageReports();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].backupKeys.size(), 1u);
    // The report names the backup without the account ending. CheckNewKey turns that name into the
    // key under which the copy is really stored, and anything that reads a backup has to do the
    // same.
    EXPECT_EQ(prefs().GetString(bistro::CommonUtils::CheckNewKey(reports[0].backupKeys[0])), "nonsense");
    EXPECT_EQ(Stored("Player_Prefs_Key_Pass"), R"({"openPassLevel": []})");
    // A fresh pass record has pass_1_1 open. The plain key's text has an empty list, so this also
    // shows that the other account's data was not loaded instead.
    EXPECT_TRUE(kinds.pass->IsOpenPassLevel("pass_1_1"));
}

TEST_F(DamagedTextTest, ADamagedTextIsReportedOnceEvenByAKindThatWritesNothingYet) {
    // The user record writes nothing until the player is registered, so the fresh kind leaves its
    // key empty: the damaged text must not stay there to be found again at the next start.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_User, "{broken");
    auto first = std::make_unique<bistro::PlayerUserData>();
    EXPECT_FALSE(first->ReadOrRecover());
    // Taking the report here empties the list, so the last check sees only what the second load
    // adds.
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
    // Loading an absent text leaves the store alone: the key is not created until something writes
    // the kind.
    EXPECT_FALSE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_Money));
}

// A number the game never writes is damage like a text that cannot be read: the text is kept
// aside, the kind starts afresh and the field is named.
struct OutOfRangeCase {
    const char* name;
    const char* key;
    const char* text;
    // The name that the report's reason must contain. For entries kept by id it is the id, such as
    // "item_201", and otherwise the member, such as "gold".
    const char* field;
    // A factory is kept rather than a ready object, because the cases are built before any fixture
    // is set up, and each test needs a new object of its own kind.
    std::function<std::unique_ptr<PlayerData>()> make;
};

// Lets GoogleTest show a case by its name, as the factory member has no readable form.
std::ostream& operator<<(std::ostream& os, const OutOfRangeCase& c) { return os << c.name; }

class OutOfRangeTest : public save_test::SaveFixture, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(OutOfRangeTest, IsKeptAsideAndThatPartStartsAfresh) {
    const OutOfRangeCase& c = GetParam();
    prefs().SetString(c.key, c.text);
    const int64_t before = bistro::CommonUtils::GetCurSecondTime();
    std::unique_ptr<PlayerData> kind = c.make();
    EXPECT_FALSE(kind->ReadOrRecover());
    EXPECT_EQ(Stored(BackupKey(c.key, before)), c.text);
    EXPECT_NE(Stored(c.key), c.text) << "the fresh part is written in place";
    const auto reports = PlayerData::TakeDamageReports();
    ASSERT_EQ(reports.size(), 1u);
    // The reason may hold more than the field's name, so it is searched rather than compared, and
    // shown in full on a failure.
    EXPECT_NE(reports[0].reason.find(c.field), std::string::npos) << reports[0].reason;
}

// T has to derive from PlayerData: the lambda returns a pointer to T, which std::function converts
// to the base pointer, so one suite can hold cases of different kinds.
template <class T>
std::function<std::unique_ptr<PlayerData>()> Make() {
    return [] { return std::make_unique<T>(); };
}

// The texts here are well-formed JSON, and only one value in each is out of range. Sound
// neighbours do not help: "NegativePatienceItems" has a good gold of 5 and still fails because of
// its -2.
INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRangeTest,
    ::testing::Values(
        OutOfRangeCase{"NegativeGold", PlayerPrefsKeys::Player_Prefs_Key_Money, R"({"gold": -411})", "gold",
                       Make<bistro::PlayerMoneyData>()},
        OutOfRangeCase{"NegativePatienceItems", PlayerPrefsKeys::Player_Prefs_Key_Money,
                       R"({"gold": 5, "itemPatientBuff": -2, "itemEquipState": 1})", "itemPatientBuff",
                       Make<bistro::PlayerMoneyData>()},
        OutOfRangeCase{"NegativeItemCount", PlayerPrefsKeys::Player_Prefs_Key_Item, R"({"item_101": 3, "item_201": -5})",
                       "item_201", Make<bistro::PlayerCollectItemData>()},
        OutOfRangeCase{"TutorialPastItsEnd", PlayerPrefsKeys::Player_Prefs_Key_Tutorial, R"({"tutorialProgress": 99})",
                       "tutorialProgress", Make<bistro::PlayerTutorialData>()},
        OutOfRangeCase{"TutorialBeforeItsStart", PlayerPrefsKeys::Player_Prefs_Key_Tutorial,
                       R"({"tutorialProgress": -4})", "tutorialProgress", Make<bistro::PlayerTutorialData>()},
        OutOfRangeCase{"FeverMarkNotAFlag", PlayerPrefsKeys::Player_Prefs_Key_Tutorial,
                       R"({"tutorialProgress": 2, "hasEnterTheFever": 7})", "hasEnterTheFever",
                       Make<bistro::PlayerTutorialData>()},
        OutOfRangeCase{"DeviceAboveItsTopLevel", PlayerPrefsKeys::Player_Prefs_Key_Pass,
                       R"({"openPassLevel": [], "deviceLevel": [{"refId": "device_1", "level": 999}]})", "device_1",
                       Make<bistro::PlayerPassData>()},
        OutOfRangeCase{"NegativeTimesPlayed", PlayerPrefsKeys::Player_Prefs_Key_Pass,
                       R"({"openPassLevel": [{"levelRefId": "pass_1_1", "times": -1, "finishAimType": []}]})", "times",
                       Make<bistro::PlayerPassData>()}),
    [](const ::testing::TestParamInfo<OutOfRangeCase>& info) { return std::string(info.param.name); });

// The upper edges have to pass: progress 4, marks of 1 and device level 4 are valid, while the
// cases above refuse 99, 7 and 999. A check that refused the limit itself would discard the saves
// of players who got furthest.
TEST_F(DamagedTextTest, TheHighestValuesTheGameWritesAreRead) {
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Tutorial,
                      R"({"tutorialProgress": 4, "hasEnterTheFever": 1, "hasShowRabbitTip": 1})");
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Pass,
                      R"({"openPassLevel": [], "deviceLevel": [{"refId": "device_1", "level": 4}]})");
    auto tutorial = std::make_unique<bistro::PlayerTutorialData>();
    EXPECT_TRUE(tutorial->ReadOrRecover());
    EXPECT_EQ(tutorial->tutorialProgress, 4);
    EXPECT_TRUE(kinds.pass->ReadOrRecover());
    EXPECT_EQ(kinds.pass->GetDeviceLevel("device_1"), 4);
    EXPECT_FALSE(PlayerData::HasDamageReports());
}

// The ready menu starts a day only with a chef at work.
TEST_F(DamagedTextTest, ASaveWithoutAWorkingChefGetsTheFirstChefBackToWork) {
    // The first text has no chefs at all. The second has two, both with state 0 and position 0, so
    // neither is at work.
    for (const char* chefs : {"[]", R"([{"chefState": 0, "chefRefId": "chef_1", "posIndex": 0},
                                        {"chefState": 0, "chefRefId": "chef_2", "posIndex": 0}])"}) {
        // Runs in each round so that the chef put to work for the first text is not still there
        // when the second is read.
        Remake();
        prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo, chefs);
        // A save without a working chef is put right during the load and does not count as damage,
        // so the result is true.
        EXPECT_TRUE(kinds.chef->ReadOrRecover()) << chefs;
        const auto working = kinds.chef->GetPlayerChefInfo(bistro::ChefState::Work);
        // Only one chef is put to work: with the second text, chef_2 stays as it was stored.
        ASSERT_EQ(working.size(), 1u) << chefs;
        EXPECT_EQ(working[0]->chefData->refId, "chef_1");
        EXPECT_EQ(working[0]->posIndex, 1);
    }
}

TEST_F(DamagedTextTest, ANegativeEnergyCountIsKeptAsideAndTheEnergyStartsFull) {
    // Energy is stored as an integer by a manager of its own, yet it follows the same rule and
    // adds to the same damage reports as the player data.
    prefs().SetInt(bistro::EnergyManager::SAVE_KEY_ENERGY_NUM, -3);
    const int64_t before = bistro::CommonUtils::GetCurSecondTime();
    // The manager is one shared instance, so Init is called after the bad count is stored to make
    // it load that count.
    bistro::EnergyManager::GetInstance()->Init();
    const std::string backup = BackupKey(bistro::EnergyManager::SAVE_KEY_ENERGY_NUM, before);
    ASSERT_FALSE(backup.empty());
    // The copy keeps the integer form, so it has to be read with GetInt and not as a text.
    EXPECT_EQ(prefs().GetInt(backup), -3);
    EXPECT_EQ(prefs().GetInt(bistro::EnergyManager::SAVE_KEY_ENERGY_NUM), bistro::EnergyManager::MAX_ENERGY);
    ASSERT_EQ(PlayerData::TakeDamageReports().size(), 1u);
}

}  // namespace
