// Start-up through the installed backend: the init request, its answer inside the call, the Init
// event for listeners registered before it, and init answers of every form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk_fixture.h"

namespace {

using namespace sdk_test;
using bistro::RegionType;
using bistro::SDKChannel;
using bistro::SDKInfo;

using InitFixture = SDKFixture;

// The facade is driven with no scripted answer: InitData sends the request, the backend replies in
// the same call, and the checks after it need no Step.
TEST_F(InitFixture, TheInstalledBackendAnswersInitAtOnceAndTheEarlyListenerHearsIt) {
    std::vector<std::string> order;
    ZappzSDKManager* sdk = Facade();
    // The hook only records its turn. The expected order puts it before the Init event, so billing
    // has been started by the time a listener reacts to Init.
    sdk->hooks.billing.initSdk = [&] { order.push_back("billing"); };
    GameEventBus::GetInstance()->Register(SDKMessageKind::Init, [&](int, const engine::BusMessage&) {
        // What the title screen reads when it hears Init.
        order.push_back(sdk->isNeedLogin ? "init: login needed" : "init: no login");
    });
    // The gate is closed before InitData and open at the end of the test, so it is the answer that
    // opens it and not a default.
    EXPECT_FALSE(sdk->CheckCanEnterGame());

    sdk->InitData();

    EXPECT_EQ(order, (std::vector<std::string>{"billing", "init: no login"})) << "answered inside InitData";
    // An ASSERT, because the next line reads element 0 and an empty list would be indexed out of
    // range.
    ASSERT_EQ(Requests("Init").size(), 1u);
    const Json request = Json::parse(Requests("Init")[0]);
    EXPECT_EQ(request["objName"], "ZappzSDKManager");
    EXPECT_EQ(request["consumeField"], "consumeItem");
    EXPECT_EQ(request["noConsumeField"], "skinSuite");

    EXPECT_TRUE(sdk->isInit);
    EXPECT_TRUE(sdk->isCanAds);
    // The listener above already saw this value, which shows that the flags are stored before Init
    // is raised.
    EXPECT_FALSE(sdk->isNeedLogin);
    EXPECT_FALSE(sdk->isNeedLogout);
    EXPECT_TRUE(sdk->isNeedRequestProductList);
    EXPECT_FALSE(sdk->isCanShare);
    EXPECT_EQ(sdk->region, RegionType::ChineseMainland);
    EXPECT_EQ(sdk->curSDKChannel, SDKChannel::Office_Taptap);
    EXPECT_EQ(sdk->sdkInfo, SDKInfo::Pelnor_Tencent);
    EXPECT_TRUE(sdk->CheckCanEnterGame());
}

// The bus does not hand a past Init to a late listener, so whoever needs it must register before
// InitData.
TEST_F(InitFixture, AnInitRaisedBeforeAnyoneListensIsLost) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    recorder.Listen();
    // Three frames give a delayed event the chance to turn up, so a count of zero means it was
    // dropped and not just late.
    Step(3);
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 0);
    // InitData can be repeated: a second call raises Init again, and the count of 1 belongs to
    // this call alone.
    sdk->InitData();
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 1);
}

// The same hook is checked twice, on the title scene where it must stay silent and on scene 1
// where it must run after the listeners.
TEST_F(InitFixture, AnInitAnswerOutsideTheTitleLoadsThePlayerDataAfterTheEvent) {
    std::vector<std::string> order;
    ZappzSDKManager* sdk = Facade();
    sdk->hooks.initPlayerData = [&] { order.push_back("player data"); };
    GameEventBus::GetInstance()->Register(SDKMessageKind::Init, [&](int, const engine::BusMessage&) { order.push_back("Init"); });

    sdk->InitData();  // on the title scene: the title screen loads the data itself
    EXPECT_EQ(order, std::vector<std::string>{"Init"});

    app().scenes().LoadScene(1);
    Step();
    // Clearing here limits the last comparison to the second InitData.
    order.clear();
    sdk->InitData();
    EXPECT_EQ(order, (std::vector<std::string>{"Init", "player data"}));
}

TEST_F(InitFixture, TheFacadeLivesAcrossSceneChangesAndAnswersByName) {
    ZappzSDKManager* sdk = Facade();
    recorder.Listen();
    app().scenes().LoadScene(1);
    Step();
    // An ASSERT, because sdk is a raw pointer taken before the scene change and is dereferenced
    // next; had the facade been rebuilt, it would point to a dead object.
    ASSERT_EQ(ZappzSDKManager::GetInstance(), sdk);
    EXPECT_EQ(sdk->sceneObject()->scene(), app().scenes().PersistentScene());
    EXPECT_TRUE(Answer("OnInit", R"({"isCanAds":1,"isNeedLogin":0,"isNeedLogout":0,"isNeedRequestProductList":0,
                                     "isCanShare":1,"region":2,"SDKChannel":"9"})"));
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 1);
}

// One row: the raw answer text and the state expected afterwards. In a refused row the expected
// values are simply the starting ones: channel 0, "before", no sharing, ads allowed.
struct InitCase {
    const char* name;
    const char* answer;
    bool raised;
    int channel;          // expected curSDKChannel
    const char* sdkInfo;  // expected sdkInfo (it starts as "before")
    bool isCanShare;
    bool isCanAds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InitCase; without it a failing row would be printed as raw bytes.
void PrintTo(const InitCase& c, std::ostream* os) { *os << c.name; }

class InitAnswerTest : public SDKFixture, public ::testing::WithParamInterface<InitCase> {};

// The flags every case starts from differ from every answer below, so a change shows.
TEST_P(InitAnswerTest, AnInitAnswerIsStoredWholeOrNotAtAll) {
    const InitCase& c = GetParam();
    ZappzSDKManager* sdk = Facade();
    sdk->sdkInfo = "before";
    sdk->curSDKChannel = SDKChannel::Default;
    sdk->isCanShare = false;
    sdk->isCanAds = true;
    recorder.Listen();

    // The return value is ignored because accepted and refused rows share this body; the event
    // count and the stored fields tell them apart.
    Answer("OnInit", c.answer);

    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), c.raised ? 1 : 0);
    EXPECT_EQ(sdk->isInit, c.raised);
    EXPECT_EQ(static_cast<int>(sdk->curSDKChannel), c.channel);
    EXPECT_EQ(sdk->sdkInfo, c.sdkInfo);
    EXPECT_EQ(sdk->isCanShare, c.isCanShare);
    EXPECT_EQ(sdk->isCanAds, c.isCanAds);
    // The test never sets isNeedLogin, so this relies on the facade starting with true. The
    // refused rows built on FLAGS send 0 for it, and a half-stored answer would show here as
    // false.
    if (!c.raised) {
        EXPECT_TRUE(sdk->isNeedLogin) << "a refused answer leaves the login requirement as it was";
    }
}

// A fragment of a JSON object without braces and ending in a comma. It has to be a macro so that
// the compiler can join it with the literals beside it: the row adds "{" before and the last key
// with "}" after.
#define FLAGS R"("isCanAds":0,"isNeedLogin":0,"isNeedLogout":1,"isNeedRequestProductList":1,"isCanShare":1,"region":1,)"

// "9_A1" splits into channel 9 and sdkInfo "A1". "9" and "9_A1_B2" do not give exactly two parts,
// so sdkInfo stays "before", while "100_" gives an empty second part that is stored. A flag of 2
// is read as false and the answer still counts, but a missing, null or boolean flag refuses all of
// it, as does a channel like "9x". The lambda turns the row name into the test name, so names must
// be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, InitAnswerTest,
    ::testing::Values(
        InitCase{"channel_and_subchannel", "{" FLAGS R"("SDKChannel":"9_A1"})", true, 9, "A1", true, false},
        InitCase{"channel_only_keeps_subchannel", "{" FLAGS R"("SDKChannel":"9"})", true, 9, "before", true, false},
        InitCase{"three_parts_keep_subchannel", "{" FLAGS R"("SDKChannel":"9_A1_B2"})", true, 9, "before", true, false},
        InitCase{"channel_as_a_number", "{" FLAGS R"("SDKChannel":12})", true, 12, "before", true, false},
        InitCase{"empty_subchannel", "{" FLAGS R"("SDKChannel":"100_"})", true, 100, "", true, false},
        InitCase{"flag_texts_read_as_numbers", R"({"isCanAds":"1","isNeedLogin":"0","isNeedLogout":"0",
            "isNeedRequestProductList":"0","isCanShare":"1","region":"2","SDKChannel":"6"})", true, 6, "before", true, true},
        InitCase{"flag_out_of_range_reads_false", R"({"isCanAds":2,"isNeedLogin":0,"isNeedLogout":0,
            "isNeedRequestProductList":0,"isCanShare":0,"region":1,"SDKChannel":"9"})", true, 9, "before", false, false},
        InitCase{"channel_not_a_number", "{" FLAGS R"("SDKChannel":"x_A1"})", false, 0, "before", false, true},
        InitCase{"channel_with_trailing_letters", "{" FLAGS R"("SDKChannel":"9x"})", false, 0, "before", false, true},
        InitCase{"channel_missing", "{" FLAGS R"("other":1})", false, 0, "before", false, true},
        InitCase{"flag_missing", R"({"isCanAds":0,"isNeedLogout":0,"isNeedRequestProductList":0,"isCanShare":1,
            "region":1,"SDKChannel":"9_A1"})", false, 0, "before", false, true},
        InitCase{"flag_is_null", R"({"isCanAds":null,"isNeedLogin":0,"isNeedLogout":0,"isNeedRequestProductList":0,
            "isCanShare":1,"region":1,"SDKChannel":"9_A1"})", false, 0, "before", false, true},
        InitCase{"boolean_literal_is_not_0_or_1", R"({"isCanAds":true,"isNeedLogin":0,"isNeedLogout":0,
            "isNeedRequestProductList":0,"isCanShare":1,"region":1,"SDKChannel":"9_A1"})", false, 0, "before", false, true},
        InitCase{"not_json", "isCanAds=1", false, 0, "before", false, true},
        InitCase{"json_array", "[1,2]", false, 0, "before", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

#undef FLAGS

}  // namespace
