// The backend contract between the SDK facade and a platform SDK, and the backend this product
// installs: it talks to no platform and answers every request at once, inside the call, with
// success (no account needed, no platform ads, sharing switched off).
#pragma once

#include <string>
#include <string_view>

namespace bistro {

class ZappzSDKManager;

class SDKBase {
public:
    // The backend answers by calling the facade's answer methods.
    explicit SDKBase(ZappzSDKManager& facade);
    virtual ~SDKBase() = default;
    SDKBase(const SDKBase&) = delete;
    SDKBase& operator=(const SDKBase&) = delete;

    virtual void Init(const std::string& json);
    virtual void Login(int loginType);
    virtual void Pay(const std::string& json);
    virtual void doShare(const std::string& json);
    virtual void doAds(int adsType);
    virtual bool doIsAdsReady(int adsType);
    virtual std::string doDeviceUUID();
    virtual void doLogout();
    virtual void doRequestProductList(const std::string& json);
    virtual void doShowStartView();
    virtual void doShowPauseView();
    virtual void doReport(const std::string& json);
    virtual void doRequestReview(const std::string& text);
    virtual void doSendServer(const std::string& json);
    // The answer text: a code ("1" accepted, "0" refused), "_" and the new gold total.
    virtual std::string doModifyGold(const std::string& json);
    virtual std::string doGetMetaData(const std::string& key);
    // The desktop's clipboard; false when it did not take the text.
    virtual bool doCopyToClipboard(const std::string& text);
    virtual void doLoginRealName(const std::string& json);
    virtual void doOpenRealName(const std::string& json);

    // One warning line naming the class, the operation and the content (secrets masked).
    static void PrintLog(std::string_view className, std::string_view methodName, std::string_view content);

    // The placeholder session token of the installed backend's logins.
    static constexpr const char* Placeholder_Token = "local-session";

protected:
    // After an init answer: outside the title scene (which loads the data itself when it hears
    // the answer) the application core is asked to load the player data.
    void LoadPlayerDataOutsideTitle();

    ZappzSDKManager& facade;
};

}  // namespace bistro
