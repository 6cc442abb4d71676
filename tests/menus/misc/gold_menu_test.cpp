// The gold shop as the player meets it: the top bar's gold button slides it in, each pack's price
// is the store's once the store has answered, a pack bought through the desktop store pays its gold
// once (into the purse, the hub's label and the committed save) and a purchase that fails pays
// nothing and says so.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/device.h"
#include "menus/hub/new_function_view.h"
#include "menus/misc/gold_menu_manager.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "misc_fixture.h"
#include "shell/config/scene_constant.h"

namespace misc_test {
namespace {

using bistro::GamePassManager;
using bistro::GoldMenuManager;
using engine::PurchaseOutcome;

// Plays the gold shop against the desktop store and checks the result in separate places: the
// purse, the hub's gold label, the committed save and the store's own list of approved purchases.
// A test sets up the store or the device, presses a pack and then steps frames, because an answer
// may come in a later frame or after billing.answerSeconds. The two derived suites repeat one
// purchase with different parameters, one for packs that pay and one for outcomes that must not.
class GoldShop : public MiscFixture {
protected:
    // The notice as a recorder: an achievement it would pay for does not blur what a pack pays.
    void EnterHubRecordingNotices() {
        // The callback that EnterHub is given fills in notice, so the pointer stays null in a test
        // that calls EnterHub() directly.
        EnterHub([this](bistro::PassCenter& center) { notice = UseFakeNotice(center); });
    }
    static std::string Lower(std::string id) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return id;
    }
    hub_test::FakeNotice* notice = nullptr;
    // Looked up at each call and not kept, so no pointer to the shop outlives a change of scene in
    // the fixture.
    GoldMenuManager* Shop() { return bistro_player::hub::GoldShop(); }
    // Cells count from 1, so PriceOf(2) reads Cell_2/Left/Text. If the label is missing, TextAt
    // returns a text that names the path, and the comparison fails with that path in its message.
    std::string PriceOf(int cell) { return TextAt(Shop()->content.get(), "Cell_" + std::to_string(cell) + "/Left/Text"); }
};

TEST_F(GoldShop, ThePricesAreTheTablesUntilTheStoreAnswersThenTheStoresWithItsCurrency) {
    // These prices differ from the table's on purpose: pack 1 costs 6 in the table and 0.99 here,
    // so a label shows which source it came from.
    app().settings().Set("billing.products", R"({"consumeitem_11": "0.99", "consumeitem_12": "4.99", "consumeitem_13": "9.99"})");
    app().settings().Set("billing.currency", "EUR");
    EnterHub();
    // SetUp has cleared the prices already. Clearing them again after the hub is entered makes the
    // first opening find none, even if some arrived in between.
    bistro::AndroidSDKMgr::ClearPrices();
    ASSERT_TRUE(Menus().OpenGoldShop());
    EXPECT_EQ(PriceOf(1), "6");
    EXPECT_EQ(PriceOf(2), "30");
    EXPECT_EQ(PriceOf(3), "98");
    EXPECT_EQ(TextAt(Shop()->content.get(), "Cell_2/Right/Gold/Text"), "+12000");
    // The shop is closed and opened again around the answer, so the test covers prices read at an
    // opening, not a change of labels while the shop is open.
    ASSERT_TRUE(Menus().CloseGoldShop());

    bistro::ZappzSDKManager::instance->RequestProductsData();
    Step(3);
    ASSERT_TRUE(Menus().OpenGoldShop());
    EXPECT_EQ(PriceOf(1), "EUR 0.99");
    EXPECT_EQ(PriceOf(3), "EUR 9.99");
}

// cell counts from 1, as in the Cell_ names, and gold is what the pack must add to the purse.
struct PackCase {
    int cell;
    int gold;
};

class GoldPack : public GoldShop, public ::testing::WithParamInterface<PackCase> {};

TEST_P(GoldPack, APaidPackIsCreditedOnceIntoThePurseTheLabelAndTheCommittedSave) {
    EnterHubRecordingNotices();
    const int before = Gold();
    // No frame is stepped between this call and the checks below, so BuyGoldPack has to return
    // with the gold already credited, shown and saved.
    ASSERT_TRUE(Menus().BuyGoldPack(GetParam().cell));
    EXPECT_EQ(Gold(), before + GetParam().gold);
    EXPECT_EQ(GoldLabel(), std::to_string(before + GetParam().gold));
    EXPECT_EQ(CommittedGold(), before + GetParam().gold) << "real money's gold is committed at once";
    // The whole list is compared, so a wrong product fails here and so does a second purchase of
    // the right one. The store's list holds the ids in lower case, hence Lower.
    EXPECT_EQ(Store().approvedPurchases(), std::vector<std::string>{Lower(GoldMenuManager::CellProduct(GetParam().cell))});
    // One more second gives a repeated answer time to arrive. For cell 2 the purse must still be
    // 12000 above its start, not 24000.
    StepSeconds(1);
    EXPECT_EQ(Gold(), before + GetParam().gold) << "paid once";
    EXPECT_EQ(BoxText(), "");
}

INSTANTIATE_TEST_SUITE_P(Packs, GoldPack, ::testing::Values(PackCase{1, 2000}, PackCase{2, 12000}, PackCase{3, 45000}));

// tip is a text key that Said turns into the displayed words. name becomes part of the test's
// name, so it may hold only letters, digits and underscores and must be unique in the suite.
struct FailCase {
    const char* name;
    PurchaseOutcome outcome;
    const char* tip;
};

class GoldPackFails : public GoldShop, public ::testing::WithParamInterface<FailCase> {};

TEST_P(GoldPackFails, AFailedPurchasePaysNothingAndSaysSo) {
    EnterHub();
    const int before = Gold();
    // The outcome has to be scripted before the purchase, because BuyGoldPack sends the request.
    Store().ScriptOutcome(GetParam().outcome);
    ASSERT_TRUE(Menus().BuyGoldPack(2));
    Step(2);
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(GoldLabel(), std::to_string(before));
    EXPECT_EQ(BoxText(), Said(GetParam().tip));
    EXPECT_FALSE(Shop()->isPaying()) << "the shop takes the next purchase";
}

// A declined purchase and an offline store share one tip while a cancelled one has its own, so the
// three cases also check that cancelling is told apart from failing.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GoldPackFails,
    ::testing::Values(FailCase{"declined", PurchaseOutcome::Decline, GoldMenuManager::Pay_Fail_Tip},
                      FailCase{"cancelled", PurchaseOutcome::Cancel, GoldMenuManager::Pay_Cancel_Tip},
                      FailCase{"store_offline", PurchaseOutcome::Offline, GoldMenuManager::Pay_Fail_Tip}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoldShop, OfflineTheFacadeRefusesAndTheShopStaysFree) {
    EnterHub();
    // This is the device's connection, not the store's Offline outcome used above: the box must
    // show the network text and not Pay_Fail_Tip.
    app().device().SetOnline(false);
    ASSERT_TRUE(Menus().OpenGoldShop());
    const int before = Gold();
    engine::SceneObject* buy = bistro_player::Reachable(app(), Shop()->content->Find("Cell_1"), "Left");
    // Reachable returns null when a tap cannot get to the part, so the test stops here before it
    // takes a screen position from it.
    ASSERT_NE(buy, nullptr);
    Player().finger.Tap(*bistro_player::ScreenOf(buy));
    Step(3);
    EXPECT_EQ(BoxText(), Said("Network_No_Connet"));
    EXPECT_FALSE(Shop()->isPaying());
    EXPECT_EQ(Gold(), before);
}

TEST_F(GoldShop, ASecondPressWhileTheStoreThinksBuysNothingMore) {
    app().settings().Set("billing.answerSeconds", "1");
    EnterHubRecordingNotices();
    const int before = Gold();
    ASSERT_TRUE(Menus().OpenGoldShop());
    engine::SceneObject* buy = bistro_player::Reachable(app(), Shop()->content->Find("Cell_1"), "Left");
    ASSERT_NE(buy, nullptr);
    Player().finger.Tap(*bistro_player::ScreenOf(buy));
    // Both taps land with no frame between them and with the answer a second away, so the second
    // one meets a purchase that is still open.
    Player().finger.Tap(*bistro_player::ScreenOf(buy));
    EXPECT_TRUE(Shop()->isPaying());
    // 1.5 s passes the one-second answer with room to spare. Two purchases would show as 4000 gold
    // and two entries in the store's list.
    StepSeconds(1.5f);
    EXPECT_EQ(Gold(), before + 2000);
    EXPECT_EQ(Store().approvedPurchases().size(), 1u);
}

TEST_F(GoldShop, AnAnswerAfterTheHubIsGoneStillPays) {
    app().settings().Set("billing.answerSeconds", "1");
    EnterHubRecordingNotices();
    const int before = Gold();
    ASSERT_TRUE(Menus().OpenGoldShop());
    engine::SceneObject* buy = bistro_player::Reachable(app(), Shop()->content->Find("Cell_3"), "Left");
    ASSERT_NE(buy, nullptr);
    Player().finger.Tap(*bistro_player::ScreenOf(buy));
    // The scene changes while the purchase is open. The check of PassCenter::Live() below proves
    // the order, without which the test could pass with the hub still there to take the answer.
    Core().LoadScene(bistro::SceneConstant::Scene_Operation);
    Step(3);
    ASSERT_EQ(bistro::PassCenter::Live(), nullptr) << "the hub is gone before the store answers";
    StepSeconds(1.5f);
    // Only the purse and the save are read from here on, since the shop and the gold label went
    // with the hub.
    EXPECT_EQ(Gold(), before + 45000);
    EXPECT_EQ(CommittedGold(), before + 45000);
}

TEST_F(GoldShop, AGoldAchievementReachedByThePurchaseShowsItsNoticeRightAfter) {
    EnterHubRecordingNotices();
    // The start must be below 1000 so that the 2000 gold of pack 1 carries the purse past that
    // mark during this purchase and not before it.
    ASSERT_LT(Gold(), 1000);
    ASSERT_TRUE(Menus().BuyGoldPack(1));
    ASSERT_EQ(notice->shown.size(), 1u) << "one notice, right after the answer";
    ASSERT_FALSE(notice->shown[0].empty());
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(notice->shown[0][0].rfind("achievement_", 0), 0u) << notice->shown[0][0];
}

// The panel and the navigation never disagree: a second press of the gold button while the panel
// still slides in closes it, and the level menu then opens as usual.
TEST_F(GoldShop, APressDuringTheSlideTurnsThePanelAroundAndTheHubStaysInStep) {
    EnterHub();
    TapTop(GamePassManager::Gold_Button);
    // Four frames let the slide begin but not end, and the check of isMove guards that timing.
    Step(4);
    ASSERT_TRUE(Shop()->isMove);
    TapTop(GamePassManager::Gold_Button);
    StepSeconds(0.5f);
    EXPECT_FALSE(Shop()->IsOpen());
    EXPECT_FALSE(Shop()->content->activeSelf());
    // The navigation keeps its own record of the open shop beside the shop's IsOpen(), and turning
    // the slide around has to clear both.
    EXPECT_FALSE(Nav()->isGoldMenuShowed);
    EXPECT_TRUE(HitActive(Bottom(GamePassManager::Button_Start))) << "the hub is unlocked";
}

TEST_F(GoldShop, WithTheShopOpenThePlayButtonClosesItAndOpensTheMapAfterIt) {
    EnterHub();
    ASSERT_TRUE(Menus().OpenGoldShop());
    TapBottom(GamePassManager::Button_Start);
    Step(2);
    EXPECT_FALSE(Center()->levelMenuController->IsShown()) << "the map waits for the shop to leave";
    ASSERT_TRUE(Player().StepUntil([&] { return bistro_player::hub::MapOpen(); }, 3));
    EXPECT_FALSE(Shop()->IsOpen());
    // viewAfterGoldMenu names the menu that waits for the shop to leave, and it must be empty
    // again once that menu has opened.
    EXPECT_TRUE(Nav()->viewAfterGoldMenu.empty());
}

}  // namespace
}  // namespace misc_test
