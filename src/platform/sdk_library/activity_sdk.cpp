/*
 * Sends the requests defined here down one path: each named method ends in doSDKAPI, which writes
 * the request as JSON text and passes it to the activity. The method called there is the same for
 * all, so the "type" inside the request is what tells them apart. The two yes-or-no questions of
 * the base class are not forwarded and keep its local answer.
 */
#include "platform/sdk_library/activity_sdk.h"

#include "engine/core/log.h"
#include "engine/phone/java_bridge.h"

namespace bistro::Corvanel {

ActivitySDK::ActivitySDK(SDKManager& manager, engine::JavaBridge& bridge) : BaseSDK(manager), bridge_(bridge) {}

void ActivitySDK::doSDKAPI(const Json& request) {
    PrintLog("doSDKAPI (activity)", request);
    // Broken UTF-8 is replaced in the dump, where the strict default would throw.
    if (bridge_.CallActivity(Activity_Method, request.dump(-1, ' ', false, Json::error_handler_t::replace))) return;
    engine::Log::Warning("ActivitySDK: the activity took no {} request; answered as failed", Activity_Method);
    Json failed;
    // The type is copied back so that the answer finds those waiting for it: a refused purchase
    // gives {"type": 22, "result": 0}.
    failed["type"] = request.is_object() && request.contains("type") ? request["type"] : Json(0);
    failed["result"] = 0;
    Answer(failed);
}

void ActivitySDK::doInit(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doLogin(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doLogout(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doRequestProductList(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doPay(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doPayServer(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doCheckLostOrder(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doShare(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doShowVideoAds(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doShowBannerAds(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doCloseBannerAds(const Json& request) { doSDKAPI(request); }
void ActivitySDK::doRealName(const Json& request) { doSDKAPI(request); }

}  // namespace bistro::Corvanel
