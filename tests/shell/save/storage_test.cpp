// The storage functions and the per-account key form, the plain keys, and the stored account lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "framework/utils/common_utils.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/save/player_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/save/player_red_point_data.h"
#include "shell/save/sdk_user_list.h"
#include "support/headless_fixture.h"

namespace {

using bistro::CommonUtils;
using bistro::SDKUserList;
using bistro::ZappzSDKManager;

class StorageTest : public bistro_test::HeadlessFixture {
protected:
    void TearDown() override {
        // The flag is static and outlives the test object, so a case that turned it on would leave
        // plain keys in force for tests that run later in the same process.
        CommonUtils::isReadUnLoginData = false;
        HeadlessFixture::TearDown();
    }
    engine::PrefStore& prefs() { return app().prefs(); }
};

// One row of the key table. The name becomes the test's suffix, so it has to be unique and made of
// characters GoogleTest accepts.
struct KeyCase {
    const char* name;
    // When false, the test never asks for the facade and the row's needLogin and userId are
    // ignored, so the key is formed without the test setting any login state.
    bool facade;
    bool needLogin;
    const char* userId;
    bool readUnLogin;
    const char* expected;
};

class KeyFormTest : public StorageTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFormTest, KeyTakesItsForm) {
    const KeyCase& c = GetParam();
    if (c.facade) {
        ZappzSDKManager* facade = ZappzSDKManager::GetInstance();
        facade->isNeedLogin = c.needLogin;
        facade->userId = c.userId;
    }
    CommonUtils::isReadUnLoginData = c.readUnLogin;
    // The account part is appended only while a login is needed and the read flag is off. With
    // user u1 the key ends in "_u1". An empty or refused id still leaves the underscore, so that
    // key differs from the plain one.
    EXPECT_EQ(CommonUtils::CheckNewKey("Player_Prefs_Key_Money"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, KeyFormTest,
    ::testing::Values(
        // Before the SDK answers init, a login is still assumed and nobody is logged in.
        KeyCase{"NoFacadeYet", false, true, "", false, "Player_Prefs_Key_Money_"},
        KeyCase{"BeforeInitAnswer", true, true, "", false, "Player_Prefs_Key_Money_"},
        KeyCase{"LoggedIn", true, true, "u1", false, "Player_Prefs_Key_Money_u1"},
        KeyCase{"NoLoginNeeded", true, false, "u1", false, "Player_Prefs_Key_Money"},
        KeyCase{"ReadingUnLoginData", true, true, "u1", true, "Player_Prefs_Key_Money"},
        // An id the facade would refuse never reaches a key, even when set behind its back.
        KeyCase{"IdWithSeparator", true, true, "u1_x", false, "Player_Prefs_Key_Money_"},
        KeyCase{"IdWithPath", true, true, "../u1", false, "Player_Prefs_Key_Money_"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(StorageTest, LoggedInAccountUsesOnlyItsOwnKeys) {
    ZappzSDKManager* facade = ZappzSDKManager::GetInstance();
    facade->isNeedLogin = true;
    facade->userId = "u1";
    // The plain key gets a different amount, 77, so that a write, read or delete that slips past
    // the account suffix shows up as a changed or missing value here.
    prefs().SetString("Player_Prefs_Key_Money", R"({"gold":77})");

    CommonUtils::SavePlayerData("Player_Prefs_Key_Money", R"({"gold":5})");
    EXPECT_EQ(prefs().GetString("Player_Prefs_Key_Money_u1"), R"({"gold":5})");
    EXPECT_EQ(prefs().GetString("Player_Prefs_Key_Money"), R"({"gold":77})");
    EXPECT_EQ(CommonUtils::GetPlayerData("Player_Prefs_Key_Money"), R"({"gold":5})");

    // Zero is also what an absent int key reads as, so only Has can show that the write took place
    // and under which key.
    CommonUtils::SavePlayerDataInt("Player_Prefs_Key_Music", 0);
    EXPECT_TRUE(prefs().Has("Player_Prefs_Key_Music_u1"));
    EXPECT_FALSE(prefs().Has("Player_Prefs_Key_Music"));
    EXPECT_TRUE(CommonUtils::HasPlayerDataKey("Player_Prefs_Key_Music"));

    CommonUtils::DeletePlayerDataKey("Player_Prefs_Key_Money");
    EXPECT_FALSE(prefs().Has("Player_Prefs_Key_Money_u1"));
    EXPECT_TRUE(prefs().Has("Player_Prefs_Key_Money"));
}

TEST_F(StorageTest, BeforeTheInitAnswerTheLanguageKeyHasABareUnderscore) {
    // The call only brings the facade into being with its initial state. The test sets no field on
    // it, because the bare underscore comes from that state: login needed, empty id.
    ZappzSDKManager::GetInstance();
    prefs().SetInt("Player_Prefs_Key_Language_", 3);
    EXPECT_TRUE(CommonUtils::HasPlayerDataKey("Player_Prefs_Key_Language"));
    EXPECT_EQ(CommonUtils::GetPlayerDataInt("Player_Prefs_Key_Language"), 3);
}

TEST_F(StorageTest, AbsentKeysReadEmptyAndZero) {
    ZappzSDKManager::GetInstance()->isNeedLogin = false;
    EXPECT_EQ(CommonUtils::GetPlayerData("Player_Prefs_Key_Pass"), "");
    EXPECT_EQ(CommonUtils::GetPlayerDataInt("Player_Prefs_Key_SFX"), 0);
    EXPECT_FALSE(CommonUtils::HasPlayerDataKey("Player_Prefs_Key_Pass"));
    EXPECT_EQ(CommonUtils::Encrypt("abc"), "abc");
    EXPECT_EQ(CommonUtils::Decrypt("abc"), "abc");
}

// The return value tells whether fresh data was filled in. For money with nothing stored, 40 is
// reset to 0 and the result is true. Once 40 has been written, the call returns false and leaves
// it alone. The red point kind returns false even with nothing stored.
TEST_F(StorageTest, CheckInitNewDataFillsOnlyAKindWithoutStoredData) {
    ZappzSDKManager::GetInstance()->isNeedLogin = false;
    bistro::PlayerRedPointData badges;
    EXPECT_FALSE(badges.CheckInitNewData());

    bistro::PlayerMoneyData money;
    money.goldCount = 40;
    EXPECT_TRUE(money.CheckInitNewData());
    EXPECT_EQ(money.goldCount, 0);

    money.goldCount = 40;
    money.ToWrite();
    EXPECT_FALSE(money.CheckInitNewData());
    EXPECT_EQ(money.goldCount, 40);
}

TEST_F(StorageTest, AKindsOwnWriteDoesNotFlush) {
    ZappzSDKManager::GetInstance()->isNeedLogin = false;
    // Starting from a flushed store means that any unflushed write seen below comes from the gold
    // calls. They write 100 and then 60 but leave the commit to somebody else.
    ASSERT_TRUE(prefs().Flush());
    bistro::PlayerMoneyData money;
    money.AddGoldCount(100, "test");
    EXPECT_TRUE(prefs().hasUnflushedWrites());
    EXPECT_TRUE(money.ReduceGoldCount(40, "test"));
    EXPECT_TRUE(prefs().hasUnflushedWrites());
}

// ---- Account lists ----

TEST_F(StorageTest, AccountListAddsEachIdOnce) {
    // An empty id is ignored both before the list exists, where it must not create one, and
    // afterwards. Adding a1 again leaves the text as it was, byte for byte, so the order of first
    // adding is kept.
    const std::string key = bistro::PlayerPrefsKeys::Player_Prefs_Key_SDK_User_New;
    EXPECT_FALSE(SDKUserList::getUserIDArray(key).has_value());
    SDKUserList::saveSDKUser(key, "");
    EXPECT_FALSE(prefs().Has(key));
    SDKUserList::saveSDKUser(key, "a1");
    SDKUserList::saveSDKUser(key, "b2");
    const std::string text = prefs().GetString(key);
    EXPECT_EQ(text, R"(["a1","b2"])");
    SDKUserList::saveSDKUser(key, "a1");
    SDKUserList::saveSDKUser(key, "");
    EXPECT_EQ(prefs().GetString(key), text);
    EXPECT_EQ(SDKUserList::GetUserIds(key), (std::vector<std::string>{"a1", "b2"}));
}

TEST_F(StorageTest, RemovingTheOnlyIdDeletesTheList) {
    const std::string key = bistro::PlayerPrefsKeys::Player_Prefs_Key_SDK_User;
    SDKUserList::saveSDKUser(key, "a1");
    // Removing an id that is not listed must leave the list untouched. Only taking out the last
    // entry deletes the key, so an empty array is not left in the store.
    SDKUserList::removeSDKUser(key, "zz");
    EXPECT_EQ(prefs().GetString(key), R"(["a1"])");
    SDKUserList::removeSDKUser(key, "a1");
    EXPECT_FALSE(prefs().Has(key));
    SDKUserList::removeSDKUser(key, "a1");  // no list: only a debug line
    EXPECT_FALSE(prefs().Has(key));
}

TEST_F(StorageTest, RemovingAnIdRemovesEveryCopy) {
    // A list written by an older game may name an account twice; one copy left behind would hand
    // the same progress to a second new account.
    const std::string key = bistro::PlayerPrefsKeys::Player_Prefs_Key_SDK_User;
    // The duplicates stand on both sides of b2, so a removal that stops at the first match, or
    // drops only neighbouring copies, would leave an old_1 behind.
    prefs().SetString(key, R"(["old_1","b2","old_1"])");
    SDKUserList::removeSDKUser(key, "old_1");
    EXPECT_EQ(prefs().GetString(key), R"(["b2"])");
}

TEST_F(StorageTest, AListThatIsNoArrayIsKeptAsideAndANewOneStarts) {
    const std::string key = bistro::PlayerPrefsKeys::Player_Prefs_Key_SDK_User_New;
    // Text that does not parse gives no list, just as an absent key does, but saving must not
    // simply overwrite it. The old text is moved to a key that ends in the second of the save.
    prefs().SetString(key, "{broken");
    EXPECT_FALSE(SDKUserList::getUserIDArray(key).has_value());
    const int64_t before = CommonUtils::GetCurSecondTime();
    SDKUserList::saveSDKUser(key, "a1");
    EXPECT_EQ(prefs().GetString(key), R"(["a1"])");
    std::string kept;
    // The clock may tick between reading it and saving, so the current second and the next two are
    // tried. An absent key reads as empty, which keeps the loop going until the copy is found.
    for (int64_t t = before; t <= before + 2 && kept.empty(); ++t)
        kept = prefs().GetString(fmt::format("{}_Damaged_{}", key, t));
    EXPECT_EQ(kept, "{broken");
}

}  // namespace
