// The SDK test panel of the debug log console, tapped as a tester would: its buttons, bound by
// their child index under "List", start the ad network, show a rewarded ad to its reward and start
// the SDK library's client (once).
#include <gtest/gtest.h>

#ifndef BISTRO_RELEASE

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "platform/ads/ad_mgr.h"
#include "platform/log_mail/my_console.h"
#include "platform/sdk_client/game_sdk_manager.h"
#include "platform/sdk_client/test_sdk.h"
#include "platform/sdk_library/sdk_manager.h"
#include "player/screen.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameSDKManager;

class TestPanel : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        GameSDKManager::GetInstance()->Dispose();
        GameSDKManager::ResetClassWide();
        app().settings().Set("ads.loadSeconds", "0.1");
        app().settings().Set("ads.lengthSeconds", "0.5");
        RegisterContent();
        console = app().resources().Instantiate(bistro::MyConsole::Template_Path)->GetComponent<bistro::MyConsole>();
        Step();
        TapNamed(console->sceneObject(), "OpenButton");
        TapNamed(console->sceneObject(), "TestButton");
        panel = console->sceneObject()->Find("TestSDKPanel");
        ASSERT_TRUE(panel && panel->activeInHierarchy());
    }
    void TearDown() override {
        GameSDKManager::GetInstance()->Dispose();
        GameSDKManager::ResetClassWide();
        HeadlessFixture::TearDown();
    }
    // A tap where the object shows, as a finger would; the object must be reachable there.
    void TapNamed(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* obj = bistro_player::Reachable(app(), root, name);
        ASSERT_NE(obj, nullptr) << name << " cannot be reached by a tap";
        Tap(*bistro_player::ScreenOf(obj));
        Step();
    }
    void TapButton(int index) { TapNamed(panel->Find("List"), "Btn_" + std::to_string(index)); }

    bistro::MyConsole* console = nullptr;
    engine::SceneObject* panel = nullptr;
};

TEST_F(TestPanel, TheFirstButtonStartsTheAdNetwork) {
    TapButton(0);
    ASSERT_NE(bistro::AdMgr::instance.get(), nullptr);
    EXPECT_TRUE(bistro::AdMgr::instance->isInited);
}

TEST_F(TestPanel, TheSecondButtonShowsARewardedAdToItsReward) {
    TapButton(0);
    StepSeconds(0.3f);  // the ad loads
    ASSERT_TRUE(bistro::AdMgr::instance->HasLoadedAd());
    TapButton(1);
    EXPECT_TRUE(bistro::AdMgr::instance->IsShowing());
    StepSeconds(1.0f);
    EXPECT_TRUE(engine::Log::Contains("TestSDK::ShowRewardedAd success - btn_1"));
    EXPECT_EQ(panel->GetComponent<bistro::TestSDK>()->rewardedCount(), 1);
}

TEST_F(TestPanel, TheThirdButtonStartsTheSdkLibraryOnce) {
    int inits = 0;
    TapButton(2);
    ASSERT_TRUE(GameSDKManager::isInit);
    bistro::Corvanel::SDKManager::GetInstance()->Register(bistro::Corvanel::SDKEventConstant::Init,
                                                          [&](int, const engine::BusMessage&) { ++inits; });
    TapButton(2);
    EXPECT_EQ(inits, 0) << "an initialised client sends no second init request";
    auto* status = panel->Find("Status")->GetComponent<engine::Text>();
    EXPECT_NE(status->text.find("TestSDK_Library_On"), std::string::npos) << status->text;
}

TEST_F(TestPanel, BackClosesThePanelAndLeavesTheLogOpen) {
    TapNamed(panel, "CloseButton");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(console->IsOpen());
}

}  // namespace

#endif  // BISTRO_RELEASE
