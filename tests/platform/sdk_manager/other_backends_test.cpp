// The backends this product never installs but keeps: the CTCC channel's local backend, whose init
// answer switches ads, logins and sharing off on channel 12, and the iPhone one, which answers as
// the installed backend does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk_manager/ctcc_sdk.h"
#include "platform/sdk_manager/ios_sdk.h"
#include "sdk_fixture.h"

namespace {

using namespace sdk_test;
using bistro::RegionType;
using bistro::SDKChannel;

class OtherBackendsTest : public SDKFixture {
protected:
    template <class Backend>
    ZappzSDKManager* Install() {
        ZappzSDKManager* sdk = Facade();
        sdk->SetBackendFactory([](ZappzSDKManager& f) { return std::make_unique<Backend>(f); });
        recorder.Listen();
        return sdk;
    }
};

TEST_F(OtherBackendsTest, TheCtccBackendAnswersInitOnChannelTwelveWithEverythingOffAndPays) {
    ZappzSDKManager* sdk = Install<bistro::CTCCSDK>();
    std::vector<std::string> order;
    sdk->hooks.initPlayerData = [&] { order.push_back("player data"); };
    sdk->InitData();
    EXPECT_EQ(recorder.Count(SDKMessageKind::Init), 1) << "answered inside the call";
    EXPECT_TRUE(order.empty()) << "the title scene loads the data itself";
    EXPECT_FALSE(sdk->isCanAds);
    EXPECT_FALSE(sdk->isNeedLogin);
    EXPECT_FALSE(sdk->isNeedLogout);
    EXPECT_FALSE(sdk->isNeedRequestProductList);
    EXPECT_FALSE(sdk->isCanShare);
    EXPECT_EQ(sdk->curSDKChannel, SDKChannel::CTCC);
    EXPECT_EQ(sdk->region, RegionType::ChineseMainland);

    sdk->sdkApi->Pay(R"({"productId":"consumeItem_11"})");
    ASSERT_EQ(recorder.Count(SDKMessageKind::PayProduct), 1);
    EXPECT_EQ(recorder.all.back().id, "consumeItem_11");
    EXPECT_TRUE(recorder.all.back().success);

    app().scenes().LoadScene(1);
    Step();
    sdk->InitData();
    EXPECT_EQ(order, std::vector<std::string>{"player data"}) << "outside the title the init answer loads the data";
}

TEST_F(OtherBackendsTest, TheIphoneBackendAnswersAsTheInstalledOne) {
    ZappzSDKManager* sdk = Install<bistro::IOSSDK>();
    sdk->InitData();
    EXPECT_TRUE(sdk->isCanAds);
    EXPECT_FALSE(sdk->isNeedLogin);
    EXPECT_TRUE(sdk->isNeedRequestProductList);
    EXPECT_EQ(sdk->curSDKChannel, SDKChannel::Office_Taptap);
    sdk->sdkApi->Login(2);
    ASSERT_EQ(recorder.Count(SDKMessageKind::Login), 1);
    EXPECT_EQ(recorder.all.back().id, "2");
    EXPECT_STREQ(bistro::IOSSDK::IAP_Start_Str, "zar.ired.");
}

}  // namespace
