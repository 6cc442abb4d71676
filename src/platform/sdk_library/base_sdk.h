// The SDK library's backend contract and the backend this program installs: it talks to no
// platform and answers locally, inside the request, as on a desktop build. Every answer reaches the
// library as one JSON text at SDKManager::onSDKAPI.
#pragma once

#include <string>

#include "framework/utils/json.h"
#include "platform/sdk_library/sdk_event_constant.h"

namespace bistro::Corvanel {

class SDKManager;

class BaseSDK {
public:
    explicit BaseSDK(SDKManager& manager);
    virtual ~BaseSDK() = default;
    BaseSDK(const BaseSDK&) = delete;
    BaseSDK& operator=(const BaseSDK&) = delete;

    // The generic request: answered with the request itself.
    virtual void doSDKAPI(const Json& request);
    virtual void doInit(const Json& request);
    // {"type": 11, "loginType", "userId", "userName", "avatarUrl" (the request's, "" when absent),
    // "result" (the request's, else 0)}.
    virtual void doLogin(const Json& request);
    virtual void doLogout(const Json& request);
    // Every product of the request with its price as a number, in yuan.
    virtual void doRequestProductList(const Json& request);
    virtual void doPay(const Json& request);
    virtual void doPayServer(const Json& request);
    virtual void doCheckLostOrder(const Json& request);
    virtual void doShare(const Json& request);
    virtual bool doIsHasVideoAds(const std::string& refId);
    virtual void doShowVideoAds(const Json& request);
    virtual void doShowBannerAds(const Json& request);
    virtual void doCloseBannerAds(const Json& request);
    virtual void doRealName(const Json& request);
    virtual bool doIsInstallApp(AppType app);

protected:
    // One warning line naming the operation and its request.
    static void PrintLog(const char* operation, const Json& request);
    void Answer(const Json& answer);

    SDKManager& sdkManager;
};

}  // namespace bistro::Corvanel
