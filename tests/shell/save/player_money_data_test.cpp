// Gold and the patience item: gains and expenses with their reasons, the gold achievements, the
// stored text, and the server-kept gold of SDK channel 100 with its pending records.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/device.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/common_utils.h"
#include "save_fixture.h"

namespace {

using bistro::Json;
using bistro::PlayerMoneyData;
using bistro::PlayerPrefsKeys;

// money() dereferences kinds.money on each call, so it refers to the object held there at that
// moment. Tests that call Remake() read back through kinds.money as well.
class MoneyTest : public save_test::SaveFixture {
protected:
    PlayerMoneyData& money() { return *kinds.money; }
    int Reaches(const char* id) { return kinds.collect->GetAchievementReachCount(id); }
    // The null test comes first because no popup may exist yet; a test can then ask this before
    // any message was ever shown.
    bool BoxShowing() { return bistro::PopUpWindow::instance && bistro::PopUpWindow::instance->IsShowing(); }
    // Picks the branch where the server keeps the gold. It has to run before the gold call under
    // test; tests that leave it out exercise the purely local path.
    void ServerGold() { facade->curSDKChannel = bistro::SDKChannel::YiJie_Pelnor; }
    void Online(bool on) { app().device().SetOnline(on); }
};

// No save is called between the steps, so the stored value can only come from the gain or spend
// itself: 500 after the gain, then 500 - 120 = 380.
TEST_F(MoneyTest, GainsAndExpensesAreWrittenAtOnce) {
    money().AddGoldCount(500, "level");
    EXPECT_EQ(money().GetGoldCount(), 500);
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Money)["gold"], 500);
    EXPECT_TRUE(money().ReduceGoldCount(120, "chef"));
    EXPECT_EQ(money().GetGoldCount(), 380);
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Money)["gold"], 380);
    // The price may equal the gold exactly; one more, 381 against 380, is too much.
    EXPECT_TRUE(money().IsGoldEnough(380));
    EXPECT_FALSE(money().IsGoldEnough(381));
}

TEST_F(MoneyTest, AddingNothingWritesNothing) {
    money().AddGoldCount(0, "nothing");
    // The absent key shows that a zero gain writes nothing at all, which a check for a total of 0
    // could not tell from a stored 0.
    EXPECT_FALSE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_Money));
    money().AddGoldCount(10, "some");
    // The whole text is compared, so a zero gain that altered any other field, such as the pending
    // records, would show up too.
    const std::string text = Stored(PlayerPrefsKeys::Player_Prefs_Key_Money);
    money().AddGoldCount(0, "nothing");
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Money), text);
}

TEST_F(MoneyTest, ASpendLargerThanTheGoldIsRefusedWithoutAMessage) {
    money().SetGoldCount(500);
    const std::string text = Stored(PlayerPrefsKeys::Player_Prefs_Key_Money);
    // 600 against 500 is refused as a whole: nothing is taken in part, and both the total and the
    // stored text stay as they were.
    EXPECT_FALSE(money().ReduceGoldCount(600, "shop"));
    EXPECT_EQ(money().GetGoldCount(), 500);
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Money), text);
    // The caller tells the player; the callers' text id is kept here for them.
    EXPECT_FALSE(BoxShowing());
    EXPECT_STREQ(PlayerMoneyData::Gold_Not_Enough_Text_Id, "Gold_Not_Enough");
    // Spending exactly what is owned is allowed and ends at 0; only an amount above the total is
    // refused.
    EXPECT_TRUE(money().ReduceGoldCount(500, "shop"));
    EXPECT_EQ(money().GetGoldCount(), 0);
}

// A negative gain would work as a spend and a negative spend as a gain, 100 - (-50) = 150, so both
// leave the total alone and the spend returns false.
TEST_F(MoneyTest, NegativeAmountsAreRefused) {
    money().SetGoldCount(100);
    money().AddGoldCount(-50, "bug");
    EXPECT_EQ(money().GetGoldCount(), 100);
    EXPECT_FALSE(money().ReduceGoldCount(-50, "bug"));
    EXPECT_EQ(money().GetGoldCount(), 100);
    // The setter behaves differently from the two calls above: it does not keep the old 100 but
    // clamps -3 to 0, so the total never becomes negative.
    money().SetGoldCount(-3);
    EXPECT_EQ(money().GetGoldCount(), 0);
}

TEST_F(MoneyTest, TheTotalStopsAtTheLargestInt) {
    // 2147483000 + 1000 is 353 more than an int can hold. The sum has to be limited before it is
    // stored in an int, since signed overflow is undefined in C++ and could turn a rich player's
    // gold negative.
    money().SetGoldCount(2147483000);
    money().AddGoldCount(1000, "big");
    EXPECT_EQ(money().GetGoldCount(), 2147483647);
}

// The total after the gain is what gets compared, not the gain itself: 200 gold is enough for
// achievement_5 because the total becomes 1100. A total already above a threshold counts again
// with each further gain, so these are counts of gains and not one-time crossings.
TEST_F(MoneyTest, GoldAchievementsCountEveryGainAboveTheirThresholds) {
    money().SetGoldCount(900);
    money().AddGoldCount(200, "level");  // 1100
    EXPECT_EQ(Reaches("achievement_5"), 1);
    EXPECT_EQ(Reaches("achievement_6"), 0);
    money().AddGoldCount(1000, "level");  // 2100
    EXPECT_EQ(Reaches("achievement_5"), 2);
    EXPECT_EQ(Reaches("achievement_6"), 1);
    EXPECT_EQ(Reaches("achievement_7"), 0);
    // The total is still 2000 afterwards, well above the 1100 that counted before, yet the count
    // stays at 2 because only gains are checked.
    EXPECT_TRUE(money().ReduceGoldCount(100, "shop"));  // spending reaches nothing
    EXPECT_EQ(Reaches("achievement_5"), 2);
    // 2000 + 3000 = 5000 is high enough for all three achievements, so each of their counts rises
    // by one.
    money().AddGoldCount(3000, "level");  // 5000
    EXPECT_EQ(Reaches("achievement_5"), 3);
    EXPECT_EQ(Reaches("achievement_6"), 2);
    EXPECT_EQ(Reaches("achievement_7"), 1);
}

TEST_F(MoneyTest, StoredTextHasItsFieldsInOrder) {
    money().SetGoldCount(42);
    // Adding the item also puts it in use, which is why itemEquipState is 1 below without a call
    // to SetItemEquipState.
    money().AddItemPatientCount();
    const std::string text = Stored(PlayerPrefsKeys::Player_Prefs_Key_Money);
    // This compares the raw text rather than parsed JSON, so field order, spacing and the flag
    // written as a number are all fixed here. A change to any of them must be made in this string
    // on purpose.
    EXPECT_EQ(text, R"({"gold":42,"itemPatientBuff":1,"itemEquipState":1,"version":"0.0.1","content":""})");
    Remake();
    ASSERT_TRUE(kinds.money->ReadOrRecover());
    EXPECT_EQ(kinds.money->GetGoldCount(), 42);
    EXPECT_EQ(kinds.money->GetItemPatientCount(), 1);
    EXPECT_TRUE(kinds.money->IsItemEquipState());
}

TEST_F(MoneyTest, PendingRecordsAreReadOnlyWithAVersion) {
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Money,
                      R"({"gold": 10, "version": "0.0.1", "content": "500&Debug,-200&shop"})");
    ASSERT_TRUE(money().ReadOrRecover());
    // Commas part the records and & parts the amount from its reason, so the content gives {500,
    // "Debug"} and {-200, "shop"}. The sign is kept, as a negative amount stands for a spend.
    ASSERT_EQ(money().moneyRecordList.size(), 2u);
    EXPECT_EQ(money().moneyRecordList[0].gold, 500);
    EXPECT_EQ(money().moneyRecordList[0].src, "Debug");
    EXPECT_EQ(money().moneyRecordList[1].gold, -200);
    EXPECT_EQ(money().moneyRecordList[1].src, "shop");

    Remake();
    // The same content as above, but with no version field: the read still succeeds and the
    // records are ignored.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Money, R"({"gold": 10, "content": "500&Debug,-200&shop"})");
    ASSERT_TRUE(kinds.money->ReadOrRecover());
    EXPECT_TRUE(kinds.money->moneyRecordList.empty());
    // Lenient fields: an old text without them reads 0 and unequipped.
    EXPECT_EQ(kinds.money->GetItemPatientCount(), 0);
    EXPECT_FALSE(kinds.money->IsItemEquipState());
}

TEST_F(MoneyTest, OnlyTheValueOneEquipsTheItem) {
    // The 2 in itemEquipState is the point here; a test for any nonzero value would wrongly equip
    // the item. The two owned items do not help either, since the bonus needs the item in use.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Money, R"({"gold": 0, "itemPatientBuff": 2, "itemEquipState": 2})");
    ASSERT_TRUE(money().ReadOrRecover());
    EXPECT_EQ(money().GetItemPatientCount(), 2);
    EXPECT_FALSE(money().IsItemEquipState());
    EXPECT_FLOAT_EQ(money().GetItemPatientBuff(), 0.0f);
}

TEST_F(MoneyTest, PatienceItem) {
    EXPECT_FALSE(money().IsHasItemPaitent());
    money().ReducetemPatientCount();  // none owned: nothing
    EXPECT_EQ(money().GetItemPatientCount(), 0);

    money().AddItemPatientCount();
    EXPECT_TRUE(money().IsItemEquipState());
    EXPECT_FLOAT_EQ(money().GetItemPatientBuff(), 0.5f);
    // Taking the item out of use keeps it owned; only the bonus drops from 0.5 to 0, and the flag
    // is written at once.
    money().SetItemEquipState(false);
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Money)["itemEquipState"], 0);
    EXPECT_FLOAT_EQ(money().GetItemPatientBuff(), 0.0f);
    money().ReducetemPatientCount();  // owned but not in use: nothing
    EXPECT_EQ(money().GetItemPatientCount(), 1);

    money().AddItemPatientCount();  // always leaves it in use
    EXPECT_TRUE(money().IsItemEquipState());
    // From two items, the first use leaves one and keeps it equipped. Using the last one also
    // clears the equipped flag, so an empty stock never stays in use.
    money().ReducetemPatientCount();
    EXPECT_EQ(money().GetItemPatientCount(), 1);
    EXPECT_TRUE(money().IsItemEquipState());
    money().ReducetemPatientCount();
    EXPECT_EQ(money().GetItemPatientCount(), 0);
    EXPECT_FALSE(money().IsItemEquipState());
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Money)["itemPatientBuff"], 0);
}

// ---- Channel 100: the server keeps the gold ----

TEST_F(MoneyTest, ServerGainTakesTheServersTotal) {
    ServerGold();
    // An answer is the verdict, an underscore and the server's total: 1 accepts, and 1234 becomes
    // the gold. The local sum 0 + 100 is not used.
    backend->goldAnswers = {"1_1234"};
    money().AddGoldCount(100, "level");
    EXPECT_EQ(money().GetGoldCount(), 1234);
    ASSERT_EQ(backend->goldRequests.size(), 1u);
    EXPECT_EQ(backend->goldRequests[0]["gold"], 100);
    EXPECT_EQ(backend->goldRequests[0]["src"], "level");
    EXPECT_TRUE(money().moneyRecordList.empty());
    // The achievement follows the total taken from the server; the gain of 100 alone would not
    // reach it.
    EXPECT_EQ(Reaches("achievement_5"), 1);
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Money)["gold"], 1234);
}

TEST_F(MoneyTest, OfflineOrRefusedGainsAreAddedAndQueued) {
    ServerGold();
    // With no network a gain is not lost: it is added locally, kept as a pending record, and no
    // request is sent.
    Online(false);
    money().AddGoldCount(300, "level, day 2 & more");
    EXPECT_EQ(money().GetGoldCount(), 300);
    EXPECT_TRUE(backend->goldRequests.empty());
    ASSERT_EQ(money().moneyRecordList.size(), 1u);
    // The separators of the stored records never enter a reason.
    EXPECT_EQ(money().moneyRecordList[0].src, "level; day 2 + more");

    Online(true);
    backend->goldAnswers = {"0_0", "0_0"};  // the pending record is refused, then the new gain
    money().AddGoldCount(50, "bonus");
    // 300 + 50: the refused pending record is not added a second time, since its 300 was counted
    // when it was queued, and the 0 in a refusal is not taken as the total.
    EXPECT_EQ(money().GetGoldCount(), 350);
    ASSERT_EQ(money().moneyRecordList.size(), 2u);
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Money)["content"], "300&level; day 2 + more,50&bonus");

    // The stored records load back as they were.
    Remake();
    ASSERT_TRUE(kinds.money->ReadOrRecover());
    ASSERT_EQ(kinds.money->moneyRecordList.size(), 2u);
    EXPECT_EQ(kinds.money->moneyRecordList[0].src, "level; day 2 + more");
}

TEST_F(MoneyTest, PendingRecordsGoFirstAndOnlyTheAcceptedOnesLeave) {
    ServerGold();
    money().moneyRecordList = {{100, "a"}, {200, "b"}, {300, "c"}};
    // The answers are used in order for a, b and c. The refusal of b does not stop the loop, so c
    // is still sent, and the total ends at the 900 of the last accepted answer.
    backend->goldAnswers = {"1_600", "0_600", "1_900"};
    money().CommintMoneyRecord();
    EXPECT_EQ(money().GetGoldCount(), 900);
    ASSERT_EQ(money().moneyRecordList.size(), 1u);
    EXPECT_EQ(money().moneyRecordList[0].src, "b");
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Money)["content"], "200&b");

    backend->goldRequests.clear();
    // The leftover b goes first and gives 900 + 200 = 1100, then the new gain gives 1400. The
    // order matters because the last accepted total is the one kept.
    backend->goldAnswers = {"1_1100", "1_1400"};
    money().AddGoldCount(300, "level");
    ASSERT_EQ(backend->goldRequests.size(), 2u);
    EXPECT_EQ(backend->goldRequests[0]["src"], "b");
    EXPECT_EQ(backend->goldRequests[1]["src"], "level");
    EXPECT_EQ(money().GetGoldCount(), 1400);
    EXPECT_TRUE(money().moneyRecordList.empty());
}

TEST_F(MoneyTest, AnAcceptedGainWithoutATotalIsCountedOnce) {
    ServerGold();
    money().SetGoldCount(10);
    // With no total in the answer the gain is added locally, 10 + 5 = 15. It must not be queued as
    // well, or it would be sent and counted again.
    backend->goldAnswers = {"1"};
    money().AddGoldCount(5, "level");
    EXPECT_EQ(money().GetGoldCount(), 15);
    EXPECT_TRUE(money().moneyRecordList.empty());
}

TEST_F(MoneyTest, ServerSpend) {
    ServerGold();
    money().SetGoldCount(1000);
    backend->goldAnswers = {"0_1000"};
    EXPECT_FALSE(money().ReduceGoldCount(100, "shop"));
    EXPECT_EQ(money().GetGoldCount(), 1000);
    // 880 instead of 1000 - 100 = 900 shows that an accepted spend also takes the server's total
    // over the local subtraction. The amount travels as a negative number.
    backend->goldAnswers = {"1_880"};
    EXPECT_TRUE(money().ReduceGoldCount(100, "shop"));
    EXPECT_EQ(backend->goldRequests.back()["gold"], -100);
    EXPECT_EQ(money().GetGoldCount(), 880);
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Money)["gold"], 880);
    backend->goldAnswers = {"2"};  // neither a refusal nor a total
    EXPECT_FALSE(money().ReduceGoldCount(100, "shop"));
    EXPECT_EQ(money().GetGoldCount(), 880);
}

TEST_F(MoneyTest, AnOfflineServerSpendIsRefusedWithTheNetworkMessage) {
    ServerGold();
    money().SetGoldCount(1000);
    Online(false);
    // Unlike a gain, an offline spend is not applied and settled later; it fails, sends nothing
    // and tells the player why.
    EXPECT_FALSE(money().ReduceGoldCount(100, "shop"));
    EXPECT_EQ(money().GetGoldCount(), 1000);
    EXPECT_TRUE(backend->goldRequests.empty());
    ASSERT_TRUE(BoxShowing());
    EXPECT_EQ(bistro::PopUpWindow::instance->text->text, bistro::CommonUtils::GetStr(bistro::LocalString{"Network_No_Connet"}));
}

}  // namespace
