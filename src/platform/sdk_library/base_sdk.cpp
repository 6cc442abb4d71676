/*
 * Answers requests without a platform: a request is logged, an answer is built from its own fields
 * and fixed values, and Answer passes it as text to the library's onSDKAPI. This happens inside
 * the request call, so listeners and callbacks run before the request returns. The lost-order
 * check and the two banner requests are only logged, and the two yes-or-no questions return true
 * directly.
 */
#include "platform/sdk_library/base_sdk.h"

#include "engine/core/log.h"
#include "platform/sdk_library/sdk_manager.h"
#include "platform/sdk_manager/secret_text.h"

namespace bistro::Corvanel {

namespace {

// The request's member when it has one, else the fallback.
Json Member(const Json& request, const char* key, Json fallback) {
    if (!request.is_object()) return fallback;
    auto it = request.find(key);
    // A member that is present but null counts as absent, so {"userId": null} also gives the
    // fallback. A member of an unexpected kind is passed on as it stands.
    return it != request.end() && !it->is_null() ? *it : fallback;
}

}  // namespace

BaseSDK::BaseSDK(SDKManager& manager) : sdkManager(manager) {}

void BaseSDK::PrintLog(const char* operation, const Json& request) {
    // Broken UTF-8 is replaced before masking, because the strict dump would throw out of a mere
    // log call.
    engine::Log::Warning("BaseSDK::{} {}", operation, MaskSecrets(request.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void BaseSDK::Answer(const Json& answer) {
    // The answer goes through text even inside one process, so that it takes the same parsing and
    // dispatch as an answer from the phone.
    sdkManager.onSDKAPI(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void BaseSDK::doSDKAPI(const Json& request) {
    PrintLog("doSDKAPI", request);
    // The echo keeps the type, which is what a callback registered by DoSDKAPI is found by; no
    // "result" is added.
    Answer(request);
}

void BaseSDK::doInit(const Json& request) {
    PrintLog("doInit", request);
    doSDKAPI(request);
}

void BaseSDK::doLogin(const Json& request) {
    PrintLog("doLogin", request);
    Json answer;
    answer["type"] = static_cast<int>(SDKEventConstant::Login);
    answer["loginType"] = Member(request, "loginType", static_cast<int>(LoginType::Default));
    answer["userId"] = Member(request, "userId", "");
    answer["userName"] = Member(request, "userName", "");
    answer["avatarUrl"] = Member(request, "avatarUrl", "");
    answer["result"] = Member(request, "result", 0);
    Answer(answer);
}

void BaseSDK::doLogout(const Json& request) {
    PrintLog("doLogout", request);
    Json answer;
    answer["type"] = static_cast<int>(SDKEventConstant::Logout);
    // Only the type goes back; other fields of the request are left out.
    doSDKAPI(answer);
}

void BaseSDK::doRequestProductList(const Json& request) {
    PrintLog("doRequestProductList", request);
    Json answer;
    answer["type"] = Member(request, "type", static_cast<int>(SDKEventConstant::RequestProductList));
    answer["symbol"] = "¥";
    answer["currencyCode"] = "CNY";
    Json list = Json::array();
    const Json products = Member(request, "productList", Json::array());
    // A product list that is no array gives an empty list, and the answer is still sent.
    if (products.is_array()) {
        for (const Json& product : products) {
            Json entry;
            entry["productId"] = Member(product, "productId", "");
            const Json price = Member(product, "price", 0.0);
            // Readers can rely on a number here: a price of 6 becomes 6.0, while the text "6"
            // becomes 0.0.
            entry["price"] = price.is_number() ? price.get<double>() : 0.0;
            entry["extra"] = "";
            list.push_back(std::move(entry));
        }
    }
    answer["productList"] = std::move(list);
    Answer(answer);
}

void BaseSDK::doPay(const Json& request) {
    PrintLog("doPay", request);
    Json answer;
    answer["type"] = Member(request, "type", static_cast<int>(SDKEventConstant::Pay));
    answer["productId"] = Member(request, "productId", "");
    // The same value as GameSDKManager::Pay_Success, so a purchase succeeds here at once.
    answer["result"] = 1;
    Answer(answer);
}

void BaseSDK::doPayServer(const Json& request) {
    PrintLog("doPayServer", request);
    Json answer;
    answer["type"] = Member(request, "type", static_cast<int>(SDKEventConstant::PaySever));
    answer["productId"] = Member(request, "productId", "");
    // The order id goes back with the answer, so that the receiver can tell which order it belongs
    // to. The result code is not the one doPay gives, so the two answers cannot share one test.
    answer["orderId"] = Member(request, "orderId", "");
    answer["result"] = 3;
    Answer(answer);
}

void BaseSDK::doCheckLostOrder(const Json& request) { PrintLog("doCheckLostOrder", request); }

void BaseSDK::doShare(const Json& request) {
    PrintLog("doShare", request);
    Json answer;
    answer["type"] = Member(request, "type", static_cast<int>(SDKEventConstant::Share));
    answer["refId"] = Member(request, "refId", "");
    answer["result"] = 1;
    Answer(answer);
}

bool BaseSDK::doIsHasVideoAds(const std::string& refId) {
    PrintLog("doIsHasVideoAds", Json(refId));
    return true;
}

void BaseSDK::doShowVideoAds(const Json& request) {
    PrintLog("doShowVideoAds", request);
    Json answer;
    answer["type"] = Member(request, "type", static_cast<int>(SDKEventConstant::VideoAds));
    answer["refId"] = Member(request, "refId", "");
    answer["result"] = 1;
    Answer(answer);
}

void BaseSDK::doShowBannerAds(const Json& request) { PrintLog("doShowBannerAds", request); }

void BaseSDK::doCloseBannerAds(const Json& request) { PrintLog("doCloseBannerAds", request); }

void BaseSDK::doRealName(const Json& request) {
    PrintLog("doRealName", request);
    Json answer;
    answer["type"] = Member(request, "type", static_cast<int>(SDKEventConstant::RealName));
    answer["result"] = 1;
    Answer(answer);
}

bool BaseSDK::doIsInstallApp(AppType app) {
    PrintLog("doIsInstallApp", Json(static_cast<int>(app)));
    return true;
}

}  // namespace bistro::Corvanel
