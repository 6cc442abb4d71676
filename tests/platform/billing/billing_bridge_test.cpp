// The store's billing bridge on the desktop store: the store's price answers, and purchases that
// are answered exactly once whatever the store sends back (or fails to send).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/core/settings.h"
#include "engine/phone/desktop_billing.h"
#include "engine/phone/java_bridge.h"
#include "platform/billing/android_sdk_mgr.h"
#include "platform/billing/google_billing.h"
#include "support/headless_fixture.h"

namespace {

using bistro::AndroidSDKMgr;
using Texts = std::vector<std::string>;

// Purchases and price queries go out through the bridge object, and the store's answers come back
// as messages sent to that object by name. The desktop store answers on a later frame, so a test
// steps frames to let it speak, or uses Send to play the store's side itself. Buy gathers every
// answer in one list, which shows wrong, missing and repeated answers alike. Prices go a separate
// way, into a static table and currency that belong to no bridge object.
class BillingBridgeTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The price table and the currency are static and survive the application, so they are
        // cleared before as well as after each test.
        AndroidSDKMgr::ClearPrices();
        // The bridge object is fetched only after this call has succeeded. Both checks are ASSERTs
        // because the tests use the pointer without looking at it again.
        ASSERT_TRUE(AndroidSDKMgr::InitSdk());
        bridge = AndroidSDKMgr::Instance();
        ASSERT_NE(bridge, nullptr);
    }
    void TearDown() override {
        AndroidSDKMgr::ClearPrices();
        HeadlessFixture::TearDown();
    }
    engine::DesktopBilling& store() { return app().bridge().billing(); }
    // A purchase whose answers are noted as "<id> <code>".
    void Buy(const std::string& productId) {
        // The id is noted as the callback receives it, which lets a test tell the caller's
        // spelling from the store's lower-case one. Code 0 stands for a completed purchase.
        bridge->Pay(productId, [this](const std::string& id, int code) { answers.push_back(id + " " + std::to_string(code)); });
    }
    // An answer of the activity, by name on the bridge object.
    void Send(const std::string& method, const std::string& text = {}) {
        // Messages without a text, such as "onEnd", go through the overload that passes no
        // argument.
        if (text.empty())
            engine::SendMessage(AndroidSDKMgr::Object_Name, method);
        else
            engine::SendMessage(AndroidSDKMgr::Object_Name, method, text);
    }
    static std::string Code(int code) { return std::to_string(code); }

    // Not owned here: the pointer is dead once a test destroys the bridge's scene object.
    AndroidSDKMgr* bridge = nullptr;
    Texts answers;
};

TEST_F(BillingBridgeTest, InitNamesTheBridgeObjectToTheActivity) {
    EXPECT_EQ(store().answerObject(), AndroidSDKMgr::Object_Name);
    EXPECT_EQ(AndroidSDKMgr::Instance(), bridge) << "one bridge object";
}

// ---- Price answers ----

struct PriceCase {
    // The answer is a list of entries joined by "&", each made of product id, currency and price
    // in millionths, joined by "#".
    std::string answer;
    std::map<std::string, std::string> prices;
    std::string currency;
};

class PriceAnswer : public BillingBridgeTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceAnswer, FillsThePriceTableAndTheCurrency) {
    Send("queryProductPriceSuccessCallback", GetParam().answer);
    // The whole table is compared, so an entry that should have been skipped fails the case too.
    EXPECT_EQ(AndroidSDKMgr::productsInfo, GetParam().prices);
    EXPECT_EQ(AndroidSDKMgr::currencyCode, GetParam().currency);
}

// A price is divided by a million: 4990000 becomes "4.99". Ids are stored in lower case, and when
// several entries carry a usable price the last one sets the currency, as KRW does after JPY. In
// the GBP case the leading USD entry counts as 0 and so leaves no currency behind. The IDR price
// is the largest signed 64-bit number, and all its digits must survive, which a conversion through
// double would not manage.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceAnswer,
    ::testing::Values(
        PriceCase{"consumeitem_11#USD#990000&consumeitem_12#USD#4990000",
                  {{"consumeitem_11", "0.99"}, {"consumeitem_12", "4.99"}}, "USD"},
        // A price of 0 stores "0" and leaves the currency as it was.
        PriceCase{"consumeitem_31#EUR#0", {{"consumeitem_31", "0"}}, ""},
        PriceCase{"consumeitem_31#EUR#0&consumeitem_41#JPY#120000000",
                  {{"consumeitem_31", "0"}, {"consumeitem_41", "120"}}, "JPY"},
        // A price that is no whole number counts as 0; entries of fewer than three parts are skipped.
        PriceCase{"consumeitem_13#USD#9.99&broken&consumeitem_11#USD&consumeitem_12#GBP#1500000",
                  {{"consumeitem_13", "0"}, {"consumeitem_12", "1.5"}}, "GBP"},
        PriceCase{"ConsumeItem_11#USD#6990000", {{"consumeitem_11", "6.99"}}, "USD"},
        // Prices past 2147.483647 units need 64 bits of millionths: 2 500 yen is not 0.
        PriceCase{"consumeitem_41#JPY#2500000000&consumeitem_13#KRW#99000000000",
                  {{"consumeitem_41", "2500"}, {"consumeitem_13", "99000"}}, "KRW"},
        PriceCase{"consumeitem_11#IDR#9223372036854775807", {{"consumeitem_11", "9223372036854.775807"}}, "IDR"},
        // Past 64 bits is no price: 0, the currency left as it was.
        PriceCase{"consumeitem_11#USD#9223372036854775808", {{"consumeitem_11", "0"}}, ""}));

TEST_F(BillingBridgeTest, ALaterPriceAnswerReplacesAnEntryAndKeepsTheOthers) {
    Send("queryProductPriceSuccessCallback", "consumeitem_11#USD#990000&consumeitem_12#USD#4990000");
    Send("queryProductPriceSuccessCallback", "consumeitem_11#CNY#6000000");
    // The second answer is merged into the table: consumeitem_12 keeps its 4.99. The currency is a
    // single value for the whole table and follows the last answer.
    EXPECT_EQ(AndroidSDKMgr::productsInfo,
              (std::map<std::string, std::string>{{"consumeitem_11", "6"}, {"consumeitem_12", "4.99"}}));
    EXPECT_EQ(AndroidSDKMgr::currencyCode, "CNY");
}

TEST_F(BillingBridgeTest, PricesAskedOfTheDesktopStoreArriveLowerCased) {
    store().SetProduct("consumeitem_11", 990000, "USD");
    store().SetProduct("consumeitem_31", 1990000, "USD");
    // The ids are asked for in the game's mixed case while the store holds them in lower case. The
    // store has no consumeitem_99, which simply gets no entry.
    AndroidSDKMgr::QueryProductInfo("consumeItem_31&consumeItem_11&consumeItem_99");
    EXPECT_TRUE(AndroidSDKMgr::productsInfo.empty()) << "the store answers on a later frame";
    Step(2);
    EXPECT_EQ(AndroidSDKMgr::productsInfo,
              (std::map<std::string, std::string>{{"consumeitem_11", "0.99"}, {"consumeitem_31", "1.99"}}));
    EXPECT_EQ(AndroidSDKMgr::currencyCode, "USD");
}

// The conversion is static and needs no application, hence no fixture.
TEST(BillingPriceText, MillionthsBecomeShortDecimalTexts) {
    const std::vector<std::pair<long long, std::string>> cases = {
        {0, "0"}, {990000, "0.99"}, {6990000, "6.99"}, {1000000, "1"}, {1, "0.000001"}, {12345678, "12.345678"},
        {2147483647, "2147.483647"}};
    // Up to six decimals are written and trailing zeros are dropped, along with the point if
    // nothing follows it: 1 gives "0.000001", 990000 gives "0.99" and 1000000 gives "1".
    for (const auto& [micros, text] : cases) EXPECT_EQ(AndroidSDKMgr::MicrosToText(micros), text) << micros;
}

// ---- Purchases on the desktop store ----

TEST_F(BillingBridgeTest, AnApprovedPurchaseIsAnsweredOnceWithTheIdAsTheCallerGaveIt) {
    app().settings().Set("billing.outcome", "approve");
    Buy("consumeItem_31");
    EXPECT_TRUE(answers.empty()) << "the store answers on a later frame";
    EXPECT_TRUE(bridge->IsPending());
    Step(3);
    // The store knows the product as consumeitem_31, but the caller gets back the id it passed in.
    EXPECT_EQ(answers, Texts{"consumeItem_31 0"});
    EXPECT_EQ(store().approvedPurchases(), Texts{"consumeitem_31"});
    EXPECT_FALSE(bridge->IsPending());
    Send("paySuccessCallBack", "consumeitem_31");  // a repeated answer finds nothing to call
    EXPECT_EQ(answers.size(), 1u);
}

struct OutcomeCase {
    std::string setting;
    int code;
};

class DeclinedPurchase : public BillingBridgeTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(DeclinedPurchase, IsAnsweredOnceWithTheStoresCode) {
    // The outcome is set before the purchase starts, as the store answers within the next frames.
    app().settings().Set("billing.outcome", GetParam().setting);
    Buy("consumeItem_11");
    Step(3);
    EXPECT_EQ(answers, Texts{"consumeItem_11 " + Code(GetParam().code)});
    EXPECT_TRUE(store().approvedPurchases().empty());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DeclinedPurchase,
                         ::testing::Values(OutcomeCase{"decline", engine::DesktopBilling::kError},
                                           OutcomeCase{"cancel", engine::DesktopBilling::kUserCanceled},
                                           OutcomeCase{"offline", engine::DesktopBilling::kServiceUnavailable}));

TEST_F(BillingBridgeTest, TwoPaysInARowRefuseTheSecondAndKeepTheFirstWaiting) {
    // No outcome is set here, and the store then approves, as the code 0 further down shows.
    Buy("consumeItem_11");
    Buy("consumeItem_12");
    // The refusal is delivered inside the second Pay, before any frame runs, so it stands ahead of
    // the first purchase's answer in the list.
    EXPECT_EQ(answers, Texts{"consumeItem_12 " + Code(AndroidSDKMgr::Code_Busy)}) << "refused at once";
    Step(3);
    EXPECT_EQ(answers, (Texts{"consumeItem_12 " + Code(AndroidSDKMgr::Code_Busy), "consumeItem_11 0"}));
    EXPECT_EQ(store().approvedPurchases(), Texts{"consumeitem_11"}) << "the store never saw the refused one";
    // The first answer has freed the bridge, so the product refused before is now accepted.
    Buy("consumeItem_12");
    Step(3);
    EXPECT_EQ(answers.back(), "consumeItem_12 0");
    EXPECT_EQ(answers.size(), 3u);
}

// ---- Answers that are not the waiting purchase's own ----

struct FailureTextCase {
    std::string text;
    std::string id;
    int code;
};

// A failure text is the product id, a colon and the code. Code 0 would read as a completed
// purchase, so a missing, unreadable or zero code becomes Code_Unknown_Failure. The same goes for
// trailing characters, as in "4x", and for 99999999999, which does not fit a 32-bit int.
TEST(BillingFailureText, EveryFailureGetsANonzeroCode) {
    const std::vector<FailureTextCase> cases = {
        {"consumeitem_11:7", "consumeitem_11", 7},
        {"consumeitem_11:-3", "consumeitem_11", -3},
        {"consumeitem_11", "consumeitem_11", AndroidSDKMgr::Code_Unknown_Failure},
        {"consumeitem_11:", "consumeitem_11", AndroidSDKMgr::Code_Unknown_Failure},
        {"consumeitem_11:abc", "consumeitem_11", AndroidSDKMgr::Code_Unknown_Failure},
        {"consumeitem_11:0", "consumeitem_11", AndroidSDKMgr::Code_Unknown_Failure},
        {"consumeitem_11:4x", "consumeitem_11", AndroidSDKMgr::Code_Unknown_Failure},
        {"consumeitem_11:99999999999", "consumeitem_11", AndroidSDKMgr::Code_Unknown_Failure},
    };
    for (const auto& c : cases) {
        std::string id;
        // Starting at 0 means that a parser which left the code untouched would fail the checks
        // below.
        int code = 0;
        AndroidSDKMgr::ParseFailure(c.text, id, code);
        EXPECT_EQ(id, c.id) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_NE(code, 0) << c.text;
    }
}

// One message from the activity that arrives while consumeItem_31 is waiting, and what it does to
// that purchase.
struct StrayCase {
    std::string name;
    std::string method;
    std::string text;
    // The answer the waiting purchase of consumeItem_31 gets at once; "" = it keeps waiting.
    std::string immediate;
};

class StrayAnswer : public BillingBridgeTest, public ::testing::WithParamInterface<StrayCase> {};

// The waiting purchase is answered exactly once: at once for an answer that ends it, otherwise by
// its own answer afterwards.
TEST_P(StrayAnswer, NeverLeavesThePurchaseUnanswered) {
    const StrayCase& c = GetParam();
    // The purchase has to start before the activity class is unregistered; the other way round it
    // would be answered at once with Code_Call_Failed and nothing would be left waiting.
    bridge->Pay("consumeItem_31", [this](const std::string& id, int code) { answers.push_back(id + " " + Code(code)); });
    // The desktop store's own answer is dropped: the test plays the activity.
    app().bridge().UnregisterClass(bistro::GoogleBilling::Activity_Class);
    Send(c.method, c.text);
    if (c.immediate.empty()) {
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(bridge->IsPending());
        // The stray message must not have used up the callback: the purchase's own answer still
        // reaches it.
        Send("paySuccessCallBack", "consumeitem_31");
        EXPECT_EQ(answers, Texts{"consumeItem_31 0"});
    } else {
        EXPECT_EQ(answers, Texts{"consumeItem_31 " + c.immediate});
        EXPECT_FALSE(bridge->IsPending());
        // A late success and a late failure are both tried, since either could call the callback a
        // second time.
        Send("paySuccessCallBack", "consumeitem_31");
        Send("payFailCallBack", "consumeitem_31:6");
        EXPECT_EQ(answers.size(), 1u) << "answered once";
    }
}

// Price and consume messages do not concern the purchase and leave it waiting. An answer for a
// product that was never bought ends it with Code_Other_Product, and a store error or the end of
// the service ends it with a code of its own. The case names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, StrayAnswer,
    ::testing::Values(
        StrayCase{"PriceAnswer", "queryProductPriceSuccessCallback", "consumeitem_11#USD#990000", ""},
        StrayCase{"PriceFailure", "queryProductPriceFailCallback", "2", ""},
        StrayCase{"ConsumeSuccess", "consumeSuccessCallback", "", ""},
        StrayCase{"ConsumeFailure", "consumeFailCallback", "", ""},
        StrayCase{"OtherProductPaid", "paySuccessCallBack", "consumeitem_11", std::to_string(AndroidSDKMgr::Code_Other_Product)},
        StrayCase{"OtherProductFailed", "payFailCallBack", "consumeitem_11:1", std::to_string(AndroidSDKMgr::Code_Other_Product)},
        StrayCase{"OtherProductQueried", "querySuccessCallBack", "consumeitem_12", std::to_string(AndroidSDKMgr::Code_Other_Product)},
        StrayCase{"OwnFailureWithoutCode", "payFailCallBack", "consumeitem_31", std::to_string(AndroidSDKMgr::Code_Unknown_Failure)},
        StrayCase{"OwnFailureCodeZero", "payFailCallBack", "consumeitem_31:0", std::to_string(AndroidSDKMgr::Code_Unknown_Failure)},
        StrayCase{"OwnFailureNotANumber", "payFailCallBack", "consumeitem_31:oops", std::to_string(AndroidSDKMgr::Code_Unknown_Failure)},
        StrayCase{"OwnFailure", "payFailCallBack", "consumeitem_31:7", "7"},
        StrayCase{"StoreError", "onErrorCallback", "billing service is not connected", std::to_string(AndroidSDKMgr::Code_Store_Error)},
        StrayCase{"ServiceEnded", "onEnd", "", std::to_string(AndroidSDKMgr::Code_Lost)}),
    [](const ::testing::TestParamInfo<StrayCase>& info) { return info.param.name; });

TEST_F(BillingBridgeTest, APurchaseWhoseBridgeIsDestroyedIsAnsweredAsLost) {
    Buy("consumeItem_31");
    // The answer is given during the destruction itself, with no frame stepped. From here on the
    // bridge pointer must not be used.
    engine::Application::DestroyObjectNow(bridge->sceneObject());
    EXPECT_EQ(answers, Texts{"consumeItem_31 " + Code(AndroidSDKMgr::Code_Lost)});
    Step(3);  // the store's answer finds no bridge object and is dropped
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(BillingBridgeTest, APurchaseTheActivityCannotTakeIsAnsweredAtOnce) {
    app().bridge().UnregisterClass(bistro::GoogleBilling::Activity_Class);
    // With no activity class to call, the purchase fails inside Pay and does not stay pending, so
    // it cannot block the next one.
    Buy("consumeItem_31");
    EXPECT_EQ(answers, Texts{"consumeItem_31 " + Code(AndroidSDKMgr::Code_Call_Failed)});
    EXPECT_FALSE(bridge->IsPending());
}

TEST_F(BillingBridgeTest, ALateAnswerToAGivenUpPurchaseLeavesTheNextOneWaitingForItsOwn) {
    app().bridge().UnregisterClass(bistro::GoogleBilling::Activity_Class);
    // The call fails, but the test plays the activity from here on: register a silent stand-in.
    struct Silent : engine::JavaClass {
        // Every method exists and does nothing: calls succeed and no answer ever comes, so
        // purchases wait until the test sends one.
        Silent() {
            for (const char* m : {"InitSDK", "QueryProductPrice", "SearchAndPurchaseById", "QueryPurchases", "ConsumeGood"})
                Define(m, [](const engine::JavaValue&) { return engine::JavaValue{}; });
        }
        // The class serves as its own "Instance" object; other field names give null.
        engine::JavaClass* StaticField(const std::string& f) override { return f == "Instance" ? this : nullptr; }
    };
    app().bridge().RegisterClass(bistro::GoogleBilling::Activity_Class, std::make_unique<Silent>());
    Buy("consumeItem_11");
    // The end of the service gives up the first purchase, which frees the bridge for the second.
    Send("onEnd");
    EXPECT_EQ(answers, Texts{"consumeItem_11 " + Code(AndroidSDKMgr::Code_Lost)});
    Buy("consumeItem_31");
    // A success for another product would normally end the waiting purchase with
    // Code_Other_Product, as the StrayAnswer cases show. This one is recognised as belonging to
    // the purchase given up before and is dropped.
    Send("paySuccessCallBack", "consumeitem_11");  // the first purchase's late answer
    EXPECT_EQ(answers.size(), 1u) << "the waiting purchase is not failed by it";
    Send("paySuccessCallBack", "consumeitem_31");
    EXPECT_EQ(answers.back(), "consumeItem_31 0");
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(BillingBridgeTest, AfterTheServiceEndedTheNextPurchaseConnectsAgain) {
    store().EndConnection();
    // No purchase is waiting while the connection ends, so nothing is answered and the list stays
    // empty until the next Buy.
    Step(2);
    Buy("consumeItem_31");
    Step(3);
    EXPECT_EQ(answers, Texts{"consumeItem_31 0"});
}

}  // namespace
