/*
 * Plays the game's billing bridge against the desktop billing service and checks the exact texts
 * it gets back. SetUp creates a scene object that records the callbacks and names it through
 * InitSDK; requests then go by name through the Java bridge, and Answers steps one frame and
 * returns what was recorded. What a request answers depends on the settings, the network state,
 * scripted outcomes, the price table and the owned products, which tests arrange before calling.
 * Purchase failures join product id and code with a colon, while price answers join products with
 * & and fields with #.
 */
#include "engine/phone/desktop_billing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "phone_test_support.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;
using phone_test::MakeRecorder;
using phone_test::Recorder;

// The class is looked up by this exact text. No test here registers it, so it must already be
// present when the app starts.
const char* const kActivity = "com.corvanel.tolvek.google.MainActivity";

// The billing bridge's side: an object named at InitSDK that hears every answer.
class BillingTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        // The base goes first because the lines below need the running app and its scene.
        HeadlessFixture::SetUp();
        // The recorder hears just the methods listed here. A new kind of answer has to be added to
        // the list, or tests will not see it.
        bridge = MakeRecorder("BillingBridge",
                              {"paySuccessCallBack", "payFailCallBack", "queryProductPriceSuccessCallback",
                               "queryProductPriceFailCallback", "querySuccessCallBack", "queryFailCallBack",
                               "consumeSuccessCallback", "consumeFailCallback", "onErrorCallback", "onEnd"});
        EXPECT_TRUE(Call("InitSDK", "BillingBridge"));
    }
    // As the game's bridge calls the activity: through the class's static "Instance".
    bool Call(const std::string& method, const std::string& text) {
        return app().bridge().CallOnStaticField(kActivity, "Instance", method, text);
    }
    // The answers of one call, which all arrive on the next frame.
    std::vector<std::string> Answers(const std::string& method, const std::string& text) {
        // Earlier answers are dropped, so the result belongs to this call alone. The helper steps
        // a single frame and therefore does not suit tests that set billing.answerSeconds.
        bridge->got.clear();
        EXPECT_TRUE(Call(method, text));
        EXPECT_TRUE(bridge->got.empty()) << "answered inside the call";
        Step();
        return bridge->got;
    }
    DesktopBilling& billing() { return app().bridge().billing(); }
    // Belongs to its scene object, not to the fixture, and is valid as long as that object lives.
    Recorder* bridge = nullptr;
};

using Texts = std::vector<std::string>;

struct OutcomeCase {
    const char* setting;
    bool online;
    const char* answer;
};

class BillingOutcomeTest : public BillingTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(BillingOutcomeTest, PurchaseAnswersTheOutcomeOfTheSetting) {
    const OutcomeCase& c = GetParam();
    // Both inputs are set before the request, and the network state can override an approving
    // setting.
    app().settings().Set("billing.outcome", c.setting);
    app().device().SetOnline(c.online);
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_31"), Texts{c.answer});
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BillingOutcomeTest,
    ::testing::Values(OutcomeCase{"approve", true, "paySuccessCallBack(consumeitem_31)"},
                      OutcomeCase{"decline", true, "payFailCallBack(consumeitem_31:6)"},
                      OutcomeCase{"cancel", true, "payFailCallBack(consumeitem_31:1)"},
                      OutcomeCase{"offline", true, "payFailCallBack(consumeitem_31:2)"},
                      // A device without network cannot pay, whatever the store would say.
                      OutcomeCase{"approve", false, "payFailCallBack(consumeitem_31:2)"},
                      // A mistyped setting never hands out goods.
                      OutcomeCase{"aprove", true, "payFailCallBack(consumeitem_31:6)"}));

TEST_F(BillingTest, ApproveIsTheDefaultAndScriptedOutcomesComeFirstOnePerCall) {
    // Runs with neither a setting nor a script, which shows that approval is the default.
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_11"), Texts{"paySuccessCallBack(consumeitem_11)"});
    // Each purchase takes one outcome from the front of the script: item 12 gets the decline, and
    // item 13 finds the script used up and falls back to approval.
    billing().ScriptOutcomes({PurchaseOutcome::Cancel, PurchaseOutcome::Decline});
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_11"), Texts{"payFailCallBack(consumeitem_11:1)"});
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_12"), Texts{"payFailCallBack(consumeitem_12:6)"});
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_13"), Texts{"paySuccessCallBack(consumeitem_13)"});
    // Approved purchases are consumed by the activity itself: buying the same product again works.
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_11"), Texts{"paySuccessCallBack(consumeitem_11)"});
    // The history keeps purchase order and repeats, and leaves out the two that failed.
    EXPECT_EQ(billing().approvedPurchases(), (Texts{"consumeitem_11", "consumeitem_13", "consumeitem_11"}));
}

TEST_F(BillingTest, TwoPurchasesInOneFrameAreAnsweredInOrder) {
    billing().ScriptOutcomes({PurchaseOutcome::Approve, PurchaseOutcome::Cancel});
    Call("SearchAndPurchaseById", "consumeitem_11");
    Call("SearchAndPurchaseById", "consumeitem_12");
    // Both requests were made before this one step, so it must deliver both answers, each paired
    // with its own scripted outcome.
    Step();
    EXPECT_EQ(bridge->got, (Texts{"paySuccessCallBack(consumeitem_11)", "payFailCallBack(consumeitem_12:1)"}));
}

TEST_F(BillingTest, PriceQueryAnswersEachKnownProductWithCurrencyAndMillionths) {
    // Prices are in millionths of the currency unit: 990000 is 0.99 and 4990000 is 4.99.
    billing().SetProduct("consumeitem_11", 990000);
    billing().SetProduct("consumeitem_12", 4990000);
    billing().SetProduct("consumeitem_31", 0, "EUR");
    // The answer follows the order of the request, not that of the table. The unknown item 99 is
    // left out without failing the query, and a price of 0 still counts as known.
    EXPECT_EQ(Answers("QueryProductPrice", "consumeitem_12&consumeitem_11&consumeitem_99&consumeitem_31"),
              Texts{"queryProductPriceSuccessCallback(consumeitem_12#USD#4990000&consumeitem_11#USD#990000&"
                    "consumeitem_31#EUR#0)"});
}

TEST_F(BillingTest, PriceTableAndCurrencyComeFromTheSettings) {
    app().settings().Set("billing.currency", "CNY");
    // A number is taken as millionths already, whereas a text is a decimal price, so "4.99"
    // becomes 4990000. Product ids match regardless of case: consumeItem_11 in the table answers a
    // query for consumeitem_11. An entry that cannot be read is logged and skipped, and the rest
    // of the table still loads.
    app().settings().Set("billing.products", R"({"consumeItem_11": 6000000, "consumeitem_12": "4.99", "bad": "x"})");
    EXPECT_EQ(Answers("QueryProductPrice", "consumeitem_11&consumeitem_12&bad"),
              Texts{"queryProductPriceSuccessCallback(consumeitem_11#CNY#6000000&consumeitem_12#CNY#4990000)"});
    EXPECT_TRUE(Log::Contains("billing.products, product bad"));
}

TEST_F(BillingTest, PriceQueryFailsOfflineAndWhenNoProductIsKnown) {
    billing().SetProduct("consumeitem_11", 990000);
    app().device().SetOnline(false);
    EXPECT_EQ(Answers("QueryProductPrice", "consumeitem_11"), Texts{"queryProductPriceFailCallback(2)"});
    app().device().SetOnline(true);
    // The offline setting gives the same code as a device without network, although the device is
    // online again here.
    app().settings().Set("billing.outcome", "offline");
    EXPECT_EQ(Answers("QueryProductPrice", "consumeitem_11"), Texts{"queryProductPriceFailCallback(2)"});
    app().settings().Set("billing.outcome", "approve");
    // Online but with no requested product in the table, the query fails with 4 instead of
    // succeeding with an empty list.
    EXPECT_EQ(Answers("QueryProductPrice", "consumeitem_77"), Texts{"queryProductPriceFailCallback(4)"});
}

TEST_F(BillingTest, WithAPriceTableOnlyItsProductsCanBeBought) {
    // With no price table, other tests buy whatever id they like. A single entry is enough to turn
    // the table into the list of what is for sale.
    billing().SetProduct("consumeitem_11", 990000);
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_77"), Texts{"payFailCallBack(consumeitem_77:4)"});
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_11"), Texts{"paySuccessCallBack(consumeitem_11)"});
}

TEST_F(BillingTest, OwnedPurchasesAreQueriedAndConsumed) {
    EXPECT_EQ(Answers("QueryPurchases", "consumeitem_41"), Texts{"queryFailCallBack(consumeitem_41:8)"});
    // The consume callbacks carry no text, so the bridge has to remember which product it asked
    // about.
    EXPECT_EQ(Answers("ConsumeGood", "consumeitem_41"), Texts{"consumeFailCallback()"});
    // Puts the product in the state of a purchase that was paid for but not yet consumed.
    billing().AddOwned("consumeitem_41");
    // An unconsumed purchase blocks buying the product again.
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_41"), Texts{"payFailCallBack(consumeitem_41:7)"});
    EXPECT_EQ(Answers("QueryPurchases", "consumeitem_41"), Texts{"querySuccessCallBack(consumeitem_41)"});
    EXPECT_EQ(Answers("ConsumeGood", "consumeitem_41"), Texts{"consumeSuccessCallback()"});
    // Consuming ends the ownership, which is why the product has to be added again for the offline
    // half.
    EXPECT_FALSE(billing().IsOwned("consumeitem_41"));
    billing().AddOwned("consumeitem_41");
    app().device().SetOnline(false);
    // The network is checked before ownership: the product is owned, yet the answer is code 2 and
    // not a success.
    EXPECT_EQ(Answers("QueryPurchases", "consumeitem_41"), Texts{"queryFailCallBack(consumeitem_41:2)"});
    EXPECT_EQ(Answers("ConsumeGood", "consumeitem_41"), Texts{"consumeFailCallback()"});
    // A consume that fails offline must leave the purchase in place, so that it can be consumed
    // later.
    EXPECT_TRUE(billing().IsOwned("consumeitem_41"));
}

TEST_F(BillingTest, ErrorAndEndAnswers) {
    EXPECT_EQ(Answers("SearchAndPurchaseById", ""), Texts{"onErrorCallback(SearchAndPurchaseById: no product id)"});
    // The next two answers are raised directly by the service and not through Answers, so the list
    // is cleared by hand.
    bridge->got.clear();
    billing().RaiseError("service timeout");
    billing().EndConnection();
    Step();
    EXPECT_EQ(bridge->got, (Texts{"onErrorCallback(service timeout)", "onEnd()"}));
    // After the end, requests are refused until the bridge initialises again.
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_11"), Texts{"onErrorCallback(billing service is not connected)"});
    // Initialising again restores the connection, and purchases work as before.
    Call("InitSDK", "BillingBridge");
    EXPECT_EQ(Answers("SearchAndPurchaseById", "consumeitem_11"), Texts{"paySuccessCallBack(consumeitem_11)"});
}

TEST_F(BillingTest, AnswersGoToTheObjectNamedAtInitAndAreLostWithoutIt) {
    Recorder* other = MakeRecorder("SecondBridge", {"paySuccessCallBack"});
    // A second InitSDK replaces the receiver; it does not add one, so the first bridge hears
    // nothing.
    Call("InitSDK", "SecondBridge");
    Call("SearchAndPurchaseById", "consumeitem_11");
    Step();
    EXPECT_EQ(other->got, Texts{"paySuccessCallBack(consumeitem_11)"});
    EXPECT_TRUE(bridge->got.empty());
    // The bridge object is gone (a scene change): the answer is lost, nothing waits for it.
    Destroy(other->sceneObject());
    Step();
    Call("SearchAndPurchaseById", "consumeitem_12");
    // The second frame gives a retry the chance to show itself. An empty queue and the log line
    // together prove that the answer was dropped and not kept.
    Step(2);
    EXPECT_EQ(app().bridge().pendingAnswers(), 0u);
    EXPECT_TRUE(Log::Contains("phone answer paySuccessCallBack to SecondBridge dropped"));
}

TEST_F(BillingTest, AnswersCanTakeAWhile) {
    app().settings().Set("billing.answerSeconds", "0.5");
    // Uses Call directly, because Answers would look after one frame, long before the half second
    // is over.
    Call("SearchAndPurchaseById", "consumeitem_11");
    StepSeconds(0.4f);
    EXPECT_TRUE(bridge->got.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(bridge->got, Texts{"paySuccessCallBack(consumeitem_11)"});
}

}  // namespace
