// The request/answer SDK library: the generic request's one waiting callback per type (refusals, the
// time-out that frees a type), the order in which an answer reaches its listeners, the local
// backend's answers, and a full-screen share.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/png.h"
#include "sdk_library_fixture.h"

namespace sdk_library_test {
namespace {

using bistro::Corvanel::AppType;
using bistro::Corvanel::LoginType;
using bistro::Corvanel::PayType;
using bistro::Corvanel::WaitingCallbacks;

// ---- The generic request ----

TEST_F(LibraryFixture, ARequestWithoutAnIntegerTypeIsRefusedAndNothingIsSent) {
    SDKManager* sdk = ThroughActivity();
    ActivityAnswers(92, std::nullopt);
    for (const Json& request : {Json::parse(R"({"scene_id":"a"})"), Json::parse(R"({"type":"92"})"), Json(7)}) {
        engine::Log::Clear();
        EXPECT_FALSE(sdk->DoSDKAPI(request, nullptr)) << request.dump();
        EXPECT_TRUE(engine::Log::Contains("DoSDKAPI Message without type")) << request.dump();
    }
    Step(2);
    EXPECT_TRUE(activityGot.empty());
    EXPECT_EQ(sdk->dic_EventRegister.size(), 0u);
}

TEST_F(LibraryFixture, ASecondRequestOfAWaitingTypeIsRefusedUntilTheFirstIsAnswered) {
    SDKManager* sdk = ThroughActivity();
    ActivityAnswers(92, R"({"type":92,"result":1})");
    std::vector<std::string> calls;
    EXPECT_TRUE(sdk->DoSDKAPI(Json{{"type", 92}}, [&](const Json& a) { calls.push_back("first " + a["result"].dump()); }));
    engine::Log::Clear();
    EXPECT_FALSE(sdk->DoSDKAPI(Json{{"type", 92}}, [&](const Json&) { calls.push_back("second"); }));
    EXPECT_TRUE(engine::Log::Contains("DoSDKAPI has same type register"));
    EXPECT_TRUE(sdk->DoSDKAPI(Json{{"type", 93}}, nullptr)) << "another type is free";
    EXPECT_EQ(activityGot.size(), 1u) << "the refused request was not sent";

    Step(2);
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
    EXPECT_TRUE(sdk->DoSDKAPI(Json{{"type", 92}}, [&](const Json&) { calls.push_back("third"); })) << "answered: free again";
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third"}));
}

// A request the platform never answers would keep its type taken for the rest of the run: after the
// time-out its callback hears a failure and the type is free again; a late answer then reaches
// only the listeners.
TEST_F(LibraryFixture, AnUnansweredRequestTimesOutAsAFailureAndFreesItsType) {
    SDKManager* sdk = ThroughActivity();
    ActivityAnswers(92, std::nullopt);
    Listen(sdk, {SDKEventConstant::ONSDKEvent});
    std::vector<Json> heard;
    ASSERT_TRUE(sdk->DoSDKAPI(Json{{"type", 92}}, [&](const Json& a) { heard.push_back(a); }));
    StepSeconds(kTimeout - 0.2f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(sdk->DoSDKAPI(Json{{"type", 92}}, nullptr));
    StepSeconds(0.4f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["type"], 92);
    EXPECT_EQ(heard[0]["result"], 0);
    EXPECT_TRUE(WaitingCallbacks::IsTimeoutAnswer(heard[0]));
    EXPECT_TRUE(order.empty()) << "the time-out is the caller's, not an answer of the platform";

    sdk->onSDKAPI(R"({"type":92,"result":1})");
    EXPECT_EQ(heard.size(), 1u) << "the late answer finds no callback";
    EXPECT_EQ(order, std::vector<std::string>{"event0 92"});
    EXPECT_TRUE(sdk->DoSDKAPI(Json{{"type", 92}}, nullptr));
}

// Every answer reaches the listeners of its type first, then the callback waiting under it, then the
// listeners of event 0; types without a typed event skip the first.
TEST_F(LibraryFixture, AnAnswerReachesTypedListenersThenTheWaitingCallbackThenEventZero) {
    SDKManager* sdk = Local();
    Listen(sdk, {SDKEventConstant::Pay, SDKEventConstant::ONSDKEvent, SDKEventConstant::EndGame});
    ASSERT_TRUE(sdk->DoSDKAPI(Json{{"type", 22}, {"productId", "p"}}, [&](const Json&) { order.push_back("callback 22"); }));
    EXPECT_EQ(order, (std::vector<std::string>{"typed 22", "callback 22", "event0 22"}));

    order.clear();
    ASSERT_TRUE(sdk->DoSDKAPI(Json{{"type", 92}}, [&](const Json&) { order.push_back("callback 92"); }));
    EXPECT_EQ(order, (std::vector<std::string>{"callback 92", "event0 92"})) << "92 has no typed event";
}

TEST_F(LibraryFixture, AnAnswerThatIsNoTypedObjectRaisesNothing) {
    SDKManager* sdk = Local();
    Listen(sdk, {SDKEventConstant::ONSDKEvent});
    for (const char* text : {"", "not json", "[1,2]", R"({"result":1})", R"({"type":1.5})"}) sdk->onSDKAPI(text);
    EXPECT_TRUE(order.empty());
}

// ---- The local backend ----

struct LocalCase {
    const char* name;
    std::function<void(SDKManager&)> request;
    const char* answer;  // as raised under event 0; "" for none
};

void PrintTo(const LocalCase& c, std::ostream* os) { *os << c.name; }

class LocalAnswer : public LibraryFixture, public ::testing::WithParamInterface<LocalCase> {};

TEST_P(LocalAnswer, IsGivenInsideTheRequest) {
    SDKManager* sdk = Local();
    Listen(sdk, {SDKEventConstant::ONSDKEvent});
    GetParam().request(*sdk);
    if (std::string(GetParam().answer).empty()) {
        EXPECT_TRUE(answers.empty());
        return;
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Json::parse(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, LocalAnswer,
    ::testing::Values(
        LocalCase{"init_echoes", [](SDKManager& s) { s.Init(Json{{"channel", 301}}); }, R"({"channel":301,"type":1})"},
        LocalCase{"login_without_object_fails",
                  [](SDKManager& s) { s.Login(LoginType::QQ); },
                  R"({"type":11,"loginType":1,"userId":"","userName":"","avatarUrl":"","result":0})"},
        LocalCase{"login_takes_the_request_fields",
                  [](SDKManager& s) { s.Login(LoginType::Taptap, Json{{"userId", "u9"}, {"userName", "Ann"}, {"result", 1}}); },
                  R"({"type":11,"loginType":5,"userId":"u9","userName":"Ann","avatarUrl":"","result":1})"},
        LocalCase{"logout", [](SDKManager& s) { s.Logout(); }, R"({"type":12})"},
        LocalCase{"product_list_prices_as_numbers",
                  [](SDKManager& s) { s.RequestProductList({{"consumeItem_11", 6}}); },
                  R"({"type":21,"symbol":"¥","currencyCode":"CNY","productList":[{"productId":"consumeItem_11","price":6.0,"extra":""}]})"},
        LocalCase{"pay_succeeds",
                  [](SDKManager& s) { s.Pay(PayType::Wechat, "consumeItem_12", "gold", 30, "01", "u", 0, "x"); },
                  R"({"type":22,"productId":"consumeItem_12","result":1})"},
        LocalCase{"pay_server_waits_for_the_server",
                  [](SDKManager& s) { s.PayServer(Json{{"productId", "p"}, {"orderId", "o7"}}); },
                  R"({"type":24,"productId":"p","orderId":"o7","result":3})"},
        LocalCase{"share", [](SDKManager& s) { s.Share("r1", "t", "c", "/x.png", ""); }, R"({"type":41,"refId":"r1","result":1})"},
        LocalCase{"video_ad", [](SDKManager& s) { s.ShowVideoAds("ad1"); }, R"({"type":31,"refId":"ad1","result":1})"},
        LocalCase{"real_name", [](SDKManager& s) { s.RealName("u", "n", "110"); }, R"({"type":96,"result":1})"},
        LocalCase{"statistics_echoes", [](SDKManager& s) { s.Statistics(Json{{"k", 1}}); }, R"({"k":1,"type":51})"},
        LocalCase{"review_echoes", [](SDKManager& s) { s.Review(); }, R"({"type":101})"},
        LocalCase{"lost_orders_unanswered", [](SDKManager& s) { s.CheckLostOrder("p", "1", "2"); }, ""},
        LocalCase{"banner_unanswered", [](SDKManager& s) { s.ShowBannerAds("b"); }, ""},
        LocalCase{"banner_close_unanswered", [](SDKManager& s) { s.CloseBannerAds("b"); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryFixture, TheLocalBackendHasAdsAndEveryApp) {
    SDKManager* sdk = Local();
    EXPECT_TRUE(sdk->isHasVideoAds("ad1"));
    EXPECT_TRUE(sdk->IsInstallApp(AppType::Taptap));
}

TEST_F(LibraryFixture, AnIdentityNumberNeverReachesTheLog) {
    SDKManager* sdk = Local();
    sdk->RealName("u1", "Ann", "110101199003070000");
    EXPECT_FALSE(engine::Log::Contains("110101199003070000"));
}

// ---- Sharing the screen ----

TEST_F(LibraryFixture, AFullScreenShareWritesThePictureAndSharesItFourTenthsOfASecondLater) {
    SDKManager* sdk = Local();
    Listen(sdk, {SDKEventConstant::Share});
    sdk->ShareFullScreen("r2", "Bistro", "Come", "https://example.invalid/get");
    StepSeconds(0.3f);
    EXPECT_TRUE(order.empty());
    engine::PixelImage picture;
    EXPECT_TRUE(engine::ReadPngFile(dataDir() + "/corvanel.png", picture));
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    StepSeconds(0.2f);
    EXPECT_EQ(order, std::vector<std::string>{"typed 41"});
}

TEST_F(LibraryFixture, AFullScreenShareWhosePictureCannotBeWrittenIsAnsweredFailed) {
    SDKManager* sdk = ThroughActivity();
    ActivityAnswers(41, R"({"type":41,"result":1})");
    Listen(sdk, {SDKEventConstant::ONSDKEvent});
    std::filesystem::create_directory(dataDir() + "/corvanel.png");
    sdk->ShareFullScreen("r2", "Bistro", "Come", "");
    StepSeconds(0.6f);
    EXPECT_TRUE(activityGot.empty()) << "nothing was shared";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Json::parse(R"({"type":41,"refId":"r2","result":0})"));
}

}  // namespace
}  // namespace sdk_library_test
