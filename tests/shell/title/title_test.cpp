// The title scene: the start-up order (the controller listens before the loader makes the core),
// the splash of each kind of channel, the welcome button, the login view where a login is needed,
// the start prompt and the privacy notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/audio/comon_audio.h"
#include "framework/utils/common_utils.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/startup_fixture.h"
#include "shell/title/loader.h"
#include "shell/title/main_center.h"
#include "shell/title/user_privacy_window.h"

namespace {

using bistro::GameEventBus;
using bistro::MainCenter;
using bistro::PlayerPrefsKeys;
using bistro::SDKMessageKind;
using bistro::SceneConstant;
using shell_test::StartupFixture;
using shell_test::UseChannel;

// The lookups below go through Find, which sees active objects alone, so the tests judge the scene
// by what is switched on at that moment.
class TitleTest : public StartupFixture {
protected:
    // False for a hidden object and for a path that does not exist alike, so a misspelt path makes
    // a negative check pass. Most tests pair it with a positive check of the same path.
    bool Shown(const std::string& path) { return Find(path) != nullptr; }
    // Call it only while the splash is up: once the splash is hidden Find returns null, and this
    // dereferences the result without a check.
    float LogoAlpha() { return Find("Canvas/Splash/Bg/Logo")->GetComponent<engine::Image>()->color.a; }
};

TEST_F(TitleTest, TheControllerListensBeforeTheLoaderMakesTheCoreSoTheInitAnswerLoadsThePlayerData) {
    bool seen = false;
    // The probe has to be on the bus before StartGame, since the Init answer is sent while the
    // scene is still loading and is not repeated for late listeners.
    GameEventBus::Subscription probe =
        GameEventBus::GetInstance()->Listen(SDKMessageKind::Init, [&](int, const engine::BusMessage&) {
            seen = true;
            // Raised from inside the core's start-up, which the loader runs.
            EXPECT_TRUE(bistro::GameManager::instance);
            EXPECT_TRUE(MainCenter::instance) << "the title controller is not made yet";
            // Two handlers are the probe above and the title controller. A count of one would mean
            // the probe alone heard the answer.
            EXPECT_EQ(GameEventBus::GetInstance()->HandlerCount(SDKMessageKind::Init), 2u)
                << "the title controller is not listening";
            EXPECT_FALSE(bistro::ComonAudio::instance) << "the loader makes the music after the core";
        });
    StartGame();
    EXPECT_TRUE(seen);
    // All of it before the first frame.
    EXPECT_EQ(app().frameCount(), -1);
    ASSERT_NE(Core().GetPlayerMoneyData(), nullptr);
    // The plain key, without a user suffix, because this channel needs no login. Its presence
    // shows that the player data was really loaded and not just created.
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    EXPECT_TRUE(bistro::ComonAudio::instance);
}

// The same scene with the loader made first: the core's Init answer finds nobody listening.
void BuildTitleWithTheLoaderFirst() {
    // The creation order is the whole point: adding the loader runs the core's start-up and its
    // Init answer at once, and MainCenter, added last, comes too late to hear it.
    engine::SceneObject::Create("Loader")->AddComponent<bistro::Loader>();
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    engine::SceneObject* view = engine::SceneObject::Create("WelcomeView", canvas);
    engine::SceneObject::Create("Button", view)->AddComponent<engine::Button>();
    engine::SceneObject::Create("MainCenter")->AddComponent<MainCenter>()->canvasTransform = canvas;
}

TEST_F(TitleTest, WithTheLoaderFirstTheInitAnswerIsLostAndNoPlayerDataIsLoaded) {
    // RegisterContent has already run in SetUp, so this replaces the builder under the title's
    // index. It must precede StartGame, which loads that index.
    app().scenes().RegisterScene(SceneConstant::Scene_Main, "Main", BuildTitleWithTheLoaderFirst);
    StartGame();
    // Shows that the platform did answer. The empty dictionary below therefore comes from the lost
    // message and not from a failed init.
    EXPECT_TRUE(Facade().isInit);
    EXPECT_TRUE(Core().GetAllPlayerDataDict().empty());
    EXPECT_FALSE(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_Version));
}

TEST_F(TitleTest, ChannelNinePlaysTheMakersLogoForFourSecondsThenTheWelcomeViewAndTheTips) {
    StartGame();
    EXPECT_TRUE(Shown("Canvas/Splash"));
    EXPECT_FALSE(Shown("Canvas/Splash/BiliLogo"));
    // The steps add up to 0.95, 2.05, 3.05, 3.95 and 4.05 seconds. The checks stand about 0.05 s
    // to either side of a change, so a frame more or less does not decide them.
    StepSeconds(0.95f);
    EXPECT_FLOAT_EQ(LogoAlpha(), 0) << "the logo waits a second";
    StepSeconds(1.1f);
    EXPECT_NEAR(LogoAlpha(), 1, 1e-3) << "faded in over a second";
    StepSeconds(1.0f);
    EXPECT_GT(LogoAlpha(), 0);
    EXPECT_LT(LogoAlpha(), 1);
    StepSeconds(0.9f);  // 3.95 s
    EXPECT_TRUE(Shown("Canvas/Splash"));
    StepSeconds(0.1f);  // 4.05 s
    EXPECT_FALSE(Shown("Canvas/Splash"));
    EXPECT_TRUE(MainCenter::instance->isSplashFinish);
    EXPECT_FALSE(Shown("Canvas/WelcomeView/Button"));
    EXPECT_FALSE(Shown("Canvas/TextTips"));
    // The splash ends at about 4 s and the button shows between 5.65 and 5.75 s, which puts the
    // welcome view's own delay at about 1.7 s.
    StepSeconds(1.6f);  // 5.65 s
    EXPECT_FALSE(Shown("Canvas/WelcomeView/Button"));
    EXPECT_FALSE(Shown("Canvas/TextTips"));
    StepSeconds(0.1f);  // 5.75 s
    EXPECT_TRUE(Shown("Canvas/WelcomeView/Button"));
    EXPECT_TRUE(Shown("Canvas/WelcomeView/Effect/Start"));
    EXPECT_TRUE(Shown("Canvas/TextTips"));
    engine::Text* prompt = Find("Canvas/WelcomeView/Effect/Start/World")->GetComponent<engine::Text>();
    EXPECT_EQ(prompt->text, bistro::CommonUtils::GetStr(bistro::LocalString::TryGet("ClickStart")));
    // Were the text lookup to hand back the key itself, the comparison above would still hold.
    // This line rules that out.
    EXPECT_NE(prompt->text, "ClickStart");
    EXPECT_FALSE(Shown("Canvas/LoginView")) << "no login in this product";
}

TEST_F(TitleTest, TheBiliChannelShowsItsLogoFirstThenTheMakersWithoutItsWait) {
    // The backend must be chosen before StartGame, because the core asks it for the channel while
    // the scene loads.
    UseChannel("11", false);
    StartGame();
    ASSERT_TRUE(Shown("Canvas/Splash/BiliLogo"));
    engine::Image* bili = Find("Canvas/Splash/BiliLogo")->GetComponent<engine::Image>();
    ASSERT_TRUE(bili->sprite);
    EXPECT_EQ(bili->sprite->name, "BiliLogo");
    StepSeconds(1.25f);
    EXPECT_GT(bili->color.a, 0);
    // With its usual one-second wait the maker's logo would still be at alpha 0 here, so a value
    // above 0 proves that the wait is skipped.
    StepSeconds(0.9f);  // 2.15 s: the channel logo is over, the maker's fades in at once
    EXPECT_NEAR(bili->color.a, 0, 1e-3);
    EXPECT_GT(LogoAlpha(), 0);
    // The maker's part takes four seconds on channel nine, one of them the wait, so three remain
    // here. Started a little after 2 s, it ends between 5.05 and 5.15 s.
    StepSeconds(2.9f);  // 5.05 s
    EXPECT_TRUE(Shown("Canvas/Splash"));
    StepSeconds(0.1f);  // 5.15 s
    EXPECT_FALSE(Shown("Canvas/Splash"));
    // Reaches 7.15 s, past the 1.7 s delay that follows the splash (about 6.85 s). The missing
    // tips are thus left out, not merely late.
    StepSeconds(2.0f);
    EXPECT_TRUE(Shown("Canvas/WelcomeView/Button"));
    EXPECT_FALSE(Shown("Canvas/TextTips")) << "channel 11 shows no tips";
}

TEST_F(TitleTest, ChannelOneHundredHasNoSplashTheWelcomeViewStartsAtOnce) {
    UseChannel("100", false);
    StartGame();
    EXPECT_FALSE(Shown("Canvas/Splash"));
    // Already true before any frame has run, so the welcome delay counts from the load: the button
    // is absent at 1.65 s and there at 1.75 s.
    EXPECT_TRUE(MainCenter::instance->isSplashFinish);
    StepSeconds(1.65f);
    EXPECT_FALSE(Shown("Canvas/WelcomeView/Button"));
    StepSeconds(0.1f);
    EXPECT_TRUE(Shown("Canvas/WelcomeView/Button"));
    EXPECT_TRUE(Shown("Canvas/TextTips"));
}

TEST_F(TitleTest, TheWelcomeButtonTappedOpensTheHub) {
    StartGame();
    engine::SceneObject* button = WaitForWelcomeButton();
    ASSERT_NE(button, nullptr);
    TapObject(button);
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
    EXPECT_EQ(Core().GetSceneNum(), SceneConstant::Scene_Pass);
    EXPECT_FALSE(MainCenter::instance) << "the title controller went with its scene";
    // The controller must leave the bus along with its scene. A handler left behind would be
    // called by a later Init answer after its owner had gone.
    EXPECT_EQ(GameEventBus::GetInstance()->HandlerCount(SDKMessageKind::Init), 0u);
    EXPECT_NE(Find("Canvas/Board/Title"), nullptr);
}

// The hub takes a moment to build; the window shows the frame painted with the tap until then,
// and that frame must not still be asking for a tap.
TEST_F(TitleTest, TheFramePaintedAsTheWelcomeTapOpensTheHubNoLongerAsksForATap) {
    // Looks in the last painted frame rather than in the scene, as the scene may have changed
    // since. A text can be split into several runs, so the runs are joined before the comparison,
    // which needs the whole text to match.
    auto painted = [this](const std::string& key) {
        const std::string text = bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(key));
        for (const engine::DrawCommand& c : backend().lastFrame().commands) {
            std::string drawn;
            for (const engine::TextRun& run : c.runs) drawn += run.text;
            if (c.kind == engine::DrawCommand::Kind::Text && drawn == text) return true;
        }
        return false;
    };
    StartGame();
    engine::SceneObject* button = WaitForWelcomeButton();
    ASSERT_NE(button, nullptr);
    // The button can be active before a frame with the prompt has been painted. Without this frame
    // and the check after it, the later check that the prompt is gone could pass without the
    // prompt ever having been drawn.
    Step();
    ASSERT_TRUE(painted("ClickStart"));
    TapObject(button);  // pressed on one frame, released (the tap) on the next, the last painted
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
    EXPECT_FALSE(painted("ClickStart"));
    EXPECT_TRUE(painted("Title_Opening"));
}

TEST_F(TitleTest, WhereALoginIsNeededNothingLoadsTheWelcomeWaitsAndALoginLoadsTheAccountsData) {
    UseChannel("9", true);
    StartGame();
    // The Init answer has arrived by now, but it asks for a login, so the load that follows it on
    // other channels is held back.
    EXPECT_TRUE(Core().GetAllPlayerDataDict().empty());
    EXPECT_FALSE(Shown("Canvas/LoginView"));

    engine::SceneObject* button = WaitForWelcomeButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Shown("Canvas/LoginView"));
    // Channel 9: the pair of login buttons, not the single one.
    EXPECT_FALSE(Shown("Canvas/LoginView/Button"));
    EXPECT_TRUE(Shown("Canvas/LoginView/QQLoginView/QQBtn"));
    // The same button is tapped again after the login and then opens the hub, so it is the missing
    // login that stops this tap and not a button that cannot be hit.
    TapObject(button);
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Main) << "no entry before the login";

    // The backend answers inside the Login call, so the login state, the hidden view and the
    // loaded data can be checked straight after the tap, without a wait.
    TapObject(Find("Canvas/LoginView/QQLoginView/QQBtn"));
    EXPECT_TRUE(Facade().loginState);
    EXPECT_EQ(Facade().userId, "1");
    EXPECT_FALSE(Shown("Canvas/LoginView"));
    ASSERT_NE(Core().GetPlayerMoneyData(), nullptr);
    // The account's own keys.
    EXPECT_EQ(Store().GetString(std::string(PlayerPrefsKeys::Player_Prefs_Key_Version) + "_1"), "1_2_6");
    // With user "1" the keys end in "_1". The plain key must stay absent, or the account's data
    // would mix with that of a player without a login.
    EXPECT_FALSE(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_Version));
    EXPECT_TRUE(Store().Has(std::string(PlayerPrefsKeys::Player_Prefs_Key_Money) + "_1"));

    TapObject(Find("Canvas/WelcomeView/Button"));
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
}

// A backend of a login channel whose logins fail: the platform answers result 0.
class FailingLoginBackend : public bistro::SDKBase {
public:
    explicit FailingLoginBackend(bistro::ZappzSDKManager& facade) : SDKBase(facade) {}
    void Init(const std::string&) override {
        // The two adjacent literals join into one JSON object. isNeedLogin is 1, so the title
        // waits for a login, and channel 9 gives the pair of login buttons.
        facade.OnInit(R"({"isCanAds":1,"isNeedLogin":1,"isNeedLogout":0,"isNeedRequestProductList":1,)"
                      R"("isCanShare":0,"SDKChannel":"9","region":1})");
    }
    // Answers before returning, like the installed backend, but with result 0. The count lets the
    // test tell a refused login from a tap that did not reach the backend.
    void Login(int) override {
        ++logins;
        facade.OnLogin(R"({"result":0,"userId":"","token":""})");
    }
    int logins = 0;
};

// A failed login loads no player data and keeps the login view up, whether the platform answers
// with its failure code or a login message reports no login; the welcome button still waits.
TEST_F(TitleTest, AFailedLoginLoadsNothingAndKeepsTheLoginView) {
    // Stays null until the factory runs during StartGame. It only observes: the facade receives
    // the unique_ptr, so the pointer is good as long as that backend lives.
    FailingLoginBackend* backend = nullptr;
    bistro::ZappzSDKManager::GetInstance()->SetBackendFactory(
        [&backend](bistro::ZappzSDKManager& facade) -> std::unique_ptr<bistro::SDKBase> {
            auto made = std::make_unique<FailingLoginBackend>(facade);
            // Taken before the return, which moves ownership away and leaves made empty.
            backend = made.get();
            return made;
        });
    StartGame();
    engine::SceneObject* button = WaitForWelcomeButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(backend, nullptr);
    ASSERT_TRUE(Shown("Canvas/LoginView"));

    TapObject(Find("Canvas/LoginView/QQLoginView/QQBtn"));
    EXPECT_EQ(backend->logins, 1);
    EXPECT_FALSE(Facade().loginState);
    // The second way to fail skips the facade and goes straight onto the bus. It carries a user id
    // but loginState false, so an id alone must not count as a login.
    bistro::LoginMessage failed;
    failed.userId = "1";
    failed.loginState = false;
    GameEventBus::GetInstance()->Send(SDKMessageKind::Login, failed);
    Step(2);
    EXPECT_TRUE(Core().GetAllPlayerDataDict().empty()) << "no data is loaded";
    EXPECT_TRUE(Shown("Canvas/LoginView")) << "the login view stays";
    TapObject(Find("Canvas/WelcomeView/Button"));
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Main) << "no entry without a login";
}

TEST_F(TitleTest, TheStartPromptPulsesBetweenFaintAndFull) {
    StartGame();
    ASSERT_NE(WaitFor("Canvas/WelcomeView/Effect/Start"), nullptr);
    Step();
    engine::Image* ribbon = Find("Canvas/WelcomeView/Effect/Start")->GetComponent<engine::Image>();
    engine::Text* word = Find("Canvas/WelcomeView/Effect/Start/World")->GetComponent<engine::Text>();
    EXPECT_NEAR(ribbon->color.a, 0.1f, 0.05f);
    EXPECT_NEAR(word->color.a, 0.1f, 0.05f);
    // One way takes a second, so a full pulse takes two: faint at 0, full at 1, faint at 2, full
    // at 3. The change of 0.9 over 60 frames averages 0.015 a frame, so the tolerance of 0.05
    // forgives about three frames.
    StepSeconds(1.0f);
    EXPECT_NEAR(ribbon->color.a, 1.0f, 0.05f);
    EXPECT_NEAR(word->color.a, 1.0f, 0.05f);
    StepSeconds(1.0f);
    EXPECT_NEAR(ribbon->color.a, 0.1f, 0.05f);
    StepSeconds(1.0f);
    EXPECT_NEAR(ribbon->color.a, 1.0f, 0.05f) << "for ever";
}

TEST_F(TitleTest, ThePrivacyNoticeOpensItsViewsClosesThemOnTheBackdropAndRecordsTheConsent) {
    StartGame();
    WaitForWelcomeButton();
    bistro::UserPrivacyWindow* window = MainCenter::instance->userPrivacyWindow.get();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsShowing());
    // The window does not open by itself in this start, so the test opens it directly.
    window->Show();
    Step();
    TapObject(Find("Canvas/UserPrivacyWindow/Content/UserTipBtn"));
    EXPECT_TRUE(Shown("Canvas/UserPrivacyWindow/UserTipView"));
    Tap({20, 20});  // the backdrop, beside the view
    EXPECT_FALSE(Shown("Canvas/UserPrivacyWindow/UserTipView"));
    EXPECT_TRUE(window->IsShowing());
    TapObject(Find("Canvas/UserPrivacyWindow/Content/PrivateTipBtn"));
    EXPECT_TRUE(Shown("Canvas/UserPrivacyWindow/PrivateTipView"));
    Tap({20, 20});
    EXPECT_FALSE(Shown("Canvas/UserPrivacyWindow/PrivateTipView"));

    // Consent is read from the presence of the key. Opening and closing both texts must not write
    // it; the Done button does.
    EXPECT_FALSE(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_UserPrivacy));
    TapObject(Find("Canvas/UserPrivacyWindow/DoneBtn"));
    EXPECT_FALSE(window->IsShowing());
    EXPECT_TRUE(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_UserPrivacy));
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_UserPrivacy, "x"), "");

    // Checks just that the cancel button closes the window. The key was stored by Done above, so
    // this part says nothing about consent.
    window->Show();
    Step();
    TapObject(Find("Canvas/UserPrivacyWindow/CancleBtn"));
    EXPECT_FALSE(window->IsShowing());
}

TEST_F(TitleTest, TheLabelsShowTheirTextsInTheLanguage) {
    StartGame();
    Step();
    engine::Text* name = Find("Canvas/WelcomeView/Building/SignBoard/Name")->GetComponent<engine::Text>();
    EXPECT_EQ(name->text, bistro::CommonUtils::GetStr(bistro::LocalString::TryGet("Title_GameName")));
    EXPECT_FALSE(name->text.empty());
    // After one frame the tips are still hidden, and the fixture's Find would give null. The
    // search starts from the active canvas instead and reaches inactive children.
    engine::SceneObject* tips = Find("Canvas")->Find("TextTips/Text");
    ASSERT_NE(tips, nullptr);
    EXPECT_NE(tips->GetComponent<engine::Text>()->text, "TextTips");
}

// A channel-100 platform that keeps the gold total on its server and answers a login with it.
class ServerGoldBackend : public shell_test::ChannelBackend {
public:
    // The list is held by reference, so the test's vector must outlive the backend. The total is a
    // fixed copy: each login reports it again, whatever gold changes were asked for in between.
    ServerGoldBackend(bistro::ZappzSDKManager& facade, int total, std::vector<std::string>& changes)
        : ChannelBackend(facade, "100", true), total_(total), changes_(changes) {}
    void Login(int /*loginType*/) override {
        bistro::Json answer;
        answer["result"] = 1;
        answer["userId"] = "u5";
        answer["token"] = "t";
        answer["totalGold"] = total_;
        facade.OnLogin(answer.dump());
    }
    // Notes the request, then lets the base class handle it, so the game gets the usual reply.
    std::string doModifyGold(const std::string& json) override {
        changes_.push_back(json);
        return SDKBase::doModifyGold(json);
    }

private:
    int total_;
    std::vector<std::string>& changes_;
};

TEST_F(TitleTest, OnTheServerGoldChannelAFirstRunLoginTakesTheServersTotalBack) {
    std::vector<std::string> changes;
    bistro::ZappzSDKManager::GetInstance()->SetBackendFactory(
        [&changes](bistro::ZappzSDKManager& facade) -> std::unique_ptr<bistro::SDKBase> {
            return std::make_unique<ServerGoldBackend>(facade, 500, changes);
        });
    StartGame();
    // Goes through the facade rather than the login view, so no welcome delay has to pass. The
    // answer comes within the call.
    Facade().Login(bistro::LoginType::Login_1);
    ASSERT_NE(Core().GetPlayerMoneyData(), nullptr);
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(changes.empty());
    const bistro::Json change = bistro::Json::parse(changes.front());
    // A new data folder holds no gold while the server reports 500, so the game asks for a change
    // of -500 to bring the server's total to 0 as well.
    EXPECT_EQ(change["gold"], -500);
    EXPECT_EQ(change["src"], "卸载游戏后，重置金币");
}

TEST_F(TitleTest, OnTheServerGoldChannelALaterLoginTakesTheServersTotal) {
    std::vector<std::string> changes;
    bistro::ZappzSDKManager::GetInstance()->SetBackendFactory(
        [&changes](bistro::ZappzSDKManager& facade) -> std::unique_ptr<bistro::SDKBase> {
            return std::make_unique<ServerGoldBackend>(facade, 800, changes);
        });
    StartGame();
    Facade().Login(bistro::LoginType::Login_1);
    // The data folder is kept, so what the first login stored for user u5 is found again. That is
    // what makes the next login a later one.
    RelaunchGame();
    // The first login was a first run and asked for its gold back, as in the test above. Those
    // entries must go before the check for an empty list at the end.
    changes.clear();
    bistro::ZappzSDKManager::GetInstance()->SetBackendFactory(
        [&changes](bistro::ZappzSDKManager& facade) -> std::unique_ptr<bistro::SDKBase> {
            return std::make_unique<ServerGoldBackend>(facade, 800, changes);
        });
    StartGame();
    Facade().Login(bistro::LoginType::Login_1);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 800);
    EXPECT_TRUE(changes.empty()) << "nothing is taken back from a player who has played here before";
}

TEST_F(TitleTest, ALogoutReturnsToTheTitleWhichLoadsThePlayerDataAgainOnTheNewInitAnswer) {
    StartGame();
    TapObject(WaitForWelcomeButton());
    Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
    // A new player starts at 0, so the total is exactly 60, and it has to reach the store to
    // survive the log-out.
    Core().GetPlayerMoneyData()->AddGoldCount(60, "test");
    Facade().Logout();
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Main);
    // The object itself remains and reads 0, so code that still holds it sees an empty account and
    // not a null.
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 0) << "the data objects are emptied at the log-out";
    // The reload hangs on a fresh Init answer that arrives after the log-out, hence the wait of
    // just over a second before the gold is read again.
    StepSeconds(1.1f);
    ASSERT_NE(Core().GetPlayerMoneyData(), nullptr);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 60) << "read again after the new init answer";
    engine::SceneObject* button = WaitForWelcomeButton();
    ASSERT_NE(button, nullptr);
    TapObject(button);
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
}

}  // namespace
