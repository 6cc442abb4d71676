#include "platform/sdk_manager/android_sdk.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/phone/java_bridge.h"
#include "framework/utils/json.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"

namespace bistro {

namespace {
constexpr const char* kClass = "AndroidSDK";

// The "type" of a request the activity could not take, for the failure answer.
int RequestType(const std::string& json) {
    Json j = Json::parse(json, nullptr, false);
    if (!j.is_object()) return 0;
    auto it = j.find("type");
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}
}  // namespace

AndroidSDK::AndroidSDK(ZappzSDKManager& owner, engine::JavaBridge& bridge) : SDKBase(owner), bridge_(bridge) {}

void AndroidSDK::Init(const std::string& json) {
    PrintLog(kClass, "Init", json);
    if (!bridge_.CallActivity("doInit", json)) engine::Log::Error("AndroidSDK::Init: the activity has no doInit");
}

void AndroidSDK::Login(int loginType) {
    PrintLog(kClass, "Login", std::to_string(loginType));
    if (!bridge_.CallActivity("doLogin", loginType)) facade.OnLogin(R"({"result":0,"userId":"","token":""})");
}

void AndroidSDK::Pay(const std::string& json) {
    PrintLog(kClass, "Pay", json);
    if (!bridge_.CallActivity("doPay", json)) engine::Log::Error("AndroidSDK::Pay: the activity has no doPay");
}

void AndroidSDK::doShare(const std::string& json) {
    PrintLog(kClass, "doShare", json);
    if (!bridge_.CallActivity("doShare", json))
        facade.OnShare(fmt::format(R"({{"type":{},"result":0}})", RequestType(json)));
}

void AndroidSDK::doAds(int adsType) {
    PrintLog(kClass, "doAds", std::to_string(adsType));
    if (facade.hooks.showLoading) facade.hooks.showLoading();
    if (!bridge_.CallActivity("doAds", adsType)) {
        facade.OnAds(fmt::format(R"({{"type":{},"result":0}})", adsType));
        if (facade.hooks.hideLoading) facade.hooks.hideLoading();
    }
}

bool AndroidSDK::doIsAdsReady(int adsType) {
    PrintLog(kClass, "doIsAdsReady", std::to_string(adsType));
    return bridge_.CallActivityReturnBool("doIsAdsReady", adsType);
}

std::string AndroidSDK::doDeviceUUID() {
    PrintLog(kClass, "doDeviceUUID", "");
    return bridge_.CallActivityReturnText("doDeviceUUID");
}

void AndroidSDK::doLogout() {
    PrintLog(kClass, "doLogout", "");
    bridge_.CallActivity("doLogout");
}

void AndroidSDK::doRequestProductList(const std::string& json) {
    PrintLog(kClass, "doRequestProductList", json);
    bridge_.CallActivity("doRequestProductList", json);
}

void AndroidSDK::doShowStartView() {
    PrintLog(kClass, "doShowStartView", "");
    bridge_.CallActivity("doShowStartView");
}

void AndroidSDK::doShowPauseView() {
    PrintLog(kClass, "doShowPauseView", "");
    bridge_.CallActivity("doShowPauseView");
}

void AndroidSDK::doReport(const std::string& json) {
    PrintLog(kClass, "doReport", json);
    bridge_.CallActivity("doReport", json);
}

void AndroidSDK::doSendServer(const std::string& json) {
    PrintLog(kClass, "doSendServer", json);
    bridge_.CallActivity("doSendServer", json);
}

std::string AndroidSDK::doModifyGold(const std::string& json) {
    PrintLog(kClass, "doModifyGold", json);
    return bridge_.CallActivityReturnText("doModifyGold", json);
}

std::string AndroidSDK::doGetMetaData(const std::string& key) {
    PrintLog(kClass, "doGetMetaData", key);
    return bridge_.CallActivityReturnText("doGetMetaData", key);
}

bool AndroidSDK::doCopyToClipboard(const std::string& text) {
    PrintLog(kClass, "doCopyToClipboard", text);
    // The phone's side copies and answers nothing: the call reaching it is all that is known.
    return bridge_.CallActivity("doCopyToClipboard", text);
}

void AndroidSDK::doLoginRealName(const std::string& json) {
    PrintLog(kClass, "doLoginRealName", json);
    if (!bridge_.CallActivity("doLoginRealName", json)) facade.OnLoginRealName(R"({"result":0})");
}

void AndroidSDK::doOpenRealName(const std::string& json) {
    PrintLog(kClass, "doOpenRealName", json);
    if (!bridge_.CallActivity("doOpenRealName", json)) facade.OnOpenRealName(R"({"result":0})");
}

}  // namespace bistro
