// The platform's debug and sharing doors in the running game, driven by the scripted player's taps:
// the debug build's log console over the hub with its SDK test panel, and the share button of the
// hub's notice, which is there only where sharing is on.
#include <gtest/gtest.h>

#include <memory>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/png.h"
#include "engine/core/settings.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "menus/collection/cdk_controller.h"
#include "menus/collection/cdk_view.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/new_function_view.h"
#include "menus/hub/pass_center.h"
#include "shell/save/player_suite_data.h"
#include "platform/ads/ad_mgr.h"
#include "platform/sdk_client/game_sdk_manager.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "player/game_player.h"
#include "player/hub_screens.h"
#include "player/screen.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

#ifndef BISTRO_RELEASE
#include "platform/log_mail/my_console.h"
#endif

namespace {

class PlatformE2E : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ResetClient();
        app().settings().Set("ads.loadSeconds", "0.1");
        app().settings().Set("ads.lengthSeconds", "0.5");
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        player_ = std::make_unique<bistro_player::GamePlayer>(app());
        player_->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    void TearDown() override {
        player_.reset();
        ResetClient();
        HeadlessFixture::TearDown();
    }
    static void ResetClient() {
        bistro::GameSDKManager::GetInstance()->Dispose();
        bistro::GameSDKManager::ResetClassWide();
    }
    bistro_player::GamePlayer& player() { return *player_; }
    // The title has made the application core (and so the SDK facade has its init answer).
    void WaitForCore() {
        ASSERT_TRUE(player().StepUntil([] { return bistro::GameManager::instance && bistro::ZappzSDKManager::instance; }, 10));
    }
    void TapReachable(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* obj = root ? bistro_player::Reachable(app(), root, name) : nullptr;
        ASSERT_NE(obj, nullptr) << name << " cannot be reached by a tap; " << player().Describe();
        player().finger.Tap(*bistro_player::ScreenOf(obj));
        player().finger.Step();
    }
    // Taps the first object of that name a tap reaches anywhere on the screen.
    void TapTappable(const std::string& name) {
        engine::SceneObject* obj = bistro_player::FindTappable(app(), name);
        ASSERT_NE(obj, nullptr) << name << " cannot be reached by a tap; " << player().Describe();
        player().finger.Tap(*bistro_player::ScreenOf(obj));
        player().finger.Step();
    }
    // From the title into the hub with a notice waiting (as after a day that unlocked a chef): Play
    // opens the map, and the notice comes up over it.
    void IntoTheHubWithANotice() {
        bistro::GameManager::instance->newFunctionRefId = "chef_2";
        ASSERT_TRUE(player().StartFromTitle());
        ASSERT_TRUE(player().OpenMap());
        ASSERT_TRUE(player().StepUntil([] {
            bistro::NewFunctionView* notice = bistro_player::hub::Notice();
            return notice && notice->IsShown() && notice->isAnimationEnd;
        }, 5)) << "the notice never came up";
        player().finger.StepSeconds(0.3f);  // its share button grows in
    }

private:
    std::unique_ptr<bistro_player::GamePlayer> player_;
};

#ifndef BISTRO_RELEASE

TEST_F(PlatformE2E, ATesterOpensTheLogConsoleOverTheHubAndDrivesTheSdkTestPanel) {
    ASSERT_TRUE(player().StartFromTitle());
    bistro::MyConsole* console = bistro::MyConsole::instance.get();
    ASSERT_NE(console, nullptr) << "the title's loader makes the console in a debug build";
    engine::SceneObject* root = console->sceneObject();
    EXPECT_EQ(root->Find("OpenButton/Label")->GetComponent<engine::Text>()->text, "LOG")
        << "the tab is labelled once the language table is read";

    TapReachable(root, "OpenButton");
    EXPECT_TRUE(console->IsOpen());
    EXPECT_EQ(bistro_player::FindTappable(app(), "ButtonStart"), nullptr)
        << "the open console takes the taps meant for the hub";
    auto* entries = root->Find("Panel/Entries")->GetComponent<engine::Text>();
    EXPECT_NE(entries->text.find("Loader"), std::string::npos) << "the start-up's log is listed";

    TapReachable(root, "TestButton");
    engine::SceneObject* list = root->Find("TestSDKPanel/List");
    TapReachable(list, "Btn_0");
    EXPECT_TRUE(bistro::AdMgr::instance && bistro::AdMgr::instance->isInited);
    player().finger.StepSeconds(0.3f);
    TapReachable(list, "Btn_1");
    player().finger.StepSeconds(1.0f);
    EXPECT_TRUE(engine::Log::Contains("TestSDK::ShowRewardedAd success - btn_1"));
    TapReachable(list, "Btn_2");
    EXPECT_TRUE(bistro::GameSDKManager::isInit);
    EXPECT_EQ(root->Find("TestSDKPanel/Status")->GetComponent<engine::Text>()->text,
              "Ad network: started\nRewarded ads watched here: 1\nSDK library: started");

    TapReachable(root->Find("TestSDKPanel"), "CloseButton");
    TapReachable(root->Find("Panel"), "CloseButton");
    EXPECT_FALSE(console->IsOpen());
    EXPECT_NE(bistro_player::FindTappable(app(), "ButtonStart"), nullptr)
        << "the hub takes taps again; " << player().Describe();
}

#endif  // BISTRO_RELEASE

TEST_F(PlatformE2E, WithoutSharingTheNoticeOffersNoShareButton) {
    WaitForCore();
    ASSERT_FALSE(bistro::ZappzSDKManager::instance->isCanShare) << "this product's platform has sharing off";
    IntoTheHubWithANotice();
    EXPECT_EQ(bistro_player::Reachable(app(), bistro_player::hub::Notice()->sceneObject(), "ShareButton"), nullptr);
}

// Sharing is off on this product's platform; the test turns it on once the platform has answered,
// before the hub is built, as a platform that allows sharing would.
TEST_F(PlatformE2E, WithSharingOnTheNoticesShareButtonWritesThePictureInTheDataFolder) {
    WaitForCore();
    bistro::ZappzSDKManager::instance->isCanShare = true;
    IntoTheHubWithANotice();
    bistro::NewFunctionView* notice = bistro_player::hub::Notice();
    TapReachable(notice->sceneObject(), "ShareButton");
    player().finger.StepSeconds(0.6f);

    engine::PixelImage picture;
    ASSERT_TRUE(engine::ReadPngFile(dataDir() + "/Zappz.png", picture)) << "the share picture is in the data folder";
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    bistro::PopUpWindow* box = bistro::PopUpWindow::GetInstance();
    ASSERT_TRUE(box && box->IsShowing());
    EXPECT_EQ(box->text->text, "Shared! Thanks for spreading the word.");

    TapReachable(box->sceneObject(), "ConfirmButton");
    EXPECT_FALSE(box->IsShowing());
    TapReachable(notice->sceneObject(), "ConfirmButton");
    EXPECT_TRUE(player().StepUntil([&] { return !notice->IsShown(); }, 2));
}

// The invitation card's share: with sharing on, the gift window's share card offers the platform's
// share button, which captures the card's band of the screen; the first successful share gives the
// outfit and the hub's notice announces it.
TEST_F(PlatformE2E, WithSharingOnTheInvitationCardSharesItsBandAndTheFirstShareGivesAnOutfit) {
    WaitForCore();
    bistro::ZappzSDKManager::instance->isCanShare = true;
    ASSERT_TRUE(player().StartFromTitle());
    ASSERT_FALSE(bistro::GameManager::instance->GetPlayerSuiteData()->isUnlockSuite("skinSuite_6"));
    TapTappable("GiftButton");
    bistro::CDKController* gift = bistro_player::hub::Root()->cdkController.get();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(player().StepUntil([&] { return gift->GetView()->isShowed; }, 5)) << "the gift window slid in";
    player().finger.StepSeconds(0.5f);
    // Without a game server the window says so; the player confirms it away.
    if (bistro::PopUpWindow* box = bistro::PopUpWindow::GetInstance(); box && box->IsShowing())
        TapReachable(box->sceneObject(), "ConfirmButton");
    TapReachable(gift->GetView()->sceneObject(), "ShareButton");
    engine::SceneObject* pop = gift->GetView()->FindChildInDict("SharePopWindow");
    ASSERT_TRUE(pop && pop->activeInHierarchy()) << "the share card opened";
    TapReachable(pop, "ShareSDKBtn");
    player().finger.Step(3);

    engine::PixelImage picture;
    ASSERT_TRUE(engine::ReadPngFile(dataDir() + "/Zappz.png", picture)) << "the card's band is in the data folder";
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1248);
    bistro::PopUpWindow* box = bistro::PopUpWindow::GetInstance();
    ASSERT_TRUE(box && box->IsShowing());
    EXPECT_EQ(box->text->text, "Shared! Thanks for spreading the word.");
    EXPECT_TRUE(bistro::GameManager::instance->GetPlayerSuiteData()->isUnlockSuite("skinSuite_6"));
    bistro::NewFunctionView* notice = bistro_player::hub::Notice();
    ASSERT_TRUE(notice && notice->IsShown());
    EXPECT_EQ(notice->CurrentId(), "reward_5");
}

}  // namespace
