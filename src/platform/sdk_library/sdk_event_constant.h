// The enumerations of the makers' request/answer SDK library: the request and answer types (every
// request and answer carries one as its integer "type"), the distribution channels the library
// knows, the login, payment and application kinds. The library lives in namespace Corvanel, apart
// from the game's SDK facade, which has enumerations of the same names.
#pragma once

namespace bistro::Corvanel {

enum class SDKEventConstant : int {
    ONSDKEvent = 0,  // every answer, after its typed listeners and its waiting callback
    Init = 1,
    Login = 11,
    Logout = 12,
    RequestProductList = 21,
    Pay = 22,
    PaySever = 24,
    CheckLostOrder = 25,
    CreateOrder = 26,
    VideoAds = 31,
    BannerAds = 32,
    CloseBannerAds = 33,
    Share = 41,
    Statistics = 51,
    Push = 61,
    PushWeek = 62,
    Audio = 71,
    Mail = 91,
    EndGame = 92,
    Copy = 93,
    ChatQQ = 94,
    JoinQQGroup = 95,
    RealName = 96,
    Review = 101,
    Download = 102,
    CheckVersion = 103,
    Forum = 201,
    TapSupport_Open = 202,
    TapSupport_Pause = 203,
    TapSupport_Resume = 204,
    TapSupport_RDState = 205,
};

enum class SDKChannel : int {
    Default = 0,
    Android_Taptap = 201,
    Android_Google = 202,
    IOS = 301,
    Android_LT = 401,
    Android_Bili = 402,
    Android_KS = 403,
    Android_LYS = 404,
    Android_Tencent = 405,
    Android_Douyin = 406,
    Android_Momoyu = 407,
    Android_HYKB = 408,
    Android_Huawei = 409,
    Android_Test_1 = 901,
    Android_Test_2 = 902,
    Android_Test_3 = 903,
    Android_Test_4 = 904,
    Android_Test_5 = 905,
    Android_Test_6 = 906,
    Android_Test_7 = 907,
    Android_Test_8 = 908,
    Android_Test_9 = 909,
    Android_Test_10 = 910,
};

enum class LoginType : int {
    Default = 0,
    QQ = 1,
    Wechat = 2,
    GameCenter = 3,
    AppleID = 4,
    Taptap = 5,
    Huawei = 6,
    Google = 11,
    Facebook = 12,
    Vistor = 99,
};

enum class PayType : int {
    Wechat = 1,
    AliPay = 2,
    QQ = 3,
    ApplePay = 4,
    Huawei = 5,
    Google = 6,
};

enum class AppType : int {
    QQ = 1,
    Wechat = 2,
    Taptap = 3,
};

}  // namespace bistro::Corvanel
