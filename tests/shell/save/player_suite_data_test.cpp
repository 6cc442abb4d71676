/*
 * Checks the outfits a player owns and wears: their stored text, the bonuses they add, and the
 * hook that runs after a new one is unlocked. Unlocking writes the list first and then calls the
 * static checkPuddingSkinAchieve, which the fixture replaces with a counter. Reading fills the
 * object from the text or, when the text is damaged, throws and leaves the object as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/save/player_suite_data.h"
#include "small_tables_fixture.h"

namespace {

using bistro::PlayerSuiteData;
using kinds_test::Json;

constexpr const char* kKey = "Player_Prefs_Key_Suite";

class SuiteDataTest : public kinds_test::SmallTablesFixture {
protected:
    void SetUp() override {
        SmallTablesFixture::SetUp();
        // The hook is static and shared by every PlayerSuiteData, so it is set again for each test
        // and counts into that test's own checks.
        PlayerSuiteData::checkPuddingSkinAchieve = [this] { ++checks; };
    }
    int checks = 0;
};

TEST_F(SuiteDataTest, AFirstRunOwnsAndWearsNothingAndIsWrittenAtOnce) {
    PlayerSuiteData data;
    data.FirstInitData();
    EXPECT_TRUE(data.GetUnlockedSuiteList().empty());
    EXPECT_EQ(Stored(kKey), R"({"equippedSuite_1":"","equippedSuite_2":"","list":[]})");
    EXPECT_TRUE(prefs().hasUnflushedWrites());
}

TEST_F(SuiteDataTest, ANewOutfitIsWrittenThenChecked) {
    PlayerSuiteData data;
    data.FirstInitData();
    // Replaces the counting hook to look at the preferences at the moment of the call, which tells
    // writing first from writing after.
    PlayerSuiteData::checkPuddingSkinAchieve = [&] {
        ++checks;
        // The check sees the outfit stored already.
        EXPECT_EQ(StoredJson(kKey)["list"], Json::array({"skinSuite_3"}));
    };
    data.UnlockSuite("skinSuite_3");
    EXPECT_TRUE(data.isUnlockSuite("skinSuite_3"));
    EXPECT_EQ(checks, 1);
}

TEST_F(SuiteDataTest, AnOwnedOutfitNeitherWritesNorChecks) {
    PlayerSuiteData data;
    data.FirstInitData();
    data.UnlockSuite("skinSuite_3");
    // Flushing clears the mark left by the first unlock, so any write by the second one would be
    // visible.
    prefs().Flush();
    data.UnlockSuite("skinSuite_3");
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(prefs().hasUnflushedWrites());
    EXPECT_EQ(data.GetUnlockedSuiteList().size(), 1u);
}

TEST_F(SuiteDataTest, ExactlyEightOutfitsMakeThePuddingSkin) {
    PlayerSuiteData data;
    data.FirstInitData();
    for (int i = 1; i <= 7; ++i) data.UnlockSuite("skinSuite_" + std::to_string(i));
    EXPECT_FALSE(data.isUnlockPuddingSkin());
    data.UnlockSuite("skinSuite_8");
    EXPECT_TRUE(data.isUnlockPuddingSkin());
    data.UnlockSuite("skinSuite_9");
    // The count is compared for equality: 7 is too few, 8 fits and 9 is too many. The hook still
    // ran for all nine new outfits.
    EXPECT_FALSE(data.isUnlockPuddingSkin());
    EXPECT_EQ(checks, 9);
}

TEST_F(SuiteDataTest, BonusesOfOneKindAddUp) {
    PlayerSuiteData data;
    data.FirstInitData();
    EXPECT_EQ(data.GetSuiteBuff(1), 0.0f);
    data.UnlockSuite("skinSuite_1");   // kind 1, 10 %
    data.UnlockSuite("skinSuite_2");   // kind 1, 20 %
    data.UnlockSuite("skinSuite_3");   // kind 2, 5 %
    data.UnlockSuite("skinSuite_4");   // no bonus
    // An owned id without a table row adds nothing and does not break the sum, so kind 1 stays at
    // 0.1 + 0.2 = 0.3.
    data.UnlockSuite("skinSuite_77");  // no row
    EXPECT_FLOAT_EQ(data.GetSuiteBuff(1), 0.3f);
    EXPECT_FLOAT_EQ(data.GetSuiteBuff(2), 0.05f);
    EXPECT_EQ(data.GetSuiteBuff(3), 0.0f);
}

TEST_F(SuiteDataTest, TheWornOutfitsAndTheListReadBack) {
    PlayerSuiteData data;
    data.FirstInitData();
    data.UnlockSuite("skinSuite_3");
    // Unlocked out of numerical order on purpose: the list keeps the order of unlocking, 3 before
    // 1, and is not sorted.
    data.UnlockSuite("skinSuite_1");
    data.equippedSuite_1 = "skinSuite_3";
    data.equippedSuite_2 = "skinSuite_1";
    data.ToWrite();
    EXPECT_EQ(
        Stored(kKey),
        R"({"equippedSuite_1":"skinSuite_3","equippedSuite_2":"skinSuite_1","list":["skinSuite_3","skinSuite_1"]})");
    PlayerSuiteData back;
    back.ToRead();
    EXPECT_EQ(back.GetUnlockedSuiteList(), (std::vector<std::string>{"skinSuite_3", "skinSuite_1"}));
    EXPECT_EQ(back.equippedSuite_1, "skinSuite_3");
    EXPECT_EQ(back.equippedSuite_2, "skinSuite_1");
}

TEST_F(SuiteDataTest, NothingStoredLeavesTheKindAsItIs) {
    PlayerSuiteData data;
    data.equippedSuite_1 = "skinSuite_2";
    data.ToRead();
    EXPECT_EQ(data.equippedSuite_1, "skinSuite_2");
}

class SuiteDamagedTest : public SuiteDataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SuiteDamagedTest, ATextLackingAMemberFailsTheReadAndChangesNothing) {
    prefs().SetString(kKey, GetParam());
    PlayerSuiteData data;
    // A list filled beforehand reveals a read that clears or half fills the object before it
    // fails.
    data.unlockedSuiteList = {"skinSuite_1"};
    EXPECT_ANY_THROW(data.ToRead());
    EXPECT_EQ(data.unlockedSuiteList, (std::vector<std::string>{"skinSuite_1"}));
}

// Covers a missing member for each of the three fields, a list that is a string, a null outfit, an
// array instead of an object, and malformed JSON.
INSTANTIATE_TEST_SUITE_P(Texts, SuiteDamagedTest,
                         ::testing::Values(R"({"equippedSuite_1":"","list":[]})", R"({"equippedSuite_2":"","list":[]})",
                                           R"({"equippedSuite_1":"","equippedSuite_2":""})",
                                           R"({"equippedSuite_1":"","equippedSuite_2":"","list":"skinSuite_1"})",
                                           R"({"equippedSuite_1":null,"equippedSuite_2":"","list":[]})", "[]",
                                           "{list"));

}  // namespace
