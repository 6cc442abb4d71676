// The phone-side backend: requests go to the current activity through the Java bridge, and the
// phone's answers come back on a later frame of the main loop, by name, to the facade's object.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/phone/desktop_activity.h"
#include "engine/phone/java_bridge.h"
#include "platform/sdk_manager/android_sdk.h"
#include "sdk_fixture.h"

namespace {

using namespace sdk_test;

class AndroidSDKTest : public SDKFixture {
protected:
    void SetUp() override {
        SDKFixture::SetUp();
        sdk = ZappzSDKManager::GetInstance();
        sdk->SetBackendFactory([](ZappzSDKManager& f) {
            return std::make_unique<bistro::AndroidSDK>(f, engine::Application::Current().bridge());
        });
        recorder.Listen();
    }
    ZappzSDKManager* sdk = nullptr;
};

TEST_F(AndroidSDKTest, TheInitRequestNamesTheFacadeAndThePhoneAnswersOnALaterFrame) {
    sdk->InitData();
    EXPECT_EQ(app().bridge().desktopActivity().facadeObject(), "ZappzSDKManager");
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 0) << "the phone has not answered yet";

    app().bridge().SendLater(ZappzSDKManager::Tag, "OnInit",
                             std::string(R"({"isCanAds":1,"isNeedLogin":1,"isNeedLogout":1,
                                 "isNeedRequestProductList":0,"isCanShare":1,"region":2,"SDKChannel":"100_B7"})"));
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 0);
    Step();
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 1);
    EXPECT_TRUE(sdk->isNeedLogin);
    EXPECT_EQ(static_cast<int>(sdk->curSDKChannel), 100);
    EXPECT_EQ(sdk->sdkInfo, "B7");
    EXPECT_FALSE(sdk->CheckCanEnterGame());
}

TEST_F(AndroidSDKTest, AShareIsAnsweredByThePhoneOnceThePictureExists) {
    sdk->InitData();
    const std::string picture = dataDir() + "/Zappz.png";
    std::ofstream(picture) << "png";
    sdk->Share(1, "Bistro", "Come", picture, "");
    EXPECT_EQ(recorder.Count(SDKMessageKind::Share), 0);
    StepSeconds(0.1f);
    ASSERT_EQ(recorder.Count(SDKMessageKind::Share), 1);
    EXPECT_EQ(recorder.all[0].type, 1);
    EXPECT_TRUE(recorder.all[0].success);
}

TEST_F(AndroidSDKTest, ARequestThePhoneCannotTakeIsAnsweredAsFailed) {
    sdk->InitData();
    sdk->Login(bistro::LoginType::Login_1);  // the desktop activity has no doLogin
    EXPECT_FALSE(sdk->loginState);
    EXPECT_EQ(recorder.Count(SDKMessageKind::Login), 0);

    sdk->Ads(bistro::AdsType::ItemAgain);
    ASSERT_EQ(recorder.Count(SDKMessageKind::Ads), 1);
    EXPECT_FALSE(recorder.all.back().success);
    EXPECT_EQ(recorder.all.back().type, 2);

    sdk->region = bistro::RegionType::ChineseMainland;
    sdk->OpenRealName();
    EXPECT_FALSE(sdk->isRealName) << "identity is never taken as verified without the platform";
    EXPECT_EQ(recorder.Count(SDKMessageKind::RealName), 1);
    sdk->LoginRealName();
    EXPECT_FALSE(sdk->isRealName);
}

TEST_F(AndroidSDKTest, AnAnswerToAFacadeThatIsGoneIsLostQuietly) {
    sdk->InitData();
    engine::Destroy(sdk->sceneObject());
    Step();
    app().bridge().SendLater(ZappzSDKManager::Tag, "OnLogin", std::string(R"({"result":1,"userId":"u1","token":"t"})"));
    Step();
    EXPECT_EQ(recorder.Count(SDKMessageKind::Login), 0);
}

}  // namespace
