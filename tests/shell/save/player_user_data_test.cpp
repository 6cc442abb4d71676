#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/fake_servers.h"
#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_model.h"
#include "framework/mvc/mvc_view.h"
#include "platform/web/web_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/player_user_data.h"
#include "small_tables_fixture.h"

namespace {

using bistro::PlayerUserData;
using bistro_test::HttpReply;
using bistro_test::HttpRequestSeen;
using kinds_test::Json;
using Messages = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kKey = "Player_Prefs_Key_User";
constexpr const char* kRecord =
    R"({"userid":12,"inviteCode":"QX7K2P","inviteProgress":0,"hasGotReward_1":0,"hasGotReward_2":0,)"
    R"("hasGotReward_3":0,"hasGotInvitedReward":0,"hasShowRateTip":0})";
const std::string kCode = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";  // 32 letters and digits

// The gift window's controller as far as the account record sees it: the messages it is told.
class RecordingModel : public bistro::MVCModel {
public:
    std::unique_ptr<bistro::MVCOutputData> ProcessInputData(const bistro::MVCInputData*) override { return nullptr; }
    void ProcessMessage(const std::string& message, const std::string& parameter) override {
        seen.emplace_back(message, parameter);
    }
    Messages seen;
};

class RecordingController : public bistro::MVCController {
public:
    void OnShowedView() override {}
    void OnHiddenView() override {}
};

// Answers by path, as the test sets them; records what it was sent.
class ScriptedServer {
public:
    ScriptedServer()
        : server_([this](const HttpRequestSeen& r) {
              std::lock_guard<std::mutex> lock(mutex_);
              auto it = replies_.find(r.path);
              return it == replies_.end() ? HttpReply{404, "no such command"} : it->second;
          }) {}
    void Reply(const std::string& path, HttpReply reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_[path] = std::move(reply);
    }
    void Answer(const std::string& path, const std::string& body) { Reply(path, HttpReply{200, body}); }
    std::vector<HttpRequestSeen> requests() { return server_.requests(); }
    int port() const { return server_.port(); }

private:
    std::mutex mutex_;
    std::map<std::string, HttpReply> replies_;
    bistro_test::FakeHttpServer server_;
};

class UserDataTest : public kinds_test::SmallTablesFixture {
protected:
    void SetUp() override {
        SmallTablesFixture::SetUp();
        bistro::WebManager::GetInstance()->outerIP = "127.0.0.1:" + std::to_string(server.port());
        engine::SceneObject* window = Make("CDKWindow");
        controller = window->AddComponent<RecordingController>();
        model = window->AddComponent<RecordingModel>();
        controller->model = model;
        PlayerUserData::giftCodeController = [this]() -> bistro::MVCController* { return controller; };
    }
    void TearDown() override {
        PlayerUserData::giftCodeController = nullptr;
        SmallTablesFixture::TearDown();
    }

    // Ticks (with short sleeps) until no post waits for its answer; bounded.
    bool Settle() {
        bistro::WebManager* web = bistro::WebManager::GetInstance();
        for (int i = 0; i < 3000 && web->pendingPosts() > 0; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Step();
        return web->pendingPosts() == 0;
    }
    // A registered account, as a second start reads it.
    void Registered(std::unique_ptr<PlayerUserData>& data, const std::string& record = kRecord) {
        prefs().SetString(kKey, record);
        data = std::make_unique<PlayerUserData>();
        data->ToRead();
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.path);
        return out;
    }
    bool BusyShown() {
        bistro::Loading* overlay = bistro::Loading::instance.get();
        return overlay && overlay->IsShowing();
    }

    ScriptedServer server;
    RecordingController* controller = nullptr;
    RecordingModel* model = nullptr;
};

TEST_F(UserDataTest, AFirstStartPostsOneRegistrationAndStoresTheAccount) {
    server.Answer("/friend/register/", kRecord);
    PlayerUserData data;
    data.FirstInitData();
    data.Register();
    EXPECT_TRUE(data.doingRegister);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/friend/register/"}));
    EXPECT_EQ(server.requests()[0].body, "none=none");
    EXPECT_FALSE(data.doingRegister);
    EXPECT_EQ(data.GetUserID(), 12);
    EXPECT_EQ(data.GetInviteCode(), "QX7K2P");
    EXPECT_EQ(StoredJson(kKey), Json::parse(kRecord));
    EXPECT_FALSE(BusyShown()) << "registration runs in the background";
}

TEST_F(UserDataTest, ReadingWithoutAStoredAccountRegisters) {
    server.Answer("/friend/register/", kRecord);
    PlayerUserData data;
    data.ToRead();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Paths().size(), 1u);
    EXPECT_EQ(data.GetUserID(), 12);
}

TEST_F(UserDataTest, ARegistrationAnswerThatIsNoAccountStoresNothing) {
    for (
        const char* answer :
        {"FALSE", "<html>busy</html>", "[1,2]", R"({"userid":3})",
         R"({"userid":"x","inviteCode":"a","inviteProgress":0,"hasGotReward_1":0,"hasGotReward_2":0,"hasGotReward_3":0,"hasGotInvitedReward":0})"}) {
        server.Answer("/friend/register/", answer);
        PlayerUserData data;
        data.Register();
        ASSERT_TRUE(Settle()) << answer;
        EXPECT_FALSE(data.doingRegister) << answer;
        EXPECT_EQ(data.GetUserID(), -1) << answer;
        EXPECT_FALSE(prefs().Has(kKey)) << answer;
    }
    EXPECT_EQ(Paths().size(), 5u) << "each new attempt posts again";
}

TEST_F(UserDataTest, ANetworkFailureEndsTheRegistrationSilently) {
    bistro::WebManager::GetInstance()->outerIP = "127.0.0.1:" + std::to_string(bistro_test::ClosedPort());
    PlayerUserData data;
    data.Register();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(data.doingRegister);
    EXPECT_EQ(BoxText(), "");
}

TEST_F(UserDataTest, WithoutAnAccountWritingLeavesTheStoreUnchanged) {
    PlayerUserData data;
    data.inviteProgress = 3;
    data.ToWrite();
    EXPECT_FALSE(prefs().Has(kKey));
    EXPECT_FALSE(prefs().hasUnflushedWrites());
}

TEST_F(UserDataTest, TheAccountRecordReadsBackAndTheRateTipIsOptional) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data, R"({"userid":5,"inviteCode":"K9","inviteProgress":4,"hasGotReward_1":1,"hasGotReward_2":0,)"
                     R"("hasGotReward_3":0,"hasGotInvitedReward":1})");
    EXPECT_EQ(data->GetUserID(), 5);
    EXPECT_EQ(data->GetInviteProgress(), 4);
    EXPECT_TRUE(data->HasGotReward1());
    EXPECT_FALSE(data->HasGotReward2());
    EXPECT_TRUE(data->HasGotInvitedReward());
    EXPECT_EQ(data->hasShowRateTip, 0);
    data->ToWrite();
    EXPECT_EQ(Stored(kKey), R"({"userid":5,"inviteCode":"K9","inviteProgress":4,"hasGotReward_1":1,"hasGotReward_2":0,)"
                            R"("hasGotReward_3":0,"hasGotInvitedReward":1,"hasShowRateTip":0})");
    EXPECT_TRUE(Paths().empty()) << "a stored account does not register again";
}

// The rate prompt's reward is remembered on the device without an account, so a restart cannot
// pay it again; with an account the record keeps it too, and either copy counts.
TEST_F(UserDataTest, ThePaidRateRewardIsRememberedWithOrWithoutAnAccount) {
    server.Reply("/friend/register/", HttpReply{404, "down"});
    {
        PlayerUserData data;
        data.MarkRateTipShown();
        EXPECT_FALSE(prefs().Has(kKey)) << "no account record without an account";
    }
    PlayerUserData restarted;
    restarted.ToRead();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(restarted.GetUserID(), -1);
    EXPECT_TRUE(restarted.HasShownRateTip()) << "read back without an account";

    // Registered later: the account's record says not yet, the device's copy holds.
    std::unique_ptr<PlayerUserData> data;
    Registered(data);
    EXPECT_TRUE(data->HasShownRateTip());
    data->MarkRateTipShown();
    EXPECT_NE(Stored(kKey).find(R"("hasShowRateTip":1)"), std::string::npos) << Stored(kKey);
}

TEST_F(UserDataTest, AStoredAccountLackingAFieldFailsTheRead) {
    prefs().SetString(kKey, R"({"userid":5,"inviteCode":"K9","inviteProgress":4})");
    PlayerUserData data;
    EXPECT_ANY_THROW(data.ToRead());
    EXPECT_EQ(data.GetUserID(), -1);
}

struct ClaimCase {
    int progress;
    bool got1, got2, got3;
    int index;
};

class RewardIndexTest : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(RewardIndexTest, TheClaimCoversTheDueTiers) {
    const ClaimCase& c = GetParam();
    EXPECT_EQ(PlayerUserData::GetRewardIndex(c.progress, c.got1, c.got2, c.got3), c.index);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardIndexTest,
                         ::testing::Values(ClaimCase{0, false, false, false, 0}, ClaimCase{1, false, false, false, 1},
                                           ClaimCase{2, true, false, false, 0}, ClaimCase{3, false, false, false, 4},
                                           ClaimCase{4, false, false, false, 4}, ClaimCase{6, true, false, false, 2},
                                           ClaimCase{5, true, true, false, 0}, ClaimCase{7, false, false, false, 6},
                                           ClaimCase{8, true, false, false, 5}, ClaimCase{9, true, true, false, 3},
                                           ClaimCase{7, false, true, false, 3}, ClaimCase{7, true, true, true, 0},
                                           ClaimCase{-3, false, false, false, 0}));

TEST_F(UserDataTest, NoDueClaimShowsNoRewardAndPostsNothing) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data, R"({"userid":5,"inviteCode":"K9","inviteProgress":2,"hasGotReward_1":1,"hasGotReward_2":0,)"
                     R"("hasGotReward_3":0,"hasGotInvitedReward":0})");
    data->GetReward();
    EXPECT_EQ(BoxText(), "NO_REWARD");
    Step(3);
    EXPECT_TRUE(Paths().empty());
}

TEST_F(UserDataTest, AClaimStoresTheTiersAndTellsTheWindow) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data, R"({"userid":5,"inviteCode":"K9","inviteProgress":4,"hasGotReward_1":0,"hasGotReward_2":0,)"
                     R"("hasGotReward_3":0,"hasGotInvitedReward":0})");
    prefs().Flush();
    server.Answer("/friend/getReward/", R"({"hasGotReward_1":1,"hasGotReward_2":1,"hasGotReward_3":0})");
    data->GetReward();
    EXPECT_EQ(data->rewardIndex, 4);
    EXPECT_TRUE(BusyShown());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.requests().at(0).body, "id=5&index=4");
    EXPECT_TRUE(data->HasGotReward1());
    EXPECT_TRUE(data->HasGotReward2());
    EXPECT_EQ(data->rewardIndex, 0);
    EXPECT_EQ(StoredJson(kKey)["hasGotReward_2"], 1);
    EXPECT_TRUE(prefs().hasUnflushedWrites()) << "written at once, flushed by the next full save";
    EXPECT_EQ(model->seen, (Messages{{"GetRewardDone", "4"}}));
}

TEST_F(UserDataTest, ABadClaimAnswerChangesNothingAndSaysSo) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data, R"({"userid":5,"inviteCode":"K9","inviteProgress":1,"hasGotReward_1":0,"hasGotReward_2":0,)"
                     R"("hasGotReward_3":0,"hasGotInvitedReward":0})");
    prefs().Flush();
    for (const char* answer : {"OK", R"({"hasGotReward_1":1})", ""}) {
        server.Answer("/friend/getReward/", answer);
        data->GetReward();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(BoxText(), "Network_Error") << answer;
        CloseBox();
        EXPECT_FALSE(data->HasGotReward1()) << answer;
    }
    EXPECT_TRUE(model->seen.empty());
    EXPECT_FALSE(prefs().hasUnflushedWrites());

    server.Answer("/friend/getReward/", "FALSE");
    data->GetReward();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), "");
    EXPECT_TRUE(model->seen.empty());

    bistro::WebManager::GetInstance()->outerIP = "127.0.0.1:" + std::to_string(bistro_test::ClosedPort());
    data->GetReward();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), "Network_Error");
}

TEST_F(UserDataTest, WithoutAnAccountClaimsAndProgressAreNotAsked) {
    PlayerUserData data;
    data.inviteProgress = 7;
    data.GetReward();
    data.LoadInviteProgress();
    Step(3);
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(BoxText(), "");
}

TEST_F(UserDataTest, InviteProgressIsStoredAndTheWindowTold) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data);
    server.Answer("/friend/inviteProgress/",
                  R"({"inviteProgress":3,"hasGotReward_1":1,"hasGotReward_2":0,"hasGotReward_3":0})");
    data->LoadInviteProgress();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.requests().at(0).body, "id=12");
    EXPECT_EQ(data->GetInviteProgress(), 3);
    EXPECT_EQ(StoredJson(kKey)["inviteProgress"], 3);
    EXPECT_EQ(model->seen, (Messages{{"LoadInviteProgress", ""}}));
}

TEST_F(UserDataTest, ABadProgressAnswerChangesNothing) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data);
    prefs().Flush();
    for (const char* answer : {"FALSE", R"({"inviteProgress":3})", "three"}) {
        server.Answer("/friend/inviteProgress/", answer);
        data->LoadInviteProgress();
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(data->GetInviteProgress(), 0);
    EXPECT_FALSE(prefs().hasUnflushedWrites());
    EXPECT_TRUE(model->seen.empty());
    EXPECT_EQ(BoxText(), "") << "the progress is asked in the background";
}

struct RefusedCode {
    std::string code;
    const char* shown;
    bool toldFalse;
};

class RefusedCdkTest : public UserDataTest, public ::testing::WithParamInterface<RefusedCode> {};

TEST_P(RefusedCdkTest, ACodeOfTheWrongFormIsRefusedWithoutARequest) {
    PlayerUserData data;
    data.PostCDK(GetParam().code);
    EXPECT_EQ(BoxText(), GetParam().shown);
    EXPECT_EQ(model->seen, GetParam().toldFalse ? (Messages{{"PostCDKDone", "FALSE"}}) : Messages{});
    Step(3);
    EXPECT_TRUE(Paths().empty());
    EXPECT_FALSE(BusyShown());
}

INSTANTIATE_TEST_SUITE_P(Codes, RefusedCdkTest,
                         ::testing::Values(RefusedCode{"", "REDEEM_CODE_EMPTY", false},
                                           RefusedCode{kCode.substr(0, 31), "CDK_ERROR", true},
                                           RefusedCode{kCode + "6", "CDK_ERROR", true},
                                           RefusedCode{"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234/", "CDK_ERROR", true},
                                           RefusedCode{"../../admin/resetABCDEFGHIJKLMNO", "CDK_ERROR", true},
                                           RefusedCode{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123?x", "CDK_ERROR", true},
                                           RefusedCode{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 4", "CDK_ERROR", true},
                                           RefusedCode{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\xC3\xA9", "CDK_ERROR", true}));

TEST_F(UserDataTest, AValidCodeIsPostedAndItsRewardGoesToTheWindow) {
    server.Answer("/cdk/", "3abc");
    PlayerUserData data;
    data.PostCDK(kCode);
    EXPECT_TRUE(BusyShown());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Paths(), (std::vector<std::string>{"/cdk/"}));
    EXPECT_EQ(server.requests()[0].body, "cdk=" + kCode);
    EXPECT_EQ(model->seen, (Messages{{"PostCDKDone", "3abc"}}));
    EXPECT_EQ(BoxText(), "");
    StepSeconds(1.1f);
    EXPECT_FALSE(BusyShown());
}

TEST_F(UserDataTest, CdkAnswersThatGrantNothing) {
    struct Case {
        const char* answer;
        const char* shown;
    };
    PlayerUserData data;
    for (Case c : {Case{"FALSE", "CDK_INVALID"}, Case{"<html>oops</html>", "Network_Error"}, Case{"8", "Network_Error"},
                   Case{"", "Network_Error"}}) {
        server.Answer("/cdk/", c.answer);
        data.PostCDK(kCode);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(BoxText(), c.shown) << c.answer;
        CloseBox();
    }
    EXPECT_TRUE(model->seen.empty());
    bistro::WebManager::GetInstance()->outerIP = "127.0.0.1:" + std::to_string(bistro_test::ClosedPort());
    data.PostCDK(kCode);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), "Network_Error");
}

TEST_F(UserDataTest, InvitationCodesThatAreRefusedAtOnce) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data);
    struct Case {
        const char* code;
        const char* shown;
    };
    for (Case c : {Case{"", "INVITATION_CODE_EMPTY"}, Case{"QX7K2P", "INVITATION_CODE_INVALID"},
                   Case{"ABC", "INVITATION_CODE_INVALID"},
                   // Two characters, six bytes: still too short.
                   Case{"\xe9\x87\x91\xe5\xb8\x81", "INVITATION_CODE_INVALID"}}) {
        model->seen.clear();
        data->PostInvitationCode(c.code);
        EXPECT_EQ(BoxText(), c.shown) << c.code;
        EXPECT_EQ(model->seen, (Messages{{"PostInvitationCodeDone", "FALSE"}})) << c.code;
        CloseBox();
    }
    Step(3);
    EXPECT_TRUE(Paths().empty());
}

TEST_F(UserDataTest, AnAcceptedInvitationIsStoredAndCannotBeTakenTwice) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data);
    server.Answer("/friend/invited/", "TRUE");
    data->PostInvitationCode("FRIEND42");
    EXPECT_TRUE(BusyShown());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.requests().at(0).body, "id=12&inviteCode=FRIEND42");
    EXPECT_TRUE(data->HasGotInvitedReward());
    EXPECT_EQ(StoredJson(kKey)["hasGotInvitedReward"], 1);
    EXPECT_EQ(model->seen, (Messages{{"PostInvitationCodeDone", "TRUE"}}));

    data->PostInvitationCode("FRIEND43");
    EXPECT_EQ(BoxText(), "HAS_GOT_INVITE_REWARD");
    Step(3);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(model->seen.size(), 1u);
}

TEST_F(UserDataTest, InvitationAnswersThatAcceptNothing) {
    std::unique_ptr<PlayerUserData> data;
    Registered(data);
    server.Answer("/friend/invited/", "FALSE");
    data->PostInvitationCode("FRIEND42");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), "INVITATION_CODE_INVALID");
    EXPECT_EQ(model->seen, (Messages{{"PostInvitationCodeDone", "FALSE"}}));
    CloseBox();

    server.Answer("/friend/invited/", "maybe");
    data->PostInvitationCode("FRIEND42");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), "Network_Error");
    EXPECT_EQ(model->seen.size(), 1u);
    EXPECT_FALSE(data->HasGotInvitedReward());
}

TEST_F(UserDataTest, WithoutAnAccountAnInvitationCarriesIdMinusOne) {
    server.Answer("/friend/invited/", "FALSE");
    PlayerUserData data;
    data.PostInvitationCode("FRIEND42");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.requests().at(0).body, "id=-1&inviteCode=FRIEND42");
}

TEST_F(UserDataTest, AnAnswerForAKindThatWasReplacedIsDropped) {
    server.Answer("/friend/register/", kRecord);
    {
        PlayerUserData data;
        data.Register();
    }
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(prefs().Has(kKey));
}

TEST_F(UserDataTest, WithoutAGiftWindowTheMessagesAreDropped) {
    PlayerUserData::giftCodeController = nullptr;
    PlayerUserData data;
    data.PostCDK("short");
    EXPECT_EQ(BoxText(), "CDK_ERROR");
    EXPECT_TRUE(model->seen.empty());
}

}  // namespace
