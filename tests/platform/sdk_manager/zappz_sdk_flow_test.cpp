// The facade's longer ways: the back request and the desktop's Escape key, logout and restart,
// lost orders, an old account handed to a new one, screen sharing, reports and server-kept gold.
#include <gtest/gtest.h>

#include <filesystem>

#include <map>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/phone/java_bridge.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "framework/popup/pop_up_window.h"
#include "sdk_fixture.h"

namespace {

using namespace sdk_test;
using bistro::PopUpWindow;

// ---- The back request ----

class QuitTest : public SDKFixture {
protected:
    // InitData runs for every test of this group, so the facade has its backend before the first
    // back request.
    void SetUp() override {
        SDKFixture::SetUp();
        sdk = Facade();
        sdk->InitData();
    }
    // Reads the pointer as it is, so it can be null while no box exists; Showing checks for that
    // before it asks the box.
    PopUpWindow* Box() { return PopUpWindow::instance.get(); }
    bool Showing() { return Box() && Box()->IsShowing(); }
    // Press and release each get a step of their own, so the key is up again on return and the
    // next call counts as a new press.
    void PressEscape() {
        app().InjectInput(engine::InputEvent::Key(engine::Key::Escape, true));
        Step();
        app().InjectInput(engine::InputEvent::Key(engine::Key::Escape, false));
        Step();
    }
    // A box must exist when this is called. A failed assertion leaves only this helper, not the
    // test that called it.
    void TapBoxButton(const std::string& path) {
        engine::SceneObject* button = Box()->sceneObject()->Find("Canvas/View/Panel/" + path);
        // Finding the button's place on the screen and tapping there sends the click through the
        // normal input path instead of calling the handler directly.
        ASSERT_NE(button, nullptr);
        auto at = engine::ui::ScreenPositionOf(button);
        ASSERT_TRUE(at.has_value());
        Tap(*at);
    }
    ZappzSDKManager* sdk = nullptr;
};

TEST_F(QuitTest, TheBackRequestTwiceOpensTheQuitQuestionThenClosesIt) {
    ASSERT_TRUE(Answer("OnQuit", ""));
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Box()->text->text, "Do you want to quit?");
    EXPECT_TRUE(Box()->confirmOrCancelView->activeSelf()) << "confirm and cancel";
    Step();
    // The same message now closes the box: what a back request does depends on whether a box is
    // showing.
    Answer("OnQuit", "");
    EXPECT_FALSE(Showing());
    // Closing the question is no answer to it, so the application must not have been asked to
    // quit.
    EXPECT_FALSE(app().quitRequested());
}

TEST_F(QuitTest, TheBackRequestClosesAnyShowingMessageFirst) {
    // A box with another text stands in the way, so the first back request only removes it and the
    // second asks the question.
    PopUpWindow::GetInstance()->ShowConfirmWindow("Network_No_Connet");
    Answer("OnQuit", "");
    EXPECT_FALSE(Showing());
    Answer("OnQuit", "");
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Box()->text->text, "Do you want to quit?");
}

TEST_F(QuitTest, EscapeOnTheDesktopIsTheBackRequest) {
    PressEscape();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Box()->text->text, "Do you want to quit?");
    Step(5);
    EXPECT_TRUE(Showing()) << "a held key asks once";
    PressEscape();
    EXPECT_FALSE(Showing());
}

TEST_F(QuitTest, ConfirmQuitsAndCancelStays) {
    Answer("OnQuit", "");
    Step();
    TapBoxButton("TypeConfirmOrCancel/CancelButton");
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(app().quitRequested());

    // The question is opened a second time, which also shows that cancelling leaves the box
    // usable.
    PressEscape();
    Step();
    TapBoxButton("TypeConfirmOrCancel/ConfirmButton");
    EXPECT_TRUE(app().quitRequested());
}

// ---- Logout and restart ----

TEST_F(SDKFixture, LogoutEmptiesTheAccountReturnsToTheTitleAndInitialisesAgainASecondLater) {
    std::vector<std::string> calls;
    ZappzSDKManager* sdk = Facade();
    // Set before InitData, because the billing hook runs during initialisation.
    sdk->hooks.clearCounterData = [&] { calls.push_back("clear"); };
    sdk->hooks.billing.initSdk = [&] { calls.push_back("billing"); };
    sdk->InitData();
    sdk->Login(bistro::LoginType::Login_1);
    // Moves to the hub first; starting from the title, the return to scene 0 would prove nothing.
    app().scenes().LoadScene(1);
    Step();
    recorder.Listen();
    // Drops the "billing" entry of the first initialisation, so the list holds only what the
    // logout causes.
    calls.clear();

    sdk->Logout();
    EXPECT_FALSE(sdk->loginState);
    EXPECT_EQ(sdk->userId, "");
    // Logout sets this to true at once, and the later Init answer turns it off again. The two
    // checks together show that the second initialisation really ran.
    EXPECT_TRUE(sdk->isCanShare);
    // Billing is missing here on purpose: it belongs to the delayed initialisation, not to the
    // logout.
    EXPECT_EQ(calls, std::vector<std::string>{"clear"});
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), 0);
    EXPECT_EQ(ZappzSDKManager::GetInstance(), sdk) << "the facade outlives the scene change";

    // Together with the one step above this stays under a second, so no Init may have come; the
    // next 0.2 seconds pass the mark.
    StepSeconds(0.9f);
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "billing"}));
    EXPECT_FALSE(sdk->isCanShare) << "the new init answer decides again";
    // One request from the InitData above and one from the delayed start.
    EXPECT_EQ(Requests("Init").size(), 2u);
}

TEST_F(SDKFixture, TheCoresSceneChangeIsUsedWhenWired) {
    std::vector<int> scenes;
    ZappzSDKManager* sdk = Facade();
    // With this hook set the facade hands over the scene index. The list must hold one 0, the
    // title, so the hook runs exactly once.
    sdk->hooks.loadScene = [&](int index) { scenes.push_back(index); };
    sdk->InitData();
    sdk->Logout();
    EXPECT_EQ(scenes, std::vector<int>{0});
}

// ---- Lost orders ----

class LostOrderTest : public SDKFixture {
protected:
    void SetUp() override {
        SDKFixture::SetUp();
        sdk = Facade();
        // The hooks share one list, which lets the tests check the order across gold, patience,
        // hearts and achievement.
        sdk->hooks.addGoldCount = [this](int gold, const std::string& why) {
            effects.push_back("gold " + std::to_string(gold) + " " + why);
        };
        sdk->hooks.addItemPatientCount = [this] { effects.push_back("patience"); };
        sdk->hooks.addEnergyNum = [this](int hearts) { effects.push_back("hearts " + std::to_string(hearts)); };
        sdk->hooks.reachOnceAchievement = [this](const std::string& id) { effects.push_back("reach " + id); };
        sdk->InitData();
    }
    // Reduces each report to its name and param, for example "buyGold consumeItem_12"; the type
    // and description are checked separately.
    std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const auto& r : Requests("doReport")) {
            Json j = Json::parse(r);
            out.push_back(j["name"].get<std::string>() + " " + j["param"].get<std::string>());
        }
        return out;
    }
    ZappzSDKManager* sdk = nullptr;
    std::vector<std::string> effects;
};

TEST_F(LostOrderTest, EachLostOrderIsDeliveredAndReportedThenOneReachIsCounted) {
    // Two orders in one answer: item 12 gives its param of 12000 as gold, item 31 adds patience.
    // The achievement is reached once after both, not once per order.
    Answer("OnSendServer", R"({"type":1,"content":"consumeItem_12,consumeItem_31"})");
    EXPECT_EQ(effects, (std::vector<std::string>{"gold 12000 consumeItem_12", "patience", "reach achievement_11"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"buyGold consumeItem_12", "buySpecialItem consumeItem_31"}));
    // Reports go out in the order of delivery, so entry 0 is the gold purchase.
    const Json report = Json::parse(Requests("doReport")[0]);
    EXPECT_EQ(report["type"], 12);
    EXPECT_EQ(report["description"], "购买金币");
}

TEST_F(LostOrderTest, ALostHeartsPackGivesItsHeartsAndNoGold) {
    // The hearts come first in the list, so the following gold order also shows that they do not
    // end the delivery. Only item 11 is reported.
    Answer("OnSendServer", R"({"type":1,"content":"consumeItem_41,consumeItem_11"})");
    EXPECT_EQ(effects, (std::vector<std::string>{"hearts 5", "gold 2000 consumeItem_11", "reach achievement_11"}));
    EXPECT_EQ(Reports(), std::vector<std::string>{"buyGold consumeItem_11"}) << "the hearts are no gold purchase";
}

struct LostCase {
    const char* name;
    const char* answer;
    std::vector<std::string> effects;
};

void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

// Takes the hooks and the effects list from LostOrderTest, so each case starts with an empty list.
class LostOrderCaseTest : public LostOrderTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LostOrderCaseTest, OnlyKnownProductsAreDelivered) {
    Answer("OnSendServer", GetParam().answer);
    EXPECT_EQ(effects, GetParam().effects);
}

// Two kinds of nothing are told apart. With empty or missing content, or another type, no hook
// runs at all. With content that names an undeliverable product, nothing is given but the
// achievement is still reached. In the last case ",consumeItem_11,," splits into one product among
// empty parts, and it is delivered once.
INSTANTIATE_TEST_SUITE_P(
    Orders, LostOrderCaseTest,
    ::testing::Values(
        LostCase{"empty_content", R"({"type":1,"content":""})", {}},
        LostCase{"other_type", R"({"type":2,"content":"consumeItem_11"})", {}},
        LostCase{"missing_content", R"({"type":1})", {}},
        LostCase{"outfit_is_no_consumable", R"({"type":1,"content":"skinSuite_3"})", {"reach achievement_11"}},
        LostCase{"not_in_the_product_table", R"({"type":1,"content":"consumeItem_77"})", {"reach achievement_11"}},
        LostCase{"param_not_a_number", R"({"type":1,"content":"consumeItem_13"})", {"reach achievement_11"}},
        // The hearts pack gives its five hearts, not gold (and reports no gold purchase).
        LostCase{"hearts_pack", R"({"type":1,"content":"consumeItem_41"})", {"hearts 5", "reach achievement_11"}},
        LostCase{"empty_parts_skipped", R"({"type":1,"content":",consumeItem_11,,"})",
                 {"gold 2000 consumeItem_11", "reach achievement_11"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Account hand-over ----

class HandOverTest : public SDKFixture {
protected:
    void SetUp() override {
        SDKFixture::SetUp();
        sdk = Facade();
        SDKHooks& h = sdk->hooks;
        // The lambda returns a copy, so later saves and removals do not change the list the facade
        // is holding. A key not seen before yields an empty list.
        h.getUserIDArray = [this](const std::string& key) { return lists[key]; };
        h.saveSDKUser = [this](const std::string& key, const std::string& id) {
            calls.push_back("save " + id);
            lists[key].push_back(id);
        };
        h.removeSDKUser = [this](const std::string& key, const std::string& id) {
            calls.push_back("remove " + id);
            // Removes every entry equal to the id, compared as a whole: "u7_2" must be given in
            // full, not as "u7".
            std::erase(lists[key], id);
        };
        // Writes down the facade's user id at the moment of the call. This shows under which
        // account the data is loaded and under which it is saved.
        h.initPlayerData = [this] { calls.push_back("load as " + ZappzSDKManager::GetInstance()->userId); };
        h.saveAllPlayerData = [this] { calls.push_back("save all as " + ZappzSDKManager::GetInstance()->userId); };
        h.saveNewestVersion = [this] { calls.push_back("version"); };
        sdk->InitData();
    }
    // The id is pasted into the JSON unescaped, so it must not contain a quote or a backslash.
    void LoginAs(const std::string& id) {
        Answer("OnLogin", R"({"result":1,"token":"t","userId":")" + id + R"("})");
    }
    using SDKHooks = bistro::SDKHooks;
    ZappzSDKManager* sdk = nullptr;
    std::map<std::string, std::vector<std::string>> lists;
    std::vector<std::string> calls;
    const std::string oldKey = ZappzSDKManager::SDK_User_Key;
    const std::string newKey = ZappzSDKManager::SDK_User_New_Key;
};

TEST_F(HandOverTest, TheFirstLoginWithoutOldAccountsOnlyListsTheNewId) {
    recorder.Listen();
    // With no old account there is no data to move, so neither loading nor saving may appear.
    LoginAs("n1");
    EXPECT_EQ(calls, std::vector<std::string>{"save n1"});
    EXPECT_EQ(lists[newKey], std::vector<std::string>{"n1"});
    EXPECT_EQ(recorder.Count(SDKMessageKind::Login), 1) << "Login is raised after the hand-over";
}

TEST_F(HandOverTest, AnAlreadyListedIdMovesNoData) {
    lists[newKey] = {"n1"};
    // An old account is waiting, yet it stays untouched because the id is already in the new list.
    lists[oldKey] = {"u7_2"};
    LoginAs("n1");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(lists[oldKey], std::vector<std::string>{"u7_2"});
}

TEST_F(HandOverTest, TheNewAccountTakesOverTheLastOldAccountOnce) {
    lists[oldKey] = {"u3", "u7_2"};
    std::vector<std::string> seenAtLogin;
    // Copies the calls made so far when Login is raised. Listeners may read the player data at
    // that point, so the hand-over must be complete by then.
    GameEventBus::GetInstance()->Register(SDKMessageKind::Login,
                                          [&](int, const engine::BusMessage&) { seenAtLogin = calls; });
    LoginAs("n1");
    // From the last entry, "u7_2", the part before the underscore is the account: the data is
    // loaded as u7 and saved as n1. Only after that is the new id listed and the old entry
    // removed.
    const std::vector<std::string> handOver{"load as u7", "save all as n1", "version", "save n1", "remove u7_2"};
    EXPECT_EQ(calls, handOver);
    EXPECT_EQ(seenAtLogin, handOver) << "the hand-over is done when Login is raised";
    EXPECT_EQ(sdk->userId, "n1");
    EXPECT_EQ(lists[oldKey], std::vector<std::string>{"u3"});

    calls.clear();
    // "u3" has no underscore and is used whole. Since u7_2 has left the list, u3 is now its last
    // entry.
    LoginAs("n2");  // the next new account takes the next old one
    EXPECT_EQ(calls, (std::vector<std::string>{"load as u3", "save all as n2", "version", "save n2", "remove u3"}));
}

TEST_F(HandOverTest, AnOldAccountThatIsNoPlainIdIsNotTakenOver) {
    // The part before the underscore, "../x", is no plain id. The new account is still listed, but
    // no data moves and the old entry is kept.
    lists[oldKey] = {"../x_1"};
    LoginAs("n1");
    EXPECT_EQ(calls, std::vector<std::string>{"save n1"});
    EXPECT_EQ(lists[oldKey], std::vector<std::string>{"../x_1"});
}

TEST_F(HandOverTest, WithoutThePlayerDataHooksNothingIsMarkedAsTakenOver) {
    // Without this hook the old data cannot be loaded. Neither list may change, because a listed
    // id is passed over at later logins and the old data would then never be taken over.
    sdk->hooks.initPlayerData = nullptr;
    lists[oldKey] = {"u7_2"};
    LoginAs("n1");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(lists[oldKey], std::vector<std::string>{"u7_2"});
    EXPECT_TRUE(lists[newKey].empty()) << "the next login tries again";
}

// ---- Sharing the screen ----

TEST_F(SDKFixture, AFullScreenShareGoesOutFourTenthsOfASecondLaterEvenWhilePaused) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    recorder.Listen();
    // Stops game time, so the share can only go out if its delay runs on real time.
    app().clock().timeScale = 0;

    sdk->ShareFullScreen(bistro::ShareType::Share_2, "Bistro", "Come and eat");
    // After 0.35 seconds there must be no request; the next 0.1 seconds bring the total to 0.45
    // and past the 0.4 mark.
    StepSeconds(0.35f);
    EXPECT_TRUE(Requests("doShare").empty());
    StepSeconds(0.1f);
    ASSERT_EQ(Requests("doShare").size(), 1u);
    const Json request = Json::parse(Requests("doShare")[0]);
    EXPECT_EQ(request["type"], 2);
    EXPECT_EQ(request["title"], "Bistro");
    EXPECT_EQ(request["content"], "Come and eat");
    // The request names the picture by its full path in the data folder, the same path the next
    // test blocks.
    EXPECT_EQ(request["imagePath"], dataDir() + "/Zappz.png");
    EXPECT_EQ(request["url"], "");
    ASSERT_EQ(recorder.Count(SDKMessageKind::Share), 1);
    EXPECT_EQ(recorder.all[0].type, 2);
    EXPECT_TRUE(recorder.all[0].success);
}

// A picture that cannot be written (here a folder stands where the file would go) is not shared:
// the share is reported failed, and the platform never gets a request naming a missing file.
TEST_F(SDKFixture, AFullScreenShareWhosePictureCannotBeWrittenIsReportedFailedAndNotSent) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    recorder.Listen();
    std::filesystem::create_directory(dataDir() + "/Zappz.png");

    sdk->ShareFullScreen(bistro::ShareType::Share_2, "Bistro", "Come and eat");
    // Longer than the share's delay, so a missing request means that it was held back and is not
    // merely late.
    StepSeconds(0.5f);
    EXPECT_TRUE(Requests("doShare").empty());
    ASSERT_EQ(recorder.Count(SDKMessageKind::Share), 1);
    // The failure carries the share's type, so listeners can tell which share it belongs to.
    EXPECT_EQ(recorder.all[0].type, 2);
    EXPECT_FALSE(recorder.all[0].success);
}

// ---- Reports, gold, metadata ----

TEST_F(SDKFixture, AReportCarriesTheKindsNumberAndNameAndStaysInTheDebugLog) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    engine::Log::Clear();
    sdk->Report(bistro::ReportType::enterLevel, "pass_1_3", "进入关卡");
    ASSERT_EQ(Requests("doReport").size(), 1u);
    const Json report = Json::parse(Requests("doReport")[0]);
    // Compared as parsed JSON, so the order of the fields in the text does not matter. The enum
    // value enterLevel appears twice, as the number 2 and as its name.
    EXPECT_EQ(report, Json::parse(R"({"type":2,"name":"enterLevel","param":"pass_1_3","description":"进入关卡"})"));
    EXPECT_TRUE(engine::Log::Contains(R"("name":"enterLevel")"));
    EXPECT_EQ(app().bridge().pendingAnswers(), 0u) << "nothing goes to the phone side";
}

struct GoldCase {
    int change;
    int held;
    std::string answer;
};

class ModifyGoldTest : public SDKFixture, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(ModifyGoldTest, TheInstalledBackendAcceptsEveryChange) {
    ZappzSDKManager* sdk = Facade();
    // The held amount is captured by value, so the hook does not depend on the parameter object.
    sdk->hooks.getGoldCount = [held = GetParam().held] { return held; };
    sdk->InitData();
    EXPECT_EQ(sdk->ModifyGold(GetParam().change, "test"), GetParam().answer);
}

// The answer is "1_" and then held plus change: 120 with -50 gives "1_70". The last case spends
// everything and must end at 0, and a change of 0 is accepted too.
INSTANTIATE_TEST_SUITE_P(Changes, ModifyGoldTest,
                         ::testing::Values(GoldCase{-50, 120, "1_70"}, GoldCase{0, 120, "1_120"},
                                           GoldCase{500, 0, "1_500"}, GoldCase{-500, 500, "1_0"}));

TEST_F(SDKFixture, TheInstalledBackendsQuietAnswers) {
    ZappzSDKManager* sdk = Facade();
    EXPECT_EQ(sdk->GetDeviceUUID(), "") << "before InitData there is no backend";
    sdk->InitData();
    EXPECT_FALSE(sdk->IsAdsReady(bistro::AdsType::DoubleGold));
    EXPECT_EQ(sdk->GetDeviceUUID(), "");
    EXPECT_EQ(sdk->doGetMetaData(bistro::SDKMetaData::Hide_QR_Code), "");
    // Asks with type 1, the type under which the lost-order answers above deliver their products.
    sdk->CheckDropOderList();
    EXPECT_EQ(Requests("doSendServer"), std::vector<std::string>{R"({"type":1})"});
    // Going offline keeps the second call from reaching the backend, so the count stays at 1.
    app().device().SetOnline(false);
    sdk->CheckDropOderList();
    EXPECT_EQ(Requests("doSendServer").size(), 1u) << "offline nothing is asked";
}

TEST_F(SDKFixture, AQQLogoutReopensTheLoginOnlyOnTheQQTitle) {
    ZappzSDKManager* sdk = Facade();
    sdk->InitData();
    sdk->Login(bistro::LoginType::Login_1);
    // Forgets the login just made, so the lists below hold only logins caused by the QQ logout.
    requests.clear();

    // On the channel set at the start the message logs the user out, but no new login is opened.
    Answer("OnLoginOutByQQ", R"({"loginType":2})");  // channel 9
    EXPECT_FALSE(sdk->loginState);
    EXPECT_TRUE(Requests("Login").empty());

    // With the channel changed and the title still active, loginType 2 is passed on as the login
    // to open.
    sdk->curSDKChannel = bistro::SDKChannel::QQ;
    Answer("OnLoginOutByQQ", R"({"loginType":2})");
    EXPECT_EQ(Requests("Login"), std::vector<std::string>{"2"});
    EXPECT_TRUE(sdk->loginState) << "the installed backend logs in again at once";

    app().scenes().LoadScene(1);
    Step();
    // In the hub the logout still happens, but no login follows: the one request counted is the
    // earlier one from the title.
    Answer("OnLoginOutByQQ", R"({"loginType":1})");
    EXPECT_FALSE(sdk->loginState);
    EXPECT_EQ(Requests("Login").size(), 1u);
}

}  // namespace
