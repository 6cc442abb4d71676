// Distribution channels: the channel numbers, the sub-channel identifiers, the channel text of the
// platform's init answer, and what each channel changes in the title, sharing, settings and gold
// handling (kept here in one table so that every screen asks the same rules). This product runs as
// channel 9 with the sub-channel Pelnor_Tencent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bistro {

enum class SDKChannel : int {
    Default = 0,
    _360 = 1,
    Google = 2,
    Oppo = 3,
    Vivo = 4,
    XiaoMi = 5,
    QQ = 6,
    Baidu = 7,
    Huawei = 8,
    Office_Taptap = 9,
    Office_9Game = 10,
    Bili = 11,
    CTCC = 12,
    YiJie_Pelnor = 100,
    Huawei_Pelnor = 101,
    YiJie_Single_Pelnor = 102,
    YiJie_Corvanel = 110,
    AppStore_Korean = 201,
    Google_Korean = 202,
    Onestore_Korean = 203,
    AnySDK_Corvanel = 300,
    AppStore = 9999,
};

// The member's name ("Office_Taptap"), or "" for a number that is no member.
std::string_view SDKChannelName(SDKChannel channel);

// Sub-channel identifiers: compared with the facade's sdkInfo and naming the invitation window's
// QR-code images.
class SDKInfo {
public:
    static constexpr const char* YiJie_Jinli = "3F9A1C7E52B04D86";
    static constexpr const char* UC_Single = "A4E07B19C36D2F58";
    static constexpr const char* Pelnor = "5C2D8E61F0A93B74";
    static constexpr const char* Pelnor_Tencent = "E81B47A9D3C6025F";
};

// "SDKChannel" of the init answer: the channel number, optionally "_" and a sub-channel identifier.
struct SDKChannelText {
    int channel = 0;
    // Set only when the text has exactly two parts; otherwise the facade keeps its sdkInfo.
    std::optional<std::string> info;

    // Empty when the first part is not a whole number ("", "x_A1", "9x").
    static std::optional<SDKChannelText> Parse(std::string_view text);
};

// Application meta-data the game asks the backend for; the value "Yes" switches the item off.
class SDKMetaData {
public:
    static constexpr const char* Hide_QR_Code = "isHideQRCode";
    static constexpr const char* Hide_Setting_Info = "isHideSettingInfo";
    static constexpr const char* Yes = "Yes";
    static bool IsYes(std::string_view value) { return value == Yes; }
};

// The title scene's logo splash.
enum class SplashKind {
    None,                  // the welcome view at once
    ChannelLogoThenMaker,  // the channel's logo, then the maker's logo without its first wait
    Maker,                 // the maker's logo
};

// How the title's login view is adapted.
enum class LoginViewLayout {
    Unchanged,
    Hidden,           // the whole login view
    HideButton,       // "Button" hidden, the pair under "QQLoginView" stays
    HideQQLoginView,  // "QQLoginView" hidden
    SocialSprites,    // "QQBtn" and "WXBtn" take the social sprites and "Button" is hidden
};

// The invitation window's QR code.
enum class QRCodeMode {
    None,
    FrameOnly,       // the frame without choosing an image
    ImageBySDKInfo,  // the image named by sdkInfo (Pelnor when the pack has none of that name)
};

struct ChannelFeatures {
    SplashKind splash = SplashKind::Maker;
    bool showsTextTips = false;              // the title's "TextTips" 1.7 s after the splash
    bool isQQ = false;                       // start view after the splash; a QQ log-out reopens the login
    bool serverKeepsGold = false;            // gold through ModifyGold, login total, lost orders
    QRCodeMode qrCode = QRCodeMode::None;
    bool asksHideQRCode = false;             // asks "isHideQRCode"
    bool asksHideSettingInfo = false;        // asks "isHideSettingInfo"
};

// Channels not named by a rule behave as the default.
ChannelFeatures GetChannelFeatures(int channel);
inline ChannelFeatures GetChannelFeatures(SDKChannel channel) { return GetChannelFeatures(static_cast<int>(channel)); }
LoginViewLayout GetLoginViewLayout(int channel, std::string_view sdkInfo);

}  // namespace bistro
