#include "platform/sdk_client/game_sdk_manager.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "framework/utils/my_json_utils.h"
#include "platform/sdk_client/channel_config.h"
#include "platform/sdk_library/sdk_api_message.h"
#include "platform/sdk_library/sdk_manager.h"
#include "platform/sdk_manager/secret_text.h"

namespace bistro {

using Corvanel::SDKManager;

Corvanel::SDKChannel GameSDKManager::curSDKChannel = Corvanel::SDKChannel::Default;
bool GameSDKManager::isInit = false;
bool GameSDKManager::isLoad = false;
std::string GameSDKManager::currencySymbol = "¥";
std::string GameSDKManager::s_userId;
std::string GameSDKManager::s_displayName;

const std::vector<std::string> GameSDKManager::Zappz_Products = {"consumeItem_31", "consumeItem_11", "consumeItem_12",
                                                                 "consumeItem_13", "consumeItem_41"};

namespace {

constexpr int Type(SDKEventConstant t) { return static_cast<int>(t); }

// The library's events the client listens to.
constexpr SDKEventConstant kListened[] = {
    SDKEventConstant::ONSDKEvent, SDKEventConstant::Init,     SDKEventConstant::Login,
    SDKEventConstant::Logout,     SDKEventConstant::RealName, SDKEventConstant::RequestProductList,
    SDKEventConstant::Pay,        SDKEventConstant::PaySever, SDKEventConstant::VideoAds,
    SDKEventConstant::Share,
};

std::string Print(const Json& j) { return MaskSecrets(j.dump(-1, ' ', false, Json::error_handler_t::replace)); }

double Now() {
    engine::Application* app = engine::Application::CurrentOrNull();
    return app ? app->clock().unscaledTime : 0.0;
}

// The answer's "result", or nothing when it has none that reads as a whole number.
std::optional<int> Result(const Json& answer) {
    try {
        return MyJsonUtils::readInt(answer, "result");
    } catch (const JsonFieldError&) {
        return std::nullopt;
    }
}

// One call at most, whichever of its holders runs it first.
GameSDKManager::JsonCallback Once(GameSDKManager::JsonCallback callback) {
    auto done = std::make_shared<bool>(false);
    return [callback = std::move(callback), done](const Json& answer) {
        if (*done) return;
        *done = true;
        if (callback) callback(answer);
    };
}

}  // namespace

void GameSDKManager::ResetClassWide() {
    curSDKChannel = Corvanel::SDKChannel::Default;
    isInit = false;
    isLoad = false;
    currencySymbol = "¥";
    s_userId.clear();
    s_displayName.clear();
}

std::string GameSDKManager::FilterEmoji(const std::string& text) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    auto continuation = [&](std::size_t at) { return at < text.size() && (byte(at) & 0xC0) == 0x80; };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // A character past U+FFFF is the four-byte form: F0 90-BF, F1-F3 80-BF or F4 80-8F, then two
        // continuation bytes. Anything else (other characters, bytes that are no UTF-8) stays.
        const unsigned char lead = byte(i);
        if (lead >= 0xF0 && lead <= 0xF4 && continuation(i + 1) &&
            continuation(i + 2) && continuation(i + 3)) {
            const unsigned char second = byte(i + 1);
            const bool valid = (lead == 0xF0 && second >= 0x90) || (lead == 0xF4 && second <= 0x8F) ||
                               (lead > 0xF0 && lead < 0xF4);
            if (valid) {
                i += 4;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

GameSDKManager::~GameSDKManager() { unInstallEvent(); }

void GameSDKManager::installEvent() {
    unInstallEvent();
    SDKManager* library = SDKManager::GetInstance();
    listenedTo_ = library;
    for (SDKEventConstant type : kListened) {
        tokens_.push_back(library->Register(static_cast<Corvanel::SDKEventConstant>(Type(type)),
                                            [](int key, const engine::BusMessage& message) {
                                                const auto* answer = dynamic_cast<const Corvanel::SDKApiMessage*>(&message);
                                                if (!answer) return;
                                                GameSDKManager::GetInstance()->ReceveMsg(key, answer->json);
                                            }));
    }
}

void GameSDKManager::unInstallEvent() {
    if (SDKManager* library = listenedTo_.get())
        for (engine::BusToken token : tokens_) library->Unregister(token);
    tokens_.clear();
    listenedTo_.Reset();
}

void GameSDKManager::InitData() {
    installEvent();
    loginJsonMessage = Json();
    // Once per run: an initialised library needs no second init request (and no callback left
    // waiting for an answer that would never come).
    if (isInit) {
        engine::Log::Debug("GameSDKManager::InitData: the library is initialised already");
        return;
    }
    if (!RegistEvent(SDKEventConstant::Init, [this](const Json& json) { OnInit(json); })) {
        engine::Log::Debug("GameSDKManager::InitData: an init request is on its way already");
        return;
    }
    try {
        SDKManager::GetInstance()->InitData(GameSDKConstant::channelConfig_iOS().GetJsonConfig());
    } catch (const std::exception& e) {
        engine::Log::Error("GameSDKManager::InitData err:{}", e.what());
    }
}

void GameSDKManager::OnInit(const Json& json) {
    if (Corvanel::WaitingCallbacks::IsTimeoutAnswer(json)) {
        engine::Log::Warning("GameSDKManager::OnInit: the library never answered its init request");
        return;
    }
    isInit = true;
}

bool GameSDKManager::RegistEvent(SDKEventConstant type, JsonCallback callback) {
    if (!callDic.Add(Type(type), std::move(callback))) return false;
    ++eventId;
    engine::Log::Debug("注册一个新的监听 i:{} type:{}", eventId, Type(type));
    return true;
}

void GameSDKManager::CheckRegistEvent(int type, const Json& message) {
    if (std::optional<JsonCallback> waiting = callDic.Take(type))
        if (*waiting) (*waiting)(message);
}

void GameSDKManager::ReceveMsg(int key, const Json& message) {
    if (key == Type(SDKEventConstant::Audio)) onAudio(message);
    else if (key == Type(SDKEventConstant::ONSDKEvent)) ONSDKEvent(message);
    else CheckRegistEvent(key, message);
}

void GameSDKManager::onAudio(const Json& message) {
    engine::Log::Debug("GameSDKManager::onAudio state {}", message.value("state", Json()).dump());
}

void GameSDKManager::ONSDKEvent(const Json& message) {
    engine::Log::Debug("GameSDKManager::ONSDKEvent type {}", message.value("type", Json()).dump());
}

void GameSDKManager::LoginSDK(Corvanel::LoginType type) {
    if (type == Corvanel::LoginType::Vistor) return;
    if (!RegistEvent(SDKEventConstant::Login, [this](const Json& json) { OnLogin(json); })) {
        engine::Log::Debug("GameSDKManager::LoginSDK: a login is on its way already");
        return;
    }
    lastLoginRequestTime = Now();
    engine::Log::Debug("GameSDKManager::LoginSDK type {} at {:.1f}", static_cast<int>(type), lastLoginRequestTime);
    SDKManager::GetInstance()->Login(type, Json::object());
}

void GameSDKManager::OnLogin(const Json& json) {
    lastLoginAnswerTime = Now();
    engine::Log::Debug("GameSDKManager::OnLogin {} ({:.1f} s after the request)", Print(json),
                       lastLoginAnswerTime - lastLoginRequestTime);
    int result = 0;
    try {
        const std::string userId = MyJsonUtils::readString(json, "userId");
        const std::string userName = MyJsonUtils::readString(json, "userName");
        const int loginType = MyJsonUtils::readInt(json, "loginType");
        result = MyJsonUtils::readInt(json, "result");
        loginJsonMessage = json;
        s_userId = userId;
        s_displayName = userName;
        loginJsonMessage["userName"] = FilterEmoji(userName);
        curLoginType = static_cast<Corvanel::LoginType>(loginType);
    } catch (const JsonFieldError& e) {
        engine::Log::Error("GameSDKManager::OnLogin: field \"{}\": {}; the login failed", e.field(), e.what());
        result = 0;
    }
    if (result == 1) {
        isLoad = true;
        if (clientLoginCall) clientLoginCall(LoginT::loginSuccess);
    } else if (clientLoginCall) {
        clientLoginCall(LoginT::loginFail);
    }
}

void GameSDKManager::LoginOut(JsonCallback callback) {
    if (RegistEvent(SDKEventConstant::Logout, std::move(callback))) SDKManager::GetInstance()->Logout();
}

void GameSDKManager::GetProductList(const std::vector<std::string>& productIds, JsonCallback callback) {
    const bool registered = RegistEvent(SDKEventConstant::RequestProductList, [callback](const Json& answer) {
        if (callback) callback(answer);
    });
    if (!registered) {
        engine::Log::Debug("GameSDKManager::GetProductList: a product list is on its way already");
        return;
    }
    SDKManager::ProductPrices products;
    for (const std::string& id : productIds) products.emplace_back(id, 0.0);
    SDKManager::GetInstance()->RequestProductList(products);
}

void GameSDKManager::GetProductList_Zappz() {
    GetProductList(Zappz_Products, [this](const Json& answer) {
        const Json* list = answer.is_object() ? MyJsonUtils::readJsonArray(answer, "productList") : nullptr;
        if (!list) {
            engine::Log::Warning("GameSDKManager::GetProductList_Zappz: the answer has no product list: {}", Print(answer));
            return;
        }
        try {
            for (const Json& product : *list)
                productsInfo[MyJsonUtils::readString(product, "productId")] = MyJsonUtils::readString(product, "price");
            currencySymbol = MyJsonUtils::readString(answer, "symbol");
        } catch (const JsonFieldError& e) {
            engine::Log::Error("GameSDKManager::GetProductList_Zappz: field \"{}\": {}", e.field(), e.what());
        }
    });
}

void GameSDKManager::ReqBuyItem_Client(Corvanel::PayType payType, const std::string& productId, JsonCallback success,
                                       PayFail failure) {
    if (!RegistEvent(SDKEventConstant::Pay, [this](const Json& json) { OnClientPayCall(json); })) {
        engine::Log::Warning("{}", Pay_Busy_Text);
        if (failure) failure(Pay_Busy_Code, Pay_Busy_Text);
        return;
    }
    ReqBuyItem_ClientCall = std::move(success);
    ReqBuyItem_ClientFailCall = std::move(failure);
    purchaseTemp = PurchaseTmp{s_userId, "", productId, "01", false};
    SDKManager::GetInstance()->Pay(payType, productId, "", 0, "01", "", static_cast<int>(curSDKChannel), "nothing");
}

void GameSDKManager::OnClientPayCall(const Json& json) {
    JsonCallback success = std::move(ReqBuyItem_ClientCall);
    PayFail failure = std::move(ReqBuyItem_ClientFailCall);
    ReqBuyItem_ClientCall = nullptr;
    ReqBuyItem_ClientFailCall = nullptr;
    const std::optional<int> result = Result(json);
    // Only a purchase that went through is one: a cancelled, refused or unfinished purchase (the
    // negative codes) and an answer without a result are failures, whatever their number.
    if (result && (*result == Pay_Success || *result == PayState::PayState_Cuccess_Default)) {
        purchaseTemp.verified = true;
        if (success) success(json);
        return;
    }
    engine::Log::Warning("GameSDKManager::OnClientPayCall: the purchase of {} failed: {}", purchaseTemp.pid, Print(json));
    if (failure) failure(result && *result < 0 ? *result : Pay_Failed_Code, "");
}

void GameSDKManager::ReqBuyItem_Server(const std::string& source, bool isFirstBuy, Json order, JsonCallback callback) {
    engine::Log::Debug("GameSDKManager::ReqBuyItem_Server from {} (first buy {})", source, isFirstBuy);
    int price = Max_Order_Price;
    try {
        price = MyJsonUtils::readInt(order, "productPrice");
    } catch (const JsonFieldError& e) {
        engine::Log::Error("GameSDKManager::ReqBuyItem_Server: field \"{}\": {}", e.field(), e.what());
    }
    if (price >= Max_Order_Price) {
        if (callback) callback(Json{{"result", PayState::PayState_Faile_CreaTeOrder}, {"errmsg", Bad_Order_Text}});
        return;
    }
    if (!RegistEvent(SDKEventConstant::PaySever, std::move(callback))) {
        engine::Log::Warning("{}", Pay_Busy_Text);
        return;
    }
    SDKManager::GetInstance()->PayServer(std::move(order));
}

void GameSDKManager::ReqBuyItem_CreateOrder(const std::string& source, bool isFirstBuy, Json order,
                                            JsonCallback callback) {
    engine::Log::Debug("GameSDKManager::ReqBuyItem_CreateOrder from {} (first buy {})", source, isFirstBuy);
    if (!order.is_object()) order = Json::object();
    order["type"] = Type(SDKEventConstant::PaySever);
    JsonCallback once = Once(std::move(callback));
    if (!RegistEvent(SDKEventConstant::PaySever, once)) {
        engine::Log::Warning("{}", Pay_Busy_Text);
        return;
    }
    const bool sent = SDKManager::GetInstance()->DoSDKAPI(order, [once](const Json& answer) {
        engine::Log::Debug("GameSDKManager::ReqBuyItem_CreateOrder result {}", answer.value("result", Json()).dump());
        once(answer);
    });
    if (!sent) {
        // Nothing was sent, so nothing will answer: the type is free again and the caller hears it.
        engine::Log::Warning("{}", Order_Not_Sent_Text);
        callDic.Take(Type(SDKEventConstant::PaySever));
        once(Json{{"result", PayState::PayState_Faile_CreaTeOrder}, {"errmsg", Order_Not_Sent_Text}});
    }
}

void GameSDKManager::ReqBuyItem(const std::string& source) {
    engine::Log::Debug("GameSDKManager::ReqBuyItem from {}: purchases go through ReqBuyItem_Client", source);
}

void GameSDKManager::ReqCheckLostOrder() {
    if (IsReqCheckLostOrder) return;
    IsReqCheckLostOrder = true;
    Json request;
    request["type"] = Type(SDKEventConstant::CheckLostOrder);
    request["playerId"] = "";
    request["cVersion"] = "";
    request["sVersion"] = "";
    SDKManager::GetInstance()->DoSDKAPI(request, nullptr);
}

void GameSDKManager::ReqRealName(const std::string& userId, const std::string& name, const std::string& idNum,
                                 JsonCallback callback) {
    if (!RegistEvent(SDKEventConstant::RealName, std::move(callback))) {
        engine::Log::Warning("GameSDKManager::ReqRealName, 实名认证中 !");
        return;
    }
    SDKManager::GetInstance()->RealName(userId, name, idNum);
}

void GameSDKManager::ReqShare(const std::string& refId, const std::string& title, const std::string& content,
                              const std::string& filePath, const std::string& downPath) {
    SDKManager::GetInstance()->Share(refId, title, content, filePath, downPath);
}

void GameSDKManager::SetRole(const std::string& playerID, const std::string& playerName, bool isNewPlayer,
                             int currentLevel) {
    Json request;
    request["type"] = Type(SDKEventConstant::Type_NotifyZone);
    request["firstLogin"] = isNewPlayer;
    if (curSDKChannel == Corvanel::SDKChannel::Android_Bili) {
        request["server_id"] = "9601";
        request["server_name"] = "bilibili区";
    } else {
        request["server_id"] = std::to_string(static_cast<int>(curSDKChannel));
    }
    request["role_id"] = playerID;
    request["role_name"] = playerName;
    request["hotel_level"] = std::to_string(currentLevel);
    SDKManager::GetInstance()->DoSDKAPI(request, [](const Json& answer) {
        engine::Log::Debug("GameSDKManager::SetRole answer {}", Print(answer));
    });
}

void GameSDKManager::TapMomentDriectlyOpen(const std::string& scene_id) {
    Json request;
    request["type"] = Type(SDKEventConstant::TapMoment_DirectlyOpen);
    request["scene_id"] = scene_id;
    SDKManager::GetInstance()->DoSDKAPI(request, [](const Json& answer) {
        engine::Log::Debug("GameSDKManager::TapMomentDriectlyOpen answer {}", Print(answer));
    });
}

void GameSDKManager::EndGame(JsonCallback callback) {
    Json request;
    request["type"] = Type(SDKEventConstant::EndGame);
    SDKManager::GetInstance()->DoSDKAPI(request, std::move(callback));
}

std::string GameSDKManager::getOrderURL(Corvanel::PayType payType, const std::string& productId,
                                        const std::string& productName, double price, const std::string& playerId,
                                        const std::string& playerName, const std::string& accountId,
                                        const std::string& cVersion, const std::string& sVersion,
                                        const std::string& sIP) const {
    // Every value escaped: a name holding "&" or "=" must not add or change a field of the order.
    auto e = [](const std::string& v) { return engine::Http::FormEscape(v); };
    const long long hundredths = std::llround(price * 100.0);
    return fmt::format(
        "{}?playerId={}&playerName={}&accountId={}&channel={}&payType={}&productId={}&productName={}&productPrice={}"
        "&currencyCode=CNY&cVersion={}&sVersion={}&sIP={}",
        ChannelConfig::Url_Game_Pay_Order(), e(playerId), e(playerName), e(accountId), static_cast<int>(curSDKChannel),
        static_cast<int>(payType), e(productId), e(productName), hundredths, e(cVersion), e(sVersion), e(sIP));
}

std::string GameSDKManager::GetChannelName() const {
    switch (curSDKChannel) {
        case Corvanel::SDKChannel::Default: return "官方 ";
        case Corvanel::SDKChannel::Android_Taptap: return "TapTap ";
        case Corvanel::SDKChannel::Android_Google: return "谷歌 ";
        case Corvanel::SDKChannel::IOS: return "苹果 ";
        default: return {};
    }
}

bool GameSDKManager::HasSession() const {
    if (!loginJsonMessage.is_object()) return false;
    auto it = loginJsonMessage.find("session");
    return it != loginJsonMessage.end() && it->is_string() && !it->get<std::string>().empty();
}

void GameSDKManager::SetSession(const std::string& session) {
    if (!loginJsonMessage.is_object()) {
        engine::Log::Warning("G_SDK_M::SetSession: loginJsonMessage none");
        return;
    }
    loginJsonMessage["session"] = session;
}

std::string GameSDKManager::getUserName() const {
    if (!loginJsonMessage.is_object()) return {};
    auto it = loginJsonMessage.find("userName");
    return it != loginJsonMessage.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void GameSDKManager::SetPhone() {
    loginMethod = 1;
    curLoginType = Corvanel::LoginType::Default;
}

void GameSDKManager::Quit() {
    if (engine::Application* app = engine::Application::CurrentOrNull()) app->Quit();
}

void GameSDKManager::OnPayCallFromServer(const Json& message) { CheckRegistEvent(Type(SDKEventConstant::PaySever), message); }

}  // namespace bistro
