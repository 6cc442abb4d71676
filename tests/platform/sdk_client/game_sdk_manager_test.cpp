// The game's client of the SDK library against the library's local backend (and, where an answer
// must come later or differ, the desktop activity): initialisation once per run, login with its
// name filtered, the product list, purchases counted as success only for the success codes, the
// lost-order check once per run, the server orders and the order address.
#include <gtest/gtest.h>

#include "../sdk_library/sdk_library_fixture.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "platform/sdk_client/channel_config.h"
#include "platform/sdk_client/game_sdk_manager.h"

namespace {

using bistro::GameSDKManager;
using bistro::LoginT;
using bistro::Corvanel::LoginType;
using bistro::Corvanel::PayType;
using sdk_library_test::Json;
using sdk_library_test::SDKEventConstant;
using sdk_library_test::SDKManager;
using Texts = std::vector<std::string>;

class ClientTest : public sdk_library_test::LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        Fresh();
    }
    void TearDown() override {
        Fresh();
        LibraryFixture::TearDown();
    }
    static void Fresh() {
        GameSDKManager::GetInstance()->Dispose();
        GameSDKManager::ResetClassWide();
    }
    GameSDKManager& Client() { return *GameSDKManager::GetInstance(); }
    // The client started on the library's local backend.
    GameSDKManager& Started() {
        Client().InitData();
        return Client();
    }
    void Buy(const std::string& id) {
        Client().ReqBuyItem_Client(PayType::Wechat, id, [this, id](const Json& a) { outcomes.push_back("ok " + id + " " + a["result"].dump()); },
                                   [this, id](int code, const std::string& why) {
                                       outcomes.push_back("fail " + id + " " + std::to_string(code) + (why.empty() ? "" : " " + why));
                                   });
    }
    Texts outcomes;
};

// ---- Start ----

TEST_F(ClientTest, InitialisesTheLibraryOncePerRun) {
    SDKManager* sdk = SDKManager::GetInstance();
    Listen(sdk, {SDKEventConstant::Init});
    Started();
    EXPECT_TRUE(GameSDKManager::isInit);
    ASSERT_EQ(order.size(), 1u);
    Client().InitData();
    EXPECT_EQ(order.size(), 1u) << "no second init request";
    EXPECT_EQ(Client().callDic.size(), 0u) << "and no callback left waiting for one";
}

TEST_F(ClientTest, TheInitRequestCarriesTheIOSConfiguration) {
    SDKManager* sdk = SDKManager::GetInstance();
    Listen(sdk, {SDKEventConstant::ONSDKEvent});
    Started();
    ASSERT_EQ(answers.size(), 1u);
    const Json& init = answers[0];
    EXPECT_EQ(init["type"], 1);
    EXPECT_EQ(init["channel"], 301);
    EXPECT_EQ(init["printState"], 1);
    EXPECT_EQ(init["appId"], "");
    EXPECT_EQ(init["payData"], Json::parse(R"({"url":"","orderVerifierURL":"","orderVerifierURL_lost":""})"));
    EXPECT_EQ(init["deviceUUID"], app().device().UniqueId());
}

// ---- Login ----

TEST_F(ClientTest, ALoginOfTheLocalBackendFailsAndIsToldSo) {
    std::vector<LoginT> told;
    Started().clientLoginCall = [&](LoginT t) { told.push_back(t); };
    Client().LoginSDK(LoginType::QQ);
    EXPECT_EQ(told, std::vector<LoginT>{LoginT::loginFail}) << "the local login answers result 0";
    EXPECT_FALSE(GameSDKManager::isLoad);
    EXPECT_EQ(Client().getLoginType(), LoginType::QQ);
    Client().LoginSDK(LoginType::QQ);
    EXPECT_EQ(told.size(), 2u) << "the answered login freed its type";
}

TEST_F(ClientTest, ASuccessfulLoginKeepsItsAnswerWithTheNameFiltered) {
    ThroughActivity();
    ActivityAnswers(11, R"({"type":11,"loginType":5,"userId":"u7","userName":"Ann 🍜 Lee","result":1,"session":"s-1"})");
    std::vector<LoginT> told;
    Started().clientLoginCall = [&](LoginT t) { told.push_back(t); };
    Step(2);
    Client().LoginSDK(LoginType::Taptap);
    EXPECT_TRUE(told.empty()) << "the platform answers on a later frame";
    Step(2);
    EXPECT_EQ(told, std::vector<LoginT>{LoginT::loginSuccess});
    EXPECT_TRUE(GameSDKManager::isLoad);
    EXPECT_EQ(GameSDKManager::s_userId, "u7");
    EXPECT_EQ(GameSDKManager::s_displayName, "Ann 🍜 Lee");
    EXPECT_EQ(Client().getUserName(), "Ann  Lee");
    EXPECT_TRUE(Client().HasSession());
    EXPECT_FALSE(engine::Log::Contains("s-1")) << "the session is a secret";
}

TEST_F(ClientTest, AVisitorLoginSendsNothing) {
    SDKManager* sdk = SDKManager::GetInstance();
    Listen(sdk, {SDKEventConstant::ONSDKEvent});
    Started();
    answers.clear();
    Client().LoginSDK(LoginType::Vistor);
    EXPECT_TRUE(answers.empty());
}

TEST(FilterEmoji, RemovesOnlyCharactersOutsideTheBasicPlane) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Chef Ann", "Chef Ann"},
        {"小厨师", "小厨师"},                       // three-byte characters stay
        {"Café ☕ №1", "Café ☕ №1"},               // two- and three-byte symbols stay
        {"Ann😀", "Ann"},                           // U+1F600
        {"𠀀字", "字"},                             // U+20000, a rare CJK character, is past the plane too
        {"a\xF0\x9F\x98", "a\xF0\x9F\x98"},         // a cut four-byte sequence is kept as it is
        {"\xF0\x28\x8C\x28", "\xF0\x28\x8C\x28"},   // bytes that are no UTF-8 are kept
        {"\xF5\x80\x80\x80", "\xF5\x80\x80\x80"},   // no character starts with F5
        {"😀😀x😀", "x"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(GameSDKManager::FilterEmoji(in), out) << in;
}

// ---- Products ----

TEST_F(ClientTest, TheStoreProductListFillsThePricesAndTheSymbol) {
    GameSDKManager::currencySymbol = "$";
    Started().GetProductList_Zappz();
    EXPECT_EQ(Client().productsInfo.size(), 5u);
    for (const std::string& id : GameSDKManager::Zappz_Products) EXPECT_EQ(Client().productsInfo[id], "0") << id;
    EXPECT_EQ(GameSDKManager::currencySymbol, "¥");
}

// ---- Purchases ----

TEST_F(ClientTest, APurchaseOfTheLocalBackendSucceedsOnce) {
    Started();
    Buy("consumeItem_12");
    EXPECT_EQ(outcomes, Texts{"ok consumeItem_12 1"});
    EXPECT_EQ(Client().purchaseTemp.pid, "consumeItem_12");
    EXPECT_EQ(Client().purchaseTemp.serverOrderID, "01");
    Buy("consumeItem_13");
    EXPECT_EQ(outcomes.size(), 2u) << "the answered purchase freed the way for the next";
}

TEST_F(ClientTest, ASecondPurchaseBeforeTheAnswerIsRefused) {
    ThroughActivity();
    ActivityAnswers(22, R"({"type":22,"productId":"consumeItem_11","result":1})");
    Started();
    Step(2);
    Buy("consumeItem_11");
    Buy("consumeItem_12");
    EXPECT_EQ(outcomes, Texts{"fail consumeItem_12 1 支付中 请勿重复点击"});
    Step(2);
    EXPECT_EQ(outcomes, (Texts{"fail consumeItem_12 1 支付中 请勿重复点击", "ok consumeItem_11 1"}));
    EXPECT_EQ(activityGot.size(), 1u);
}

struct PayCase {
    const char* answer;
    const char* outcome;
};

class PayAnswer : public ClientTest, public ::testing::WithParamInterface<PayCase> {};

// A purchase is a success only when the library says it went through; a cancelled, refused or
// unfinished one (and an answer without a result) is a failure with its own code where it has one.
TEST_P(PayAnswer, CountsAsSuccessOnlyForTheSuccessCodes) {
    ThroughActivity();
    ActivityAnswers(22, GetParam().answer);
    Started();
    Step(2);
    Buy("consumeItem_31");
    Step(2);
    EXPECT_EQ(outcomes, Texts{GetParam().outcome});
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PayAnswer,
    ::testing::Values(PayCase{R"({"type":22,"result":1})", "ok consumeItem_31 1"},
                      PayCase{R"({"type":22,"result":4})", "ok consumeItem_31 4"},
                      PayCase{R"({"type":22,"result":0})", "fail consumeItem_31 -1"},
                      PayCase{R"({"type":22,"result":-1})", "fail consumeItem_31 -1"},
                      PayCase{R"({"type":22,"result":-2})", "fail consumeItem_31 -2"},
                      PayCase{R"({"type":22,"result":-3})", "fail consumeItem_31 -3"},
                      PayCase{R"({"type":22,"result":3})", "fail consumeItem_31 -1"},
                      PayCase{R"({"type":22,"result":2})", "fail consumeItem_31 -1"},
                      PayCase{R"({"type":22})", "fail consumeItem_31 -1"}));

TEST_F(ClientTest, APurchaseThePlatformNeverAnswersFailsAfterTheTimeOutAndTheNextOneStarts) {
    ThroughActivity();
    ActivityAnswers(22, std::nullopt);
    Started();
    Step(2);
    Buy("consumeItem_11");
    StepSeconds(kTimeout + 0.2f);
    EXPECT_EQ(outcomes, Texts{"fail consumeItem_11 -1"});
    Buy("consumeItem_12");
    EXPECT_EQ(activityGot.size(), 2u) << "the second purchase was sent";
}

// ---- Lost orders and server orders ----

TEST_F(ClientTest, LostOrdersAreAskedForOncePerRun) {
    SDKManager* sdk = SDKManager::GetInstance();
    Listen(sdk, {SDKEventConstant::ONSDKEvent});
    Started();
    answers.clear();
    Client().ReqCheckLostOrder();
    Client().ReqCheckLostOrder();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Json::parse(R"({"type":25,"playerId":"","cVersion":"","sVersion":""})"));
    EXPECT_FALSE(sdk->dic_EventRegister.Has(25)) << "the local answer freed the type";
}

TEST_F(ClientTest, AServerOrderAtTheCapIsRefusedAtOnceAndOneBelowGoesToTheServer) {
    Started();
    Texts got;
    Client().ReqBuyItem_Server("shop", true, Json{{"productPrice", 999999}}, [&](const Json& a) { got.push_back(a.dump()); });
    Client().ReqBuyItem_Server("shop", true, Json{{"price", 1}}, [&](const Json& a) { got.push_back(a.dump()); });
    Client().ReqBuyItem_Server("shop", false, Json{{"productPrice", 600}, {"productId", "p"}, {"orderId", "o1"}},
                               [&](const Json& a) { got.push_back(a.dump()); });
    EXPECT_EQ(got, (Texts{R"({"result":-2,"errmsg":"错误的订单数据"})", R"({"result":-2,"errmsg":"错误的订单数据"})",
                          R"({"type":24,"productId":"p","orderId":"o1","result":3})"}));
}

TEST_F(ClientTest, ACreatedOrderIsAnsweredToItsCallerOnce) {
    Started();
    Texts got;
    Client().ReqBuyItem_CreateOrder("shop", false, Json{{"productId", "p"}}, [&](const Json& a) { got.push_back(a.dump()); });
    EXPECT_EQ(got, Texts{R"({"productId":"p","type":24})"}) << "heard by the client and the library, told once";
    EXPECT_EQ(Client().callDic.size(), 0u);
}

TEST_F(ClientTest, TheOrderAddressEscapesItsValuesAndGivesThePriceInHundredths) {
    const std::string url = Client().getOrderURL(PayType::AliPay, "consumeItem_12", "Gold & more", 30.5, "p1",
                                                 "Ann&role=admin", "acc", "1.2.6", "7", "10.0.0.1");
    EXPECT_EQ(url,
              "?playerId=p1&playerName=Ann%26role%3Dadmin&accountId=acc&channel=0&payType=2&productId=consumeItem_12"
              "&productName=Gold+%26+more&productPrice=3050&currencyCode=CNY&cVersion=1.2.6&sVersion=7&sIP=10.0.0.1");
}

TEST_F(ClientTest, TheChannelNamesTheStore) {
    const std::vector<std::pair<bistro::Corvanel::SDKChannel, std::string>> cases = {
        {bistro::Corvanel::SDKChannel::Default, "官方 "},       {bistro::Corvanel::SDKChannel::Android_Taptap, "TapTap "},
        {bistro::Corvanel::SDKChannel::Android_Google, "谷歌 "}, {bistro::Corvanel::SDKChannel::IOS, "苹果 "},
        {bistro::Corvanel::SDKChannel::Android_Bili, ""}};
    for (const auto& [channel, name] : cases) {
        GameSDKManager::curSDKChannel = channel;
        EXPECT_EQ(Client().GetChannelName(), name) << static_cast<int>(channel);
    }
}

}  // namespace
