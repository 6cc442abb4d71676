// The game's side of the SDK library: its request types (the library's and the game's own
// additions), the login outcomes its client reports, the purchase codes and the purchase in hand.
#pragma once

#include <string>

#include "platform/sdk_library/sdk_event_constant.h"

namespace bistro {

namespace detail {
constexpr int LibraryType(Corvanel::SDKEventConstant type) { return static_cast<int>(type); }
}  // namespace detail

// The library's types (with the library's numbers, so the two cannot differ) and the game's additions.
enum class SDKEventConstant : int {
    ONSDKEvent = detail::LibraryType(Corvanel::SDKEventConstant::ONSDKEvent),
    Init = detail::LibraryType(Corvanel::SDKEventConstant::Init),
    Login = detail::LibraryType(Corvanel::SDKEventConstant::Login),
    Logout = detail::LibraryType(Corvanel::SDKEventConstant::Logout),
    Type_NotifyZone = 13,
    Type_DeleteAccount = 14,
    Type_FoceLogout = 15,
    Type_ReportLoginResult = 16,
    RequestProductList = detail::LibraryType(Corvanel::SDKEventConstant::RequestProductList),
    Pay = detail::LibraryType(Corvanel::SDKEventConstant::Pay),
    PaySever = detail::LibraryType(Corvanel::SDKEventConstant::PaySever),
    CheckLostOrder = detail::LibraryType(Corvanel::SDKEventConstant::CheckLostOrder),
    CreateOrder = detail::LibraryType(Corvanel::SDKEventConstant::CreateOrder),
    PayVerifyServer = 27,
    PayConsumePurchase = 28,
    Pay_GetOrderPreInfo = 29,
    Pay_ComplateOrder = 30,
    VideoAds = detail::LibraryType(Corvanel::SDKEventConstant::VideoAds),
    BannerAds = detail::LibraryType(Corvanel::SDKEventConstant::BannerAds),
    CloseBannerAds = detail::LibraryType(Corvanel::SDKEventConstant::CloseBannerAds),
    Share = detail::LibraryType(Corvanel::SDKEventConstant::Share),
    Statistics = detail::LibraryType(Corvanel::SDKEventConstant::Statistics),
    Push = detail::LibraryType(Corvanel::SDKEventConstant::Push),
    PushWeek = detail::LibraryType(Corvanel::SDKEventConstant::PushWeek),
    Audio = detail::LibraryType(Corvanel::SDKEventConstant::Audio),
    Mail = detail::LibraryType(Corvanel::SDKEventConstant::Mail),
    EndGame = detail::LibraryType(Corvanel::SDKEventConstant::EndGame),
    Copy = detail::LibraryType(Corvanel::SDKEventConstant::Copy),
    ChatQQ = detail::LibraryType(Corvanel::SDKEventConstant::ChatQQ),
    JoinQQGroup = detail::LibraryType(Corvanel::SDKEventConstant::JoinQQGroup),
    RealName = detail::LibraryType(Corvanel::SDKEventConstant::RealName),
    Review = detail::LibraryType(Corvanel::SDKEventConstant::Review),
    Download = detail::LibraryType(Corvanel::SDKEventConstant::Download),
    CheckVersion = detail::LibraryType(Corvanel::SDKEventConstant::CheckVersion),
    Forum = detail::LibraryType(Corvanel::SDKEventConstant::Forum),
    TapSupport_Open = detail::LibraryType(Corvanel::SDKEventConstant::TapSupport_Open),
    TapSupport_Pause = detail::LibraryType(Corvanel::SDKEventConstant::TapSupport_Pause),
    TapSupport_Resume = detail::LibraryType(Corvanel::SDKEventConstant::TapSupport_Resume),
    TapSupport_RDState = detail::LibraryType(Corvanel::SDKEventConstant::TapSupport_RDState),
    TapMoment_DirectlyOpen = 206,
    TapOpenUrl = 207,
    Type_OpenWebView = 301,
    Type_CheckExit = 302,
};

// What the client tells its login listener.
enum class LoginT : int {
    loginSuccess = 0,
    loginFail = 1,
    logout = 2,
};

// Result codes of purchases.
struct PayState {
    static constexpr int PayState_Cuccess_Default = 4;
    static constexpr int PayState_Cuccess_WaitServer = 3;
    static constexpr int PayState_Faile_Default = 0;
    static constexpr int PayState_Faile_Cancle = -1;
    static constexpr int PayState_Faile_CreaTeOrder = -2;
    static constexpr int PayState_Faile_UnFinishedOrder = -3;
    static constexpr int PayState_ServerFaile_Default = -11;
    static constexpr int PayState_ServerFaile_Cost = -12;
    static constexpr int PayState_ServerFaile_UnkownId = -13;
    static constexpr int PayState_ServerFaile_Limit = -14;
    static constexpr int PayState_ServerFaile_UnActivite = -15;
};

// The purchase the client has in hand.
struct PurchaseTmp {
    std::string userID;
    std::string token;
    std::string pid;
    std::string serverOrderID;
    bool verified = false;
};

}  // namespace bistro
