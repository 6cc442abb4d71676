/*
 * Turns channel numbers and the platform's channel text into the rules the screens ask for. Parse
 * splits the text into a number and an optional sub-channel identifier; the number then selects
 * the features, and together with the identifier the login view layout. The functions keep no
 * state, and numbers without a rule of their own get the defaults.
 */
#include "platform/sdk_manager/sdk_channel.h"

#include <charconv>
#include <vector>

namespace bistro {

std::string_view SDKChannelName(SDKChannel channel) {
    switch (channel) {
        case SDKChannel::Default: return "Default";
        case SDKChannel::_360: return "_360";
        case SDKChannel::Google: return "Google";
        case SDKChannel::Oppo: return "Oppo";
        case SDKChannel::Vivo: return "Vivo";
        case SDKChannel::XiaoMi: return "XiaoMi";
        case SDKChannel::QQ: return "QQ";
        case SDKChannel::Baidu: return "Baidu";
        case SDKChannel::Huawei: return "Huawei";
        case SDKChannel::Office_Taptap: return "Office_Taptap";
        case SDKChannel::Office_9Game: return "Office_9Game";
        case SDKChannel::Bili: return "Bili";
        case SDKChannel::CTCC: return "CTCC";
        case SDKChannel::YiJie_Pelnor: return "YiJie_Pelnor";
        case SDKChannel::Huawei_Pelnor: return "Huawei_Pelnor";
        case SDKChannel::YiJie_Single_Pelnor: return "YiJie_Single_Pelnor";
        case SDKChannel::YiJie_Corvanel: return "YiJie_Corvanel";
        case SDKChannel::AppStore_Korean: return "AppStore_Korean";
        case SDKChannel::Google_Korean: return "Google_Korean";
        case SDKChannel::Onestore_Korean: return "Onestore_Korean";
        case SDKChannel::AnySDK_Corvanel: return "AnySDK_Corvanel";
        case SDKChannel::AppStore: return "AppStore";
    }
    // An enum made by casting a plain int can hold a number without an enumerator, and such a
    // value ends up here. The switch has no default, so a compiler can warn when a new enumerator
    // gets no case.
    return "";
}

std::optional<SDKChannelText> SDKChannelText::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    // Cuts at each "_" and keeps empty pieces, so the list has at least one entry and front() is
    // valid even for an empty text. "9_" gives "9" and "".
    for (std::size_t start = 0;;) {
        std::size_t cut = text.find('_', start);
        parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    const std::string_view first = parts.front();
    SDKChannelText out;
    auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), out.channel);
    // The number must fill its whole part: "9x" stops at the x and is refused, as is a number too
    // large for an int. A leading "+" or blank is refused too.
    if (first.empty() || ec != std::errc() || end != first.data() + first.size()) return std::nullopt;
    // "9_AB" sets info to "AB" and "9_" sets it to an empty text, while "9" and "9_A_B" leave it
    // unset, since they have one and three parts.
    if (parts.size() == 2) out.info = std::string(parts[1]);
    return out;
}

ChannelFeatures GetChannelFeatures(int channel) {
    ChannelFeatures f;
    switch (channel) {
        case 100:  // YiJie_Pelnor
            f.serverKeepsGold = true;
            // Channel 100 takes all the settings of 102 and 110 and differs from them only in
            // serverKeepsGold.
            [[fallthrough]];
        case 102:  // YiJie_Single_Pelnor
        case 110:  // YiJie_Corvanel
            f.splash = SplashKind::None;
            f.showsTextTips = true;
            f.qrCode = QRCodeMode::ImageBySDKInfo;
            f.asksHideQRCode = true;
            f.asksHideSettingInfo = true;
            break;
        case 11:  // Bili
            f.splash = SplashKind::ChannelLogoThenMaker;
            break;
        case 6:  // QQ
            f.isQQ = true;
            break;
        case 9:    // Office_Taptap
        case 12:   // CTCC
            f.showsTextTips = true;
            break;
        case 300:  // AnySDK_Corvanel
            f.showsTextTips = true;
            f.qrCode = QRCodeMode::FrameOnly;
            f.asksHideSettingInfo = true;
            break;
        default:
            break;
    }
    return f;
}

// The identifier matters for 100 and 110 alone. Channel 102 shares their features above but not
// their layout: it falls to Unchanged.
LoginViewLayout GetLoginViewLayout(int channel, std::string_view sdkInfo) {
    switch (channel) {
        case 6: return LoginViewLayout::Hidden;
        case 9: return LoginViewLayout::HideButton;
        case 100:
        case 110:
            return sdkInfo == SDKInfo::Pelnor_Tencent ? LoginViewLayout::HideButton : LoginViewLayout::HideQQLoginView;
        case 300: return LoginViewLayout::HideQQLoginView;
        case 202:
        case 203: return LoginViewLayout::SocialSprites;
        default: return LoginViewLayout::Unchanged;
    }
}

}  // namespace bistro
