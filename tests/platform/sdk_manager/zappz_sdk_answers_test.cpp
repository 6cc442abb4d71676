// The platform's answers as the phone sends them (by name, one JSON text each): what each one
// stores and raises on the bus, failures as result fields and negative codes, and the user id that
// must be plain before it reaches the storage keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "sdk_fixture.h"

namespace {

using namespace sdk_test;

struct AnswerCase {
    const char* name;
    const char* method;
    const char* text;
    // False means that the bus must stay silent; expected is then not looked at and can be left
    // empty.
    bool raised;
    Raised expected;            // kind, id, success, type, token, gold
    std::vector<std::string> effects;  // hooks run, in order
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerTest : public SDKFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Runs one answer through the facade and checks all it may touch: the bus, the hooks and, for
// logins, the stored state. The same checks serve accepted and refused answers, so a refusal has
// to leave no trace.
TEST_P(AnswerTest, TheAnswerIsParsedIntoItsPayloadAndRaised) {
    const AnswerCase& c = GetParam();
    ZappzSDKManager* sdk = Facade();
    // Initialising comes before the recorder listens, because it raises an Init message of its own
    // that would upset the exact count below.
    sdk->InitData();
    std::vector<std::string> effects;
    // The two hooks write to one list, so their order relative to each other is checked as well.
    sdk->hooks.reachOnceAchievement = [&](const std::string& id) { effects.push_back("reach " + id); };
    sdk->hooks.hideLoading = [&] { effects.push_back("hideLoading"); };
    recorder.Listen();

    EXPECT_TRUE(Answer(c.method, c.text)) << "published under its name";

    // An assertion that ends the test, since reading entry 0 of an empty list would be undefined.
    ASSERT_EQ(recorder.all.size(), c.raised ? 1u : 0u);
    if (c.raised) {
        const Raised& r = recorder.all[0];
        EXPECT_EQ(r.kind, c.expected.kind);
        EXPECT_EQ(r.id, c.expected.id);
        EXPECT_EQ(r.success, c.expected.success);
        EXPECT_EQ(r.type, c.expected.type);
        EXPECT_EQ(r.token, c.expected.token);
        EXPECT_EQ(r.gold, c.expected.gold);
    }
    // Compared for refused answers too, where the list must be empty: a payment without a product
    // may not even hide the loading screen.
    EXPECT_EQ(effects, c.effects);
    // The facade starts logged out with an empty id, so after a refused login both must still be
    // so. For other methods the login state is not looked at.
    if (std::string(c.method) == "OnLogin") {
        EXPECT_EQ(sdk->loginState, c.raised);
        EXPECT_EQ(sdk->userId, c.raised ? c.expected.id : "");
    }
}

// These are the numbers under which the bus raises the messages; Recorder stores the key it was
// called with, so they are compared as plain ints.
constexpr int kLogin = 2, kPay = 3, kAds = 5, kShare = 6;

// Shortens the table below. What a case leaves out gets the same default as in Raised, so fields
// its payload lacks are checked to be empty.
Raised R(int kind, std::string id, bool success, int type = 0, std::string token = "", int gold = 0) {
    return Raised{kind, std::move(id), success, type, std::move(token), gold};
}

// Names must be unique and made of letters, digits and underscores, as the last argument turns
// them into test names. Numbers and texts are interchangeable in a login: result "1" with userId
// 12345 is accepted as id "12345". A missing totalGold counts as 0, but one that is no number
// refuses the whole login. A failed payment or share is still raised, with success false, while a
// failed login is not raised at all. A good payment reaches its achievement before the loading
// screen goes.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(
        // Login 2
        AnswerCase{"login", "OnLogin", R"({"result":1,"userId":"u7","token":"tk","totalGold":500})", true,
                   R(kLogin, "u7", true, 0, "tk", 500), {}},
        AnswerCase{"login_without_total_gold", "OnLogin", R"({"result":1,"userId":"42","token":"tk"})", true,
                   R(kLogin, "42", true, 0, "tk", 0), {}},
        AnswerCase{"login_id_as_a_number", "OnLogin", R"({"result":"1","userId":12345,"token":""})", true,
                   R(kLogin, "12345", true, 0, "", 0), {}},
        AnswerCase{"login_failed", "OnLogin", R"({"result":0,"userId":"u7","token":"tk"})", false, {}, {}},
        AnswerCase{"login_failed_without_fields", "OnLogin", R"({"result":0})", false, {}, {}},
        AnswerCase{"login_negative_code", "OnLogin", R"({"result":-3,"userId":"u7","token":"tk"})", false, {}, {}},
        AnswerCase{"login_without_user_id", "OnLogin", R"({"result":1,"token":"tk"})", false, {}, {}},
        AnswerCase{"login_without_token", "OnLogin", R"({"result":1,"userId":"u7"})", false, {}, {}},
        AnswerCase{"login_bad_total_gold", "OnLogin", R"({"result":1,"userId":"u7","token":"t","totalGold":"x"})",
                   false, {}, {}},
        // Ids that would bend a storage key are refused.
        AnswerCase{"login_empty_id", "OnLogin", R"({"result":1,"userId":"","token":"tk"})", false, {}, {}},
        AnswerCase{"login_id_with_underscore", "OnLogin", R"({"result":1,"userId":"u7_2","token":"tk"})", false, {}, {}},
        AnswerCase{"login_id_with_path", "OnLogin", R"({"result":1,"userId":"../Player_Prefs_Key_Money","token":"t"})",
                   false, {}, {}},
        AnswerCase{"login_id_with_space", "OnLogin", R"({"result":1,"userId":"u 7","token":"tk"})", false, {}, {}},
        AnswerCase{"login_id_with_quote", "OnLogin", R"({"result":1,"userId":"u'7","token":"tk"})", false, {}, {}},
        AnswerCase{"login_id_not_ascii", "OnLogin", R"({"result":1,"userId":"用户7","token":"tk"})", false, {}, {}},
        // PayProduct 3
        AnswerCase{"pay_success", "OnPay", R"({"productId":"consumeItem_11","result":1})", true,
                   R(kPay, "consumeItem_11", true), {"reach achievement_11", "hideLoading"}},
        AnswerCase{"pay_failed", "OnPay", R"({"productId":"consumeItem_11","result":0})", true,
                   R(kPay, "consumeItem_11", false), {"hideLoading"}},
        AnswerCase{"pay_negative_code", "OnPay", R"({"productId":"consumeItem_41","result":-2})", true,
                   R(kPay, "consumeItem_41", false), {"hideLoading"}},
        AnswerCase{"pay_without_product", "OnPay", R"({"result":1})", false, {}, {}},
        // Share 6
        AnswerCase{"share_1_success", "OnShare", R"({"type":1,"result":1})", true, R(kShare, "", true, 1), {}},
        AnswerCase{"share_2_failed", "OnShare", R"({"type":2,"result":0})", true, R(kShare, "", false, 2), {}},
        AnswerCase{"share_without_result", "OnShare", R"({"type":1})", false, {}, {}},
        // Ads 5
        AnswerCase{"ads_success", "OnAds", R"({"type":1,"result":1})", true, R(kAds, "", true, 1),
                   {"reach achievement_21"}},
        AnswerCase{"ads_failed", "OnAds", R"({"type":2,"result":0})", true, R(kAds, "", false, 2), {}},
        AnswerCase{"ads_without_type", "OnAds", R"({"result":1})", false, {}, {}},
        AnswerCase{"not_json", "OnAds", "result=1", false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SDKFixture, AShareAnswerMaySwitchSharingOnOrOff) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    // After the first initialisation sharing is off, which makes the switch to true below a real
    // change.
    ASSERT_FALSE(sdk->isCanShare);
    Answer("OnShare", R"({"type":1,"result":1,"isCanShare":1})");
    EXPECT_TRUE(sdk->isCanShare);
    // Sent while the flag is true, so a missing field that was read as 0 would show up here.
    Answer("OnShare", R"({"type":1,"result":1})");
    EXPECT_TRUE(sdk->isCanShare) << "an answer without the field leaves it";
    Answer("OnShare", R"({"type":1,"result":1,"isCanShare":0})");
    EXPECT_FALSE(sdk->isCanShare);
}

TEST_F(SDKFixture, TheInstalledBackendLogsInUserOneOrTwo) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    recorder.Listen();
    // The backend answers inside this call, so the results can be checked without a step.
    sdk->Login(bistro::LoginType::Login_2);
    ASSERT_EQ(recorder.all.size(), 1u);
    EXPECT_EQ(recorder.all[0].id, "2");
    EXPECT_TRUE(recorder.all[0].success);
    EXPECT_EQ(sdk->userId, "2");
    EXPECT_TRUE(sdk->loginState);

    // The cast makes a value outside the users the backend knows. The count stays at 1 because the
    // refusal raises nothing, and the stored id is not cleared either.
    sdk->Login(static_cast<bistro::LoginType>(7));  // no user: refused, the first login stays
    EXPECT_EQ(recorder.all.size(), 1u);
    EXPECT_EQ(sdk->userId, "2");
}

TEST_F(SDKFixture, ARefusedUserIdNeverReachesTheFacade) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    // Makes entering the game depend on a login, so that CheckCanEnterGame below shows the effect
    // of the refusal.
    sdk->isNeedLogin = true;
    recorder.Listen();
    // Emptied so that the text found at the end can only come from this answer.
    engine::Log::Clear();
    Answer("OnLogin", R"({"result":1,"userId":"a/../../b","token":"tk"})");
    EXPECT_TRUE(recorder.all.empty());
    EXPECT_EQ(sdk->userId, "");
    EXPECT_FALSE(sdk->loginState);
    EXPECT_FALSE(sdk->CheckCanEnterGame());
    EXPECT_TRUE(engine::Log::Contains("not a plain id"));
}

struct IdCase {
    std::string id;
    bool plain;
};

class PlainUserIdTest : public ::testing::TestWithParam<IdCase> {};

// The id is printed on failure because the cases carry no names of their own.
TEST_P(PlainUserIdTest, OnlyLettersAndDigitsMakeAStorageSafeId) {
    EXPECT_EQ(ZappzSDKManager::IsPlainUserId(GetParam().id), GetParam().plain) << GetParam().id;
}

// The length limit is tested on both sides: 64 letters pass, 65 do not. The id with a zero byte is
// built with its length of 4, since without it the string would end at "u7", which is plain. The
// last case shows that a letter outside ASCII does not count as a letter.
INSTANTIATE_TEST_SUITE_P(Ids, PlainUserIdTest,
                         ::testing::Values(IdCase{"1", true}, IdCase{"u7", true}, IdCase{"AbC123xyz", true},
                                           IdCase{std::string(64, 'a'), true}, IdCase{std::string(65, 'a'), false},
                                           IdCase{"", false}, IdCase{"u7_2", false}, IdCase{"u-7", false},
                                           IdCase{"u.7", false}, IdCase{"a/b", false}, IdCase{"a\\b", false},
                                           IdCase{" u7", false}, IdCase{"u7\n", false},
                                           IdCase{std::string("u7\0x", 4), false}, IdCase{"é", false}));

TEST_F(SDKFixture, TheSessionTokenNeverReachesTheLog) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    engine::Log::Clear();
    // Both secrets are texts that occur nowhere else, so finding one in the log can only mean that
    // the answer was written out unmasked. The login itself has to succeed, or the check would say
    // nothing about the normal path.
    Answer("OnLogin", R"({"result":1,"userId":"u7","token":"S3CRET-T0KEN-VALUE","purchaseToken":"PT-99"})");
    EXPECT_EQ(sdk->userId, "u7");
    EXPECT_TRUE(engine::Log::Contains("OnLogin")) << "the answer is logged";
    EXPECT_FALSE(engine::Log::Contains("S3CRET-T0KEN-VALUE"));
    EXPECT_FALSE(engine::Log::Contains("PT-99"));
}

TEST_F(SDKFixture, RealNameAsksOnceInTheMainlandAndRaisesTheResult) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    // Logged in before the recorder listens, so that entry 0 further down is the RealName message
    // and not the Login.
    sdk->Login(bistro::LoginType::Login_1);
    recorder.Listen();

    // This way sets isRealName silently, whereas OpenRealName also raises the result on the bus.
    sdk->LoginRealName();  // no event
    EXPECT_TRUE(sdk->isRealName);
    EXPECT_TRUE(recorder.all.empty());
    EXPECT_EQ(Requests("doLoginRealName"), std::vector<std::string>{R"({"userId":"1"})"});

    // Reset by hand, because the call above has already verified the user and OpenRealName asks
    // nothing for a verified one.
    sdk->isRealName = false;
    sdk->OpenRealName();
    EXPECT_EQ(Requests("doOpenRealName"), std::vector<std::string>{R"({"userId":"1"})"});
    ASSERT_EQ(recorder.Count(SDKMessageKind::RealName), 1);
    EXPECT_TRUE(recorder.all[0].success);

    sdk->OpenRealName();  // verified: nothing more is asked
    // Cleared again so that the region alone is what holds the next request back.
    sdk->isRealName = false;
    sdk->region = bistro::RegionType::Others;
    sdk->OpenRealName();  // outside the mainland: nothing is asked
    EXPECT_EQ(Requests("doOpenRealName").size(), 1u);
    EXPECT_FALSE(sdk->isNeedRealName());

    // An answer that arrives unasked is still handled. A failed result is raised as well, which
    // makes it the second RealName message.
    Answer("OnOpenRealName", R"({"result":0})");
    EXPECT_FALSE(sdk->isRealName);
    EXPECT_EQ(recorder.Count(SDKMessageKind::RealName), 2);
}

}  // namespace
