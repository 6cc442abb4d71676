// A backend of the SDK library that hands every request to the phone application's current activity
// ("doSDKAPI" with the request's JSON text, through the engine's Java bridge); the phone answers
// later, on the main loop, by name at "SDKManager".onSDKAPI. Not installed in this program (BaseSDK
// answers locally); kept for phone builds and for tests of answers that come later.
#pragma once

#include "platform/sdk_library/base_sdk.h"

namespace engine {
class JavaBridge;
}  // namespace engine

namespace bistro::Corvanel {

class ActivitySDK : public BaseSDK {
public:
    static constexpr const char* Activity_Method = "doSDKAPI";

    ActivitySDK(SDKManager& manager, engine::JavaBridge& bridge);

    // A request the activity cannot take is answered at once with {"type", "result": 0}, so that
    // nobody waits for an answer that will never come.
    void doSDKAPI(const Json& request) override;
    void doInit(const Json& request) override;
    void doLogin(const Json& request) override;
    void doLogout(const Json& request) override;
    void doRequestProductList(const Json& request) override;
    void doPay(const Json& request) override;
    void doPayServer(const Json& request) override;
    void doCheckLostOrder(const Json& request) override;
    void doShare(const Json& request) override;
    void doShowVideoAds(const Json& request) override;
    void doShowBannerAds(const Json& request) override;
    void doCloseBannerAds(const Json& request) override;
    void doRealName(const Json& request) override;

private:
    engine::JavaBridge& bridge_;
};

}  // namespace bistro::Corvanel
