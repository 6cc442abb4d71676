/*
 * Checks the badge flags, which live directly in the preferences as one integer per badge instead
 * of in a JSON text. Setting stores 1 and clearing removes the key. With a login the account id
 * becomes part of the key, so accounts do not share badges.
 */
#include <gtest/gtest.h>

#include "shell/save/player_red_point_data.h"
#include "small_tables_fixture.h"

namespace {

using bistro::PlayerRedPointData;

class RedPointDataTest : public kinds_test::SmallTablesFixture {};

TEST_F(RedPointDataTest, ABadgeIsTheIntegerOneUnderItsOwnKey) {
    PlayerRedPointData badges;
    EXPECT_FALSE(badges.IsRedPointActive("Secret"));
    badges.SetActiveData("Secret");
    EXPECT_TRUE(badges.IsRedPointActive("Secret"));
    // The default -7 would show a missing key, which a default of 1 would hide.
    EXPECT_EQ(prefs().GetInt("RedPoint_Secret", -7), 1);
    EXPECT_TRUE(prefs().hasUnflushedWrites());
    badges.SetUnActiveData("Secret");
    EXPECT_FALSE(prefs().Has("RedPoint_Secret"));
    EXPECT_FALSE(badges.IsRedPointActive("Secret"));
}

TEST_F(RedPointDataTest, OnlyTheValueOneCountsAsOn) {
    prefs().SetInt("RedPoint_Chef", 2);
    // A text "1" is not the integer 1, so this badge stays off.
    prefs().SetString("RedPoint_Menu", "1");
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("Chef"));
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("Menu"));
}

TEST_F(RedPointDataTest, TheKindHasNoTextAndNoFirstRun) {
    PlayerRedPointData badges;
    EXPECT_EQ(badges.GetPlayerDataKey(), "-1");
    EXPECT_FALSE(badges.CheckInitNewData());
    badges.ToWrite();
    badges.ToRead();
    EXPECT_FALSE(prefs().hasUnflushedWrites());
}

TEST_F(RedPointDataTest, WithALoginTheBadgeKeyTakesTheAccountForm) {
    facade->isNeedLogin = true;
    facade->userId = "u1";
    PlayerRedPointData::SetActiveData("Secret");
    EXPECT_EQ(prefs().GetInt("RedPoint_Secret_u1"), 1);
    EXPECT_FALSE(prefs().Has("RedPoint_Secret"));
    EXPECT_TRUE(PlayerRedPointData::IsRedPointActive("Secret"));
    // Switching accounts changes the key looked up; u1's badge remains stored.
    facade->userId = "u2";
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("Secret"));
}

}  // namespace
