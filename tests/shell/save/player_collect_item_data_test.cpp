/*
 * Checks the saved record of items, achievements and customer satisfaction against the preference
 * store that the fixture supplies. The usual path is to fill an object with FirstInitData or from
 * stored text, change it, and compare up to three views: the object, the raw text under its key,
 * and a second object read back from the store. Badges are read through static calls of
 * PlayerRedPointData, and announcements through the fixture's `unlocked` list. Item and
 * achievement changes reach the store at once, but satisfaction waits for ToWrite, which has to
 * come before any check of its new stored text. The parameterised suite at the end feeds damaged
 * texts to both the throwing and the recovering read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_red_point_data.h"
#include "small_tables_fixture.h"

namespace {

using bistro::PlayerCollectItemData;
using bistro::PlayerRedPointData;
using kinds_test::Json;

constexpr const char* kItemKey = "Player_Prefs_Key_Item";
// This key spells "Refs" where the other two spell "Prefs". It has to match the stored key letter
// for letter, so evening out the spelling would look up a different entry.
constexpr const char* kAchievementKey = "Player_Refs_Key_Achievement";
constexpr const char* kSatisfactionKey = "Player_Prefs_Key_Satisfaction";

class CollectItemDataTest : public kinds_test::SmallTablesFixture {
protected:
    // A kind filled from the store, as the next load makes it.
    std::unique_ptr<PlayerCollectItemData> Reloaded() {
        // FirstInitData is not called, so the contents come from the stored texts or from the
        // read's own defaults. Writes that are still waiting for a flush are seen too.
        auto fresh = std::make_unique<PlayerCollectItemData>();
        fresh->ToRead();
        return fresh;
    }
};

TEST_F(CollectItemDataTest, FirstRunHasNoItemsNoAchievementsAndOneZeroPerCustomerType) {
    PlayerCollectItemData data;
    data.FirstInitData();
    EXPECT_TRUE(data.allItemList.empty());
    EXPECT_EQ(data.achievementReachList.size(), 0u);
    // The small table has four customer types, so the list gets four zeros, one each for
    // customerType_1 to customerType_4.
    EXPECT_EQ(data.customerSatisfaction, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(prefs().hasUnflushedWrites()) << "the first run's full save writes the defaults";
    data.ToWrite();
    EXPECT_EQ(Stored(kItemKey), "{}");
    // Even with no achievements the text carries a count. The reader depends on it: an achievement
    // text without a count is one of the damaged cases below.
    EXPECT_EQ(StoredJson(kAchievementKey), Json({{"count", 0}}));
    EXPECT_EQ(Stored(kSatisfactionKey), "[0,0,0,0]");
}

TEST_F(CollectItemDataTest, ANewSecretItemIsListedCountedAndLightsItsBadges) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.AddItem("item_12", 1);
    EXPECT_TRUE(data.IsExistItem("item_12"));
    EXPECT_EQ(data.GetItemNum("item_12"), 1);
    // One new item lights two badges, the shared "Secret" one and one named by the item's own id.
    EXPECT_TRUE(PlayerRedPointData::IsRedPointActive("Secret"));
    EXPECT_TRUE(PlayerRedPointData::IsRedPointActive("item_12"));
    // Written at once, without a flush.
    EXPECT_EQ(StoredJson(kItemKey), Json({{"item_12", 1}}));
    // The new count is already in the store but not flushed, and the reload on the next line must
    // still find it.
    EXPECT_TRUE(prefs().hasUnflushedWrites());
    EXPECT_EQ(Reloaded()->GetItemNum("item_12"), 1);
}

TEST_F(CollectItemDataTest, AnItemNumberedNinetyOrMoreLightsNoBadge) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.AddItem("item_101", 5);
    // 90 is the edge of the badge rule: item_12 above lights its badges, while 90 itself already
    // stays dark.
    data.AddItem("item_90", 1);
    EXPECT_EQ(data.GetItemNum("item_101"), 5);
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("Secret"));
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("item_101"));
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("item_90"));
}

TEST_F(CollectItemDataTest, AddingCapsAt99ButANewItemTakesTheWholeAmount) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.AddItem("item_101", 97);
    // 97 + 5 would be 102, so the count stops at 99.
    data.AddItem("item_101", 5);
    // The cap applies only when an amount is added to an item already listed. A first add stores
    // its amount as given, so 150 stays 150, and the reload below shows that reading does not cut
    // it either.
    data.AddItem("item_102", 150);
    EXPECT_EQ(data.GetItemNum("item_101"), 99);
    EXPECT_EQ(data.GetItemNum("item_102"), 150);
    auto back = Reloaded();
    // The list keeps the order in which the items were first added, and the stored text carries
    // that order through a reload.
    EXPECT_EQ(back->allItemList, (std::vector<std::string>{"item_101", "item_102"}));
    EXPECT_EQ(back->GetItemNum("item_101"), 99);
    EXPECT_EQ(back->GetItemNum("item_102"), 150);
}

TEST_F(CollectItemDataTest, ReducingStopsAtZeroAndKeepsTheItemListed) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.AddItem("item_101", 3);
    // 3 - 10 would be -7, but the count stops at 0. The floor matters beyond this call, because a
    // negative item count in the store is treated as damage by the next load.
    data.reduceItem("item_101", 10);
    EXPECT_EQ(data.GetItemNum("item_101"), 0);
    // An item used up stays listed with count 0, so IsExistItem tells whether it was ever
    // obtained, not whether any is left. Use GetItemNum for the latter.
    EXPECT_TRUE(data.IsExistItem("item_101"));
    EXPECT_EQ(StoredJson(kItemKey), Json({{"item_101", 0}}));
}

TEST_F(CollectItemDataTest, ReducingAnItemNeverHeldChangesAndWritesNothing) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.reduceItem("item_5", 1);
    EXPECT_EQ(data.GetItemNum("item_5"), 0);
    EXPECT_FALSE(data.IsExistItem("item_5"));
    // FirstInitData stores nothing by itself, so an existing key here could only come from
    // reduceItem writing for an item it does not hold.
    EXPECT_FALSE(prefs().Has(kItemKey));
}

TEST_F(CollectItemDataTest, AFirstReachIsRecordedAnnouncedAndLightsBadgesOnce) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.ReachOnceAchievement("achievement_5");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"achievement_5"}));
    EXPECT_TRUE(PlayerRedPointData::IsRedPointActive("Achievement"));
    EXPECT_TRUE(PlayerRedPointData::IsRedPointActive("achievement_5"));
    // Both badges are switched off by hand, so that the second reach would be caught if it lit
    // them again.
    PlayerRedPointData::SetUnActiveData("Achievement");
    PlayerRedPointData::SetUnActiveData("achievement_5");

    data.ReachOnceAchievement("achievement_5");
    // A repeated reach still raises the count from 1 to 2 and stores it. Only the announcement and
    // the badges are limited to the first time.
    EXPECT_EQ(data.GetAchievementReachCount("achievement_5"), 2);
    EXPECT_EQ(unlocked.size(), 1u) << "only the first reach is announced";
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("Achievement"));
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("achievement_5"));
    EXPECT_EQ(Reloaded()->GetAchievementReachCount("achievement_5"), 2);
    EXPECT_TRUE(prefs().hasUnflushedWrites());
}

TEST_F(CollectItemDataTest, TheAchievementTextNumbersItsMembersFromZero) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.ReachOnceAchievement("achievement_5");
    // The text is compared letter for letter because the reader looks its members up by these
    // built names. The index follows an underscore in "achievement_Collect_0" but is joined
    // directly in "achievement_Reach_Count0" and "achievement_Reach_State0". State 0 means that
    // the reward is still to be taken.
    EXPECT_EQ(
        Stored(kAchievementKey),
        R"({"count":1,"achievement_Collect_0":"achievement_5","achievement_Reach_Count0":1,"achievement_Reach_State0":0})");
}

TEST_F(CollectItemDataTest, TheRewardListHoldsAnAchievementUntilItsRewardIsTaken) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.ReachOnceAchievement("achievement_2");
    data.ReachOnceAchievement("achievement_1");
    // The order is that of the first reach, not of the ids, so achievement_2 comes before
    // achievement_1.
    EXPECT_EQ(data.GetRewardList(), (std::vector<std::string>{"achievement_2", "achievement_1"}));
    // Taking the reward moves the state from 0 to 1. The record itself stays, and only
    // GetRewardList leaves it out.
    data.ChangeRewardState("achievement_2");
    EXPECT_EQ(data.GetRewardList(), (std::vector<std::string>{"achievement_1"}));
    ASSERT_NE(data.GetAchievementRecord("achievement_2"), nullptr);
    EXPECT_EQ(data.GetAchievementRecord("achievement_2")->state, 1);
    EXPECT_EQ(Reloaded()->GetRewardList(), (std::vector<std::string>{"achievement_1"}));

    // An id that was never reached must not gain a record by having its reward state changed.
    data.ChangeRewardState("achievement_9");
    EXPECT_EQ(data.GetAchievementRecord("achievement_9"), nullptr);
    EXPECT_EQ(data.GetAchievementReachCount("achievement_9"), 0);
}

TEST_F(CollectItemDataTest, RemovingAnAchievementForgetsItInTheStoreToo) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.ReachOnceAchievement("achievement_4");
    data.ReachOnceAchievement("achievement_5");
    EXPECT_TRUE(data.RemoveAchievement("achievement_4"));
    // The result tells whether a record was there to remove, so the second call for the same id
    // returns false.
    EXPECT_FALSE(data.RemoveAchievement("achievement_4"));
    auto back = Reloaded();
    // The remaining record has moved from second place to first, and has to be read back complete
    // from the rewritten text.
    EXPECT_EQ(back->GetAchievementRecord("achievement_4"), nullptr);
    EXPECT_EQ(back->GetAchievementReachCount("achievement_5"), 1);
    // A later first reach is a new record, announced again.
    data.ReachOnceAchievement("achievement_4");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"achievement_4", "achievement_5", "achievement_4"}));
}

TEST_F(CollectItemDataTest, SatisfactionIsIndexedByTheTypeNumber) {
    PlayerCollectItemData data;
    data.FirstInitData();
    // The number in the id counts from 1 and the list from 0, so customerType_3 reads index 2,
    // which holds the 1.
    data.customerSatisfaction = {0, 0, 1, 0};
    EXPECT_EQ(data.GetSatisfaction("customerType_3"), 1);
    EXPECT_EQ(data.GetSatisfaction("customerType_2"), 0);
}

TEST_F(CollectItemDataTest, AFirstSatisfiedCustomerLightsBadgesAndLaterOnesDoNot) {
    PlayerCollectItemData data;
    data.FirstInitData();
    data.AddSatisfaction("customerType_2");
    EXPECT_EQ(data.GetSatisfaction("customerType_2"), 1);
    EXPECT_TRUE(PlayerRedPointData::IsRedPointActive("Customer"));
    EXPECT_TRUE(PlayerRedPointData::IsRedPointActive("customerType_2"));
    PlayerRedPointData::SetUnActiveData("Customer");
    // Satisfaction works as a mark rather than a tally: a second satisfied customer leaves it at
    // 1, and the badge switched off above stays off.
    data.AddSatisfaction("customerType_2");
    EXPECT_EQ(data.GetSatisfaction("customerType_2"), 1);
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("Customer"));
}

TEST_F(CollectItemDataTest, SetSatisfactionCapsAtOneButKeepsNegatives) {
    PlayerCollectItemData data;
    data.FirstInitData();
    // The limit works on the upper side only: 5 is cut to 1, while -2 is stored as it is.
    data.SetSatisfaction("customerType_1", 5);
    data.SetSatisfaction("customerType_4", -2);
    EXPECT_EQ(data.GetSatisfaction("customerType_1"), 1);
    EXPECT_EQ(data.GetSatisfaction("customerType_4"), -2);
}

TEST_F(CollectItemDataTest, SatisfactionIsWrittenOnlyByTheFullWrite) {
    PlayerCollectItemData data;
    data.FirstInitData();
    // This puts a known text of four zeros in the store, so the checks below can tell that later
    // changes did not reach it.
    data.ToWrite();
    prefs().Flush();
    data.AddSatisfaction("customerType_1");
    data.SetSatisfaction("customerType_3", 1);
    EXPECT_EQ(Stored(kSatisfactionKey), "[0,0,0,0]");
    data.AddItem("item_101", 1);  // another text of the kind is written; satisfaction still waits
    EXPECT_EQ(Stored(kSatisfactionKey), "[0,0,0,0]");
    // Types 1 and 3 were set in memory, which are indexes 0 and 2, so the full write turns the
    // four zeros into [1,0,1,0].
    data.ToWrite();
    EXPECT_EQ(Stored(kSatisfactionKey), "[1,0,1,0]");
    EXPECT_EQ(Reloaded()->customerSatisfaction, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(CollectItemDataTest, ATypeOutsideTheTableIsIgnored) {
    PlayerCollectItemData data;
    data.FirstInitData();
    // The table runs from 1 to 4, so 0 and 5 lie just outside either end, "x" holds no number and
    // -1 is negative. Used unchecked, number minus one would give index -1 for type 0 and index 4
    // for type 5, both outside the four-element list.
    for (const char* id : {"customerType_0", "customerType_5", "customerType_x", "customerType_-1"}) {
        data.AddSatisfaction(id);
        data.SetSatisfaction(id, 1);
        EXPECT_EQ(data.GetSatisfaction(id), 0) << id;
    }
    EXPECT_EQ(data.customerSatisfaction, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(PlayerRedPointData::IsRedPointActive("Customer"));
}

TEST_F(CollectItemDataTest, ReadingKeepsTheStoredOrdersAndLenientStates) {
    // The ids are deliberately out of number order, one count is a number in quotes and one is 0.
    // All three are accepted, and "4" reads as 4.
    prefs().SetString(kItemKey, R"({"item_7":2,"item_101":"4","item_3":0})");
    // Members 0 and 2 carry the same id, and member 0 has no state. Reading in index order,
    // achievement_9 first gets count 2 and then count 5, but stays ahead of achievement_1.
    prefs().SetString(
        kAchievementKey,
        R"({"count":3,"achievement_Collect_0":"achievement_9","achievement_Reach_Count0":2,)"
        R"("achievement_Collect_1":"achievement_1","achievement_Reach_Count1":1,"achievement_Reach_State1":1,)"
        R"("achievement_Collect_2":"achievement_9","achievement_Reach_Count2":5,"achievement_Reach_State2":0})");
    prefs().SetString(kSatisfactionKey, "[1,0]");
    auto loaded = Reloaded();
    PlayerCollectItemData& data = *loaded;
    EXPECT_EQ(data.allItemList, (std::vector<std::string>{"item_7", "item_101", "item_3"}));
    EXPECT_EQ(data.GetItemNum("item_101"), 4);
    // A repeated id replaces the record in its first place; a missing state reads 0.
    std::vector<std::string> ids;
    for (const auto& [id, record] : data.GetAchievementReachList()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"achievement_9", "achievement_1"}));
    EXPECT_EQ(data.GetAchievementReachCount("achievement_9"), 5);
    // achievement_1 was stored with state 1, its reward taken, so only achievement_9 with its
    // final state 0 is left.
    EXPECT_EQ(data.GetRewardList(), (std::vector<std::string>{"achievement_9"}));
    // A shorter stored array fills the table's size with 0.
    EXPECT_EQ(data.customerSatisfaction, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(CollectItemDataTest, StoredSatisfactionBeyondTheTableIsKeptAndWrittenBack) {
    // Six values are stored for a table of four types. The last two stay in the list but cannot be
    // reached by an id, and the full write must put them back, or loading and saving would lose
    // them.
    prefs().SetString(kSatisfactionKey, "[1,1,0,1,1,1]");
    auto loaded = Reloaded();
    PlayerCollectItemData& data = *loaded;
    EXPECT_EQ(data.GetSatisfaction("customerType_4"), 1);
    EXPECT_EQ(data.GetSatisfaction("customerType_5"), 0) << "not a type of the table";
    data.ToWrite();
    EXPECT_EQ(Stored(kSatisfactionKey), "[1,1,0,1,1,1]");
}

TEST_F(CollectItemDataTest, NothingStoredReadsAsAFirstRun) {
    // A plain read with none of the keys present does not throw. It ends with the same contents as
    // FirstInitData.
    auto loaded = Reloaded();
    PlayerCollectItemData& data = *loaded;
    EXPECT_TRUE(data.allItemList.empty());
    EXPECT_EQ(data.achievementReachList.size(), 0u);
    EXPECT_EQ(data.customerSatisfaction, (std::vector<int>{0, 0, 0, 0}));
}

// One damaged case: the text and the key it is stored under. The other two keys keep good texts.
struct DamagedText {
    const char* key;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and uses it in its messages. Without it, a
// failing case would be shown as the raw bytes of two pointers.
void PrintTo(const DamagedText& d, std::ostream* os) { *os << d.key << " = " << d.text; }

// The parameter comes in through WithParamInterface because the fixture already derives from the
// GoogleTest base class. TestWithParam would bring in that base a second time.
class CollectItemDamagedTest : public CollectItemDataTest, public ::testing::WithParamInterface<DamagedText> {};

TEST_P(CollectItemDamagedTest, ADamagedTextFailsTheReadChangesNothingAndIsKeptAside) {
    // Good texts in the other two keys, the damaged one in its own.
    prefs().SetString(kItemKey, R"({"item_101":3})");
    prefs().SetString(kAchievementKey,
                      R"({"count":1,"achievement_Collect_0":"achievement_1","achievement_Reach_Count0":1})");
    prefs().SetString(kSatisfactionKey, "[1,0,0,0]");
    // Replaces one of the three good texts, so a failure can only come from the case under test.
    prefs().SetString(GetParam().key, GetParam().text);

    PlayerCollectItemData data;
    data.FirstInitData();
    // item_1 differs from the stored item_101 and from the empty default. When the achievement or
    // satisfaction text is the damaged one, the item text is still readable, so a read that stored
    // its parts one by one would leave item_101 here.
    data.allItemList = {"item_1"};
    data.itemNum["item_1"] = 1;
    EXPECT_ANY_THROW(data.ToRead());
    EXPECT_EQ(data.allItemList, (std::vector<std::string>{"item_1"})) << "a failed read changes nothing";

    PlayerCollectItemData fresh;
    // The same damage that makes ToRead throw is turned into a false result, with a report left in
    // PlayerData.
    EXPECT_FALSE(fresh.ReadOrRecover());
    auto reports = bistro::PlayerData::TakeDamageReports();
    // One failed load gives one report, however many texts are kept for it.
    ASSERT_EQ(reports.size(), 1u);
    // Every text of the kind is kept, the damaged one exactly as it was.
    bool kept = false;
    // A backup's key is the original key, then "_Damaged_", then an ending that the test does not
    // know. Searching with rfind from position 0 is therefore a test for the prefix.
    for (const std::string& backup : reports[0].backupKeys)
        if (backup.rfind(std::string(GetParam().key) + "_Damaged_", 0) == 0) kept = Stored(backup) == GetParam().text;
    EXPECT_TRUE(kept);
    // The recovered object starts empty, even where the stored item_101 was readable: good parts
    // are not mixed with defaults.
    EXPECT_TRUE(fresh.allItemList.empty());
    EXPECT_EQ(fresh.customerSatisfaction, (std::vector<int>{0, 0, 0, 0}));
}

// The cases cover JSON that breaks off, the wrong outer shape, and values that are no numbers. An
// achievement count has to match its members: count 2 with only member 0 fails, and so does count
// 1 without an id.
INSTANTIATE_TEST_SUITE_P(
    Texts, CollectItemDamagedTest,
    ::testing::Values(DamagedText{kItemKey, "{\"item_1\":"}, DamagedText{kItemKey, "[1,2]"},
                      DamagedText{kItemKey, R"({"item_1":"many"})"}, DamagedText{kItemKey, R"({"item_1":null})"},
                      DamagedText{kAchievementKey, R"({"achievement_Collect_0":"achievement_1"})"},
                      DamagedText{kAchievementKey,
                                  R"({"count":2,"achievement_Collect_0":"a","achievement_Reach_Count0":1})"},
                      DamagedText{kAchievementKey, R"({"count":1,"achievement_Reach_Count0":1})"},
                      DamagedText{kAchievementKey, "oops"}, DamagedText{kSatisfactionKey, R"({"1":1})"},
                      DamagedText{kSatisfactionKey, R"([1,"x"])"}, DamagedText{kSatisfactionKey, ""}));

}  // namespace
