// The SDK library client's configuration: the channel, whether the library prints its log, and the
// order and receipt-verification addresses of the pay server. This build has no pay server (its
// address setting "sdk.payServer" is empty), so every address is the empty text; the store's app id
// of the iOS configuration is the setting "sdk.appleAppId".
#pragma once

#include <string>

#include "framework/utils/json.h"
#include "platform/sdk_library/sdk_event_constant.h"

namespace bistro {

class ChannelConfig {
public:
    static constexpr const char* ServicePath_CreateOrder = "pay/reqCreateOrder/";
    static constexpr const char* ServicePath_VerifierApple = "pay/reqVerifierApple/";
    static constexpr const char* ServicePath_VerifierApple_Lost = "pay/reqVerifierApple_lost/";
    static constexpr const char* Pay_Server_Setting = "sdk.payServer";

    virtual ~ChannelConfig() = default;

    Corvanel::SDKChannel channel = Corvanel::SDKChannel::Default;
    int isPrint = 1;

    // {"printState", "appId", "payData": {"url", "orderVerifierURL", "orderVerifierURL_lost"},
    // "deviceUUID", "channel"}: what the library's init request carries.
    virtual Json GetJsonConfig() const;
    virtual std::string Apple_App_Id() const { return {}; }

    // The pay server's address ("" in this build) and the addresses below it.
    static std::string Url_Game_Pay();
    // The pay server's address followed by the path; "" while there is no pay server.
    static std::string GetUrl(const std::string& path);
    static std::string Url_Game_Pay_Order() { return GetUrl(ServicePath_CreateOrder); }
    static std::string Url_Game_Pay_Order_Verifier_AppleStore() { return GetUrl(ServicePath_VerifierApple); }
    static std::string Url_Game_Pay_Order_Verifier_AppleStore_Lost() { return GetUrl(ServicePath_VerifierApple_Lost); }
};

class ChannelConfig_IOS : public ChannelConfig {
public:
    static constexpr const char* App_Id_Setting = "sdk.appleAppId";

    ChannelConfig_IOS() { channel = Corvanel::SDKChannel::IOS; }
    std::string Apple_App_Id() const override;
};

// One configuration of each kind; the client uses the iOS one.
class GameSDKConstant {
public:
    static ChannelConfig& channelConfig();
    static ChannelConfig_IOS& channelConfig_iOS();
    static ChannelConfig& GetChannelConfig() { return channelConfig_iOS(); }
};

}  // namespace bistro
