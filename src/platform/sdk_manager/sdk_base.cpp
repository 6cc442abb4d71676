#include "platform/sdk_manager/sdk_base.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "framework/utils/json.h"
#include "framework/utils/my_json_utils.h"
#include "platform/sdk_manager/secret_text.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/scene_constant.h"

namespace bistro {

namespace {

// The facade builds every request, so a request that cannot be read is a fault of ours: logged.
std::optional<Json> ReadRequest(const char* method, const std::string& json) {
    Json j = Json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning("SDKBase::{}: the request is not a JSON object: {}", method, MaskSecrets(json));
        return std::nullopt;
    }
    return j;
}

std::string Print(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

SDKBase::SDKBase(ZappzSDKManager& owner) : facade(owner) { PrintLog("SDKBase", "SDKBase", ""); }

void SDKBase::PrintLog(std::string_view className, std::string_view methodName, std::string_view content) {
    engine::Log::Warning("{}::{} {}", className, methodName, MaskSecrets(content));
}

void SDKBase::Init(const std::string& json) {
    PrintLog("SDKBase", "Init", json);
    Json answer;
    answer["isCanAds"] = 1;
    answer["isNeedLogin"] = 0;
    answer["isNeedLogout"] = 0;
    answer["isNeedRequestProductList"] = 1;
    answer["isCanShare"] = 0;
    answer["SDKChannel"] = fmt::format("{}_{}", static_cast<int>(facade.curSDKChannel), SDKInfo::Pelnor_Tencent);
    answer["region"] = 1;
    facade.OnInit(Print(answer));
    LoadPlayerDataOutsideTitle();
}

void SDKBase::LoadPlayerDataOutsideTitle() {
    // An init answer outside the title scene (nothing of the title waits for it) loads the
    // player data itself.
    if (engine::Application::Current().scenes().ActiveSceneIndex() != SceneConstant::Scene_Main) {
        if (facade.hooks.initPlayerData) facade.hooks.initPlayerData();
        else engine::Log::Debug("SDKBase::Init: no initPlayerData hook wired");
    }
}

void SDKBase::Login(int loginType) {
    PrintLog("SDKBase", "Login", std::to_string(loginType));
    Json answer;
    answer["userId"] = loginType == static_cast<int>(LoginType::Login_1)   ? "1"
                       : loginType == static_cast<int>(LoginType::Login_2) ? "2"
                                                                            : "";
    answer["result"] = 1;
    answer["token"] = Placeholder_Token;
    facade.OnLogin(Print(answer));
}

void SDKBase::Pay(const std::string& json) {
    PrintLog("SDKBase", "Pay", json);
    auto request = ReadRequest("Pay", json);
    if (!request) return;
    try {
        Json answer;
        answer["productId"] = MyJsonUtils::readString(*request, "productId");
        answer["result"] = 1;
        facade.OnPay(Print(answer));
    } catch (const JsonFieldError& e) {
        engine::Log::Warning("SDKBase::Pay: field \"{}\": {}", e.field(), e.what());
    }
}

void SDKBase::doShare(const std::string& json) {
    PrintLog("SDKBase", "doShare", json);
    auto request = ReadRequest("doShare", json);
    if (!request) return;
    try {
        Json answer;
        answer["type"] = MyJsonUtils::readInt(*request, "type");
        answer["result"] = 1;
        facade.OnShare(Print(answer));
    } catch (const JsonFieldError& e) {
        engine::Log::Warning("SDKBase::doShare: field \"{}\": {}", e.field(), e.what());
    }
}

void SDKBase::doAds(int adsType) {
    PrintLog("SDKBase", "doAds", std::to_string(adsType));
    Json answer;
    answer["type"] = adsType;
    answer["result"] = 1;
    facade.OnAds(Print(answer));
}

bool SDKBase::doIsAdsReady(int adsType) {
    PrintLog("SDKBase", "doIsAdsReady", std::to_string(adsType));
    return false;
}

std::string SDKBase::doDeviceUUID() {
    PrintLog("SDKBase", "doDeviceUUID", "");
    return "";
}

void SDKBase::doLogout() {
    PrintLog("SDKBase", "doLogout", "");
    facade.OnLogout();
}

void SDKBase::doRequestProductList(const std::string& json) { PrintLog("SDKBase", "doRequestProductList", json); }
void SDKBase::doShowStartView() { PrintLog("SDKBase", "doShowStartView", ""); }
void SDKBase::doShowPauseView() { PrintLog("SDKBase", "doShowPauseView", ""); }
// Reports stay on this machine: the debug log line is all there is of them.
void SDKBase::doReport(const std::string& json) { PrintLog("SDKBase", "doReport", json); }
void SDKBase::doRequestReview(const std::string& text) { PrintLog("SDKBase", "doRequestReview", text); }
void SDKBase::doSendServer(const std::string& json) { PrintLog("SDKBase", "doSendServer", json); }

std::string SDKBase::doModifyGold(const std::string& json) {
    PrintLog("SDKBase", "doModifyGold", json);
    int gold = 0;
    if (facade.hooks.getGoldCount) gold = facade.hooks.getGoldCount();
    else engine::Log::Debug("SDKBase::doModifyGold: no getGoldCount hook wired");
    auto request = ReadRequest("doModifyGold", json);
    if (!request) return fmt::format("0_{}", gold);
    try {
        const int change = MyJsonUtils::readInt(*request, "gold");
        return fmt::format("1_{}", static_cast<long long>(change) + gold);
    } catch (const JsonFieldError& e) {
        engine::Log::Warning("SDKBase::doModifyGold: field \"{}\": {}; the change is refused", e.field(), e.what());
        return fmt::format("0_{}", gold);
    }
}

std::string SDKBase::doGetMetaData(const std::string& key) {
    PrintLog("SDKBase", "doGetMetaData", key);
    return "";
}

bool SDKBase::doCopyToClipboard(const std::string& text) {
    PrintLog("SDKBase", "doCopyToClipboard", text);
    return engine::Application::Current().device().SetClipboard(text);
}

void SDKBase::doLoginRealName(const std::string& json) {
    PrintLog("SDKBase", "doLoginRealName", json);
    facade.OnLoginRealName(R"({"result":1})");
}

void SDKBase::doOpenRealName(const std::string& json) {
    PrintLog("SDKBase", "doOpenRealName", json);
    facade.OnOpenRealName(R"({"result":1})");
}

}  // namespace bistro
