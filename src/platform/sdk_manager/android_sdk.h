// A backend that hands every request to the phone application's current activity through the
// engine's Java bridge ("doInit", "doLogin", ...); the phone answers later, on the main loop, by
// calling the facade's answer methods by name. Not installed in this product (the installed
// SDKBase answers locally); kept for phone builds and for tests of the by-name answer path.
#pragma once

#include <string>

#include "platform/sdk_manager/sdk_base.h"

namespace engine {
class JavaBridge;
}  // namespace engine

namespace bistro {

class AndroidSDK : public SDKBase {
public:
    AndroidSDK(ZappzSDKManager& facade, engine::JavaBridge& bridge);

    void Init(const std::string& json) override;
    // A login, share, ad or identity request the activity cannot take is answered as failed at
    // once, so that nobody waits for an answer that will never come.
    void Login(int loginType) override;
    void Pay(const std::string& json) override;
    void doShare(const std::string& json) override;
    void doAds(int adsType) override;
    bool doIsAdsReady(int adsType) override;
    std::string doDeviceUUID() override;
    void doLogout() override;
    void doRequestProductList(const std::string& json) override;
    void doShowStartView() override;
    void doShowPauseView() override;
    void doReport(const std::string& json) override;
    void doSendServer(const std::string& json) override;
    std::string doModifyGold(const std::string& json) override;
    std::string doGetMetaData(const std::string& key) override;
    bool doCopyToClipboard(const std::string& text) override;
    // The identity check is the platform's: never answered as verified locally.
    void doLoginRealName(const std::string& json) override;
    void doOpenRealName(const std::string& json) override;

private:
    engine::JavaBridge& bridge_;
};

}  // namespace bistro
