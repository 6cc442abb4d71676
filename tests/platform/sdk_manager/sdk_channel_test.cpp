// The distribution channels: their numbers, the channel text of the init answer, and what each
// channel changes on the title, sharing and settings screens and in the handling of gold.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/sdk_manager/report_type.h"
#include "platform/sdk_manager/sdk_channel.h"
#include "platform/sdk_manager/secret_text.h"

namespace {

using namespace bistro;

struct ChannelNumber {
    SDKChannel channel;
    int number;
    const char* name;
};

class ChannelNumberTest : public ::testing::TestWithParam<ChannelNumber> {};

TEST_P(ChannelNumberTest, EachChannelHasItsNumberAndName) {
    EXPECT_EQ(static_cast<int>(GetParam().channel), GetParam().number);
    EXPECT_EQ(SDKChannelName(GetParam().channel), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, ChannelNumberTest,
    ::testing::Values(ChannelNumber{SDKChannel::Default, 0, "Default"}, ChannelNumber{SDKChannel::_360, 1, "_360"},
                      ChannelNumber{SDKChannel::Google, 2, "Google"}, ChannelNumber{SDKChannel::Oppo, 3, "Oppo"},
                      ChannelNumber{SDKChannel::Vivo, 4, "Vivo"}, ChannelNumber{SDKChannel::XiaoMi, 5, "XiaoMi"},
                      ChannelNumber{SDKChannel::QQ, 6, "QQ"}, ChannelNumber{SDKChannel::Baidu, 7, "Baidu"},
                      ChannelNumber{SDKChannel::Huawei, 8, "Huawei"},
                      ChannelNumber{SDKChannel::Office_Taptap, 9, "Office_Taptap"},
                      ChannelNumber{SDKChannel::Office_9Game, 10, "Office_9Game"},
                      ChannelNumber{SDKChannel::Bili, 11, "Bili"}, ChannelNumber{SDKChannel::CTCC, 12, "CTCC"},
                      ChannelNumber{SDKChannel::YiJie_Pelnor, 100, "YiJie_Pelnor"},
                      ChannelNumber{SDKChannel::Huawei_Pelnor, 101, "Huawei_Pelnor"},
                      ChannelNumber{SDKChannel::YiJie_Single_Pelnor, 102, "YiJie_Single_Pelnor"},
                      ChannelNumber{SDKChannel::YiJie_Corvanel, 110, "YiJie_Corvanel"},
                      ChannelNumber{SDKChannel::AppStore_Korean, 201, "AppStore_Korean"},
                      ChannelNumber{SDKChannel::Google_Korean, 202, "Google_Korean"},
                      ChannelNumber{SDKChannel::Onestore_Korean, 203, "Onestore_Korean"},
                      ChannelNumber{SDKChannel::AnySDK_Corvanel, 300, "AnySDK_Corvanel"},
                      ChannelNumber{SDKChannel::AppStore, 9999, "AppStore"}));

TEST(SDKInfoTest, TheSubChannelIdsAreSixteenUpperCaseHexDigitsEachTheirOwn) {
    const std::string ids[] = {SDKInfo::YiJie_Jinli, SDKInfo::UC_Single, SDKInfo::Pelnor, SDKInfo::Pelnor_Tencent};
    for (const auto& id : ids) {
        EXPECT_EQ(id.size(), 16u) << id;
        for (char c : id) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
    }
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j) EXPECT_NE(ids[i], ids[j]);
}

struct TextCase {
    const char* text;
    bool ok;
    int channel;
    const char* info;  // nullptr: sdkInfo stays as it was
};

class ChannelTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ChannelTextTest, TheChannelTextGivesTheNumberAndAtMostOneSubChannel) {
    const TextCase& c = GetParam();
    auto parsed = SDKChannelText::Parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    if (!parsed) return;
    EXPECT_EQ(parsed->channel, c.channel);
    EXPECT_EQ(parsed->info.has_value(), c.info != nullptr);
    if (c.info) {
        EXPECT_EQ(*parsed->info, c.info);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ChannelTextTest,
    ::testing::Values(TextCase{"9_E81B47A9D3C6025F", true, 9, "E81B47A9D3C6025F"}, TextCase{"9_A1", true, 9, "A1"},
                      TextCase{"9", true, 9, nullptr}, TextCase{"9_A1_B2", true, 9, nullptr},
                      TextCase{"12", true, 12, nullptr}, TextCase{"100_", true, 100, ""},
                      TextCase{"-1", true, -1, nullptr}, TextCase{"", false, 0, nullptr},
                      TextCase{"_A1", false, 0, nullptr}, TextCase{"x_A1", false, 0, nullptr},
                      TextCase{"9x_A1", false, 0, nullptr}, TextCase{" 9", false, 0, nullptr},
                      TextCase{"99999999999", false, 0, nullptr}));

struct FeatureCase {
    int channel;
    SplashKind splash;
    bool textTips;
    bool qq;
    bool serverGold;
    QRCodeMode qr;
    bool hideQR;
    bool hideSettingInfo;
};

class ChannelFeatureTest : public ::testing::TestWithParam<FeatureCase> {};

TEST_P(ChannelFeatureTest, EachChannelChangesWhatItsRowSays) {
    const FeatureCase& c = GetParam();
    const ChannelFeatures f = GetChannelFeatures(c.channel);
    EXPECT_EQ(f.splash, c.splash);
    EXPECT_EQ(f.showsTextTips, c.textTips);
    EXPECT_EQ(f.isQQ, c.qq);
    EXPECT_EQ(f.serverKeepsGold, c.serverGold);
    EXPECT_EQ(f.qrCode, c.qr);
    EXPECT_EQ(f.asksHideQRCode, c.hideQR);
    EXPECT_EQ(f.asksHideSettingInfo, c.hideSettingInfo);
}

using S = SplashKind;
using Q = QRCodeMode;

INSTANTIATE_TEST_SUITE_P(
    Channels, ChannelFeatureTest,
    ::testing::Values(FeatureCase{9, S::Maker, true, false, false, Q::None, false, false},
                      FeatureCase{100, S::None, true, false, true, Q::ImageBySDKInfo, true, true},
                      FeatureCase{102, S::None, true, false, false, Q::ImageBySDKInfo, true, true},
                      FeatureCase{110, S::None, true, false, false, Q::ImageBySDKInfo, true, true},
                      FeatureCase{11, S::ChannelLogoThenMaker, false, false, false, Q::None, false, false},
                      FeatureCase{6, S::Maker, false, true, false, Q::None, false, false},
                      FeatureCase{12, S::Maker, true, false, false, Q::None, false, false},
                      FeatureCase{300, S::Maker, true, false, false, Q::FrameOnly, false, true},
                      FeatureCase{0, S::Maker, false, false, false, Q::None, false, false},
                      FeatureCase{2, S::Maker, false, false, false, Q::None, false, false},
                      FeatureCase{101, S::Maker, false, false, false, Q::None, false, false},
                      FeatureCase{202, S::Maker, false, false, false, Q::None, false, false},
                      FeatureCase{9999, S::Maker, false, false, false, Q::None, false, false},
                      FeatureCase{12345, S::Maker, false, false, false, Q::None, false, false}));

struct LoginCase {
    int channel;
    const char* sdkInfo;
    LoginViewLayout layout;
};

class LoginLayoutTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginLayoutTest, TheLoginViewFollowsChannelAndSubChannel) {
    EXPECT_EQ(GetLoginViewLayout(GetParam().channel, GetParam().sdkInfo), GetParam().layout);
}

using L = LoginViewLayout;

INSTANTIATE_TEST_SUITE_P(
    Channels, LoginLayoutTest,
    ::testing::Values(LoginCase{6, "", L::Hidden}, LoginCase{9, "", L::HideButton},
                      LoginCase{9, SDKInfo::Pelnor_Tencent, L::HideButton},
                      LoginCase{100, SDKInfo::Pelnor_Tencent, L::HideButton},
                      LoginCase{110, SDKInfo::Pelnor_Tencent, L::HideButton},
                      LoginCase{100, SDKInfo::Pelnor, L::HideQQLoginView}, LoginCase{110, "", L::HideQQLoginView},
                      LoginCase{102, SDKInfo::Pelnor_Tencent, L::Unchanged},
                      LoginCase{300, SDKInfo::Pelnor_Tencent, L::HideQQLoginView},
                      LoginCase{202, "", L::SocialSprites}, LoginCase{203, "", L::SocialSprites},
                      LoginCase{201, "", L::Unchanged}, LoginCase{0, "", L::Unchanged}));

TEST(SDKMetaDataTest, OnlyYesSwitchesAnItemOff) {
    EXPECT_TRUE(SDKMetaData::IsYes("Yes"));
    EXPECT_FALSE(SDKMetaData::IsYes(""));
    EXPECT_FALSE(SDKMetaData::IsYes("yes"));
    EXPECT_FALSE(SDKMetaData::IsYes("No"));
    EXPECT_STREQ(SDKMetaData::Hide_QR_Code, "isHideQRCode");
    EXPECT_STREQ(SDKMetaData::Hide_Setting_Info, "isHideSettingInfo");
}

struct ReportCase {
    ReportType type;
    int number;
    const char* name;
};

class ReportTypeTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportTypeTest, EachReportKindHasItsNumberAndName) {
    EXPECT_EQ(static_cast<int>(GetParam().type), GetParam().number);
    EXPECT_EQ(ReportTypeName(GetParam().type), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportTypeTest,
    ::testing::Values(ReportCase{ReportType::unLockLevel, 1, "unLockLevel"},
                      ReportCase{ReportType::enterLevel, 2, "enterLevel"},
                      ReportCase{ReportType::levelSuccess, 3, "levelSuccess"},
                      ReportCase{ReportType::levelFailed, 4, "levelFailed"},
                      ReportCase{ReportType::unlockSkin, 11, "unlockSkin"},
                      ReportCase{ReportType::buyGold, 12, "buyGold"},
                      ReportCase{ReportType::buySpecialItem, 13, "buySpecialItem"},
                      ReportCase{ReportType::unLockChef, 21, "unLockChef"},
                      ReportCase{ReportType::unLockFurniture, 22, "unLockFurniture"},
                      ReportCase{ReportType::unLockFoodMenu, 23, "unLockFoodMenu"},
                      ReportCase{ReportType::upGradeFoodMenu, 24, "upGradeFoodMenu"},
                      ReportCase{ReportType::unLockDevice, 25, "unLockDevice"},
                      ReportCase{ReportType::upGradeDevice, 26, "upGradeDevice"},
                      ReportCase{static_cast<ReportType>(5), 5, ""}));

TEST(SecretTextTest, SecretFieldsAreMaskedAtAnyDepthAndOtherTextsStand) {
    EXPECT_EQ(MaskSecrets(R"({"userId":"u1","token":"abc","order":{"purchaseToken":"xyz","sign":"s"},"list":[{"Password":"p"}]})"),
              R"({"userId":"u1","token":"***","order":{"purchaseToken":"***","sign":"***"},"list":[{"Password":"***"}]})");
    EXPECT_EQ(MaskSecrets(R"({"type":2,"name":"enterLevel","description":"进入关卡"})"),
              R"({"type":2,"name":"enterLevel","description":"进入关卡"})");
    EXPECT_EQ(MaskSecrets("plain text"), "plain text");
    EXPECT_EQ(MaskSecrets(""), "");
}

}  // namespace
