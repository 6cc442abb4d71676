// The game's client of the SDK library: one waiting callback per request type, the library's events
// heard and handed to them, the login answer kept, and the login, product-list, purchase, identity,
// share and role requests. Nothing in the running game uses it (the SDK facade serves every
// platform need); the debug build's SDK test panel reaches it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/bus/event_bus.h"
#include "engine/core/object.h"
#include "framework/base/base_singleton.h"
#include "framework/utils/json.h"
#include "platform/sdk_client/game_sdk_constant.h"
#include "platform/sdk_library/sdk_event_constant.h"
#include "platform/sdk_library/waiting_callbacks.h"

namespace bistro {

namespace Corvanel {
class SDKManager;
}  // namespace Corvanel

class GameSDKManager : public BaseSingleton<GameSDKManager> {
public:
    using JsonCallback = std::function<void(const Json& message)>;
    using LoginCallback = std::function<void(LoginT state)>;
    using PayFail = std::function<void(int code, const std::string& message)>;

    static constexpr const char* Pay_Busy_Text = "支付中 请勿重复点击";
    static constexpr const char* Bad_Order_Text = "错误的订单数据";
    static constexpr const char* Order_Not_Sent_Text = "调起支付失败";
    // An order at or above this price (in hundredths) is no order the pay server takes.
    static constexpr int Max_Order_Price = 999999;
    // The library's answer to a purchase that went through; every other code is a failure.
    static constexpr int Pay_Success = 1;
    static constexpr int Pay_Busy_Code = 1;
    static constexpr int Pay_Failed_Code = -1;
    // The product ids of the store, in the order their prices are asked for.
    static const std::vector<std::string> Zappz_Products;

    // ---- Class-wide ----
    static Corvanel::SDKChannel curSDKChannel;
    static bool isInit;
    static bool isLoad;
    static std::string currencySymbol;
    static std::string s_userId;
    static std::string s_displayName;
    // A new run (tests): the class-wide values back to their first values.
    static void ResetClassWide();

    // The text without the characters outside the basic multilingual plane (emoji and other
    // four-byte UTF-8 characters); every other character, and any byte that is no UTF-8, is kept.
    static std::string FilterEmoji(const std::string& text);

    ~GameSDKManager();

    Corvanel::LoginType curLoginType = Corvanel::LoginType::Default;
    int loginMethod = 0;
    Json loginJsonMessage;  // the last login answer; null before one
    Corvanel::WaitingCallbacks callDic{"GameSDKManager"};
    int eventId = -1;
    LoginCallback clientLoginCall;
    std::map<std::string, std::string> productsInfo;
    PurchaseTmp purchaseTemp;
    JsonCallback ReqBuyItem_ClientCall;
    PayFail ReqBuyItem_ClientFailCall;
    bool IsReqCheckLostOrder = false;
    double lastLoginRequestTime = 0;
    double lastLoginAnswerTime = 0;

    // Listens to the library's events, then (once per run) initialises the library with the iOS
    // configuration.
    void InitData();
    void OnInit(const Json& json);
    // False when a callback already waits under the type.
    bool RegistEvent(SDKEventConstant type, JsonCallback callback);
    void CheckRegistEvent(int type, const Json& message);
    void ReceveMsg(int key, const Json& message);
    void installEvent();
    void unInstallEvent();

    void LoginSDK(Corvanel::LoginType type);
    void OnLogin(const Json& json);
    void LoginOut(JsonCallback callback);
    void GetProductList(const std::vector<std::string>& productIds, JsonCallback callback);
    void GetProductList_Zappz();
    // Buys a product through the library: success with the answer, failure with a code and a text
    // (1 and Pay_Busy_Text while another purchase waits, -1 when the library says it failed).
    void ReqBuyItem_Client(Corvanel::PayType payType, const std::string& productId, JsonCallback success,
                           PayFail failure);
    void OnClientPayCall(const Json& json);
    void ReqBuyItem_Server(const std::string& source, bool isFirstBuy, Json order, JsonCallback callback);
    // The callback runs once per answer, although both the client and the library hear it.
    void ReqBuyItem_CreateOrder(const std::string& source, bool isFirstBuy, Json order, JsonCallback callback);
    void ReqBuyItem(const std::string& source);
    void ReqCheckLostOrder();
    void ReqRealName(const std::string& userId, const std::string& name, const std::string& idNum,
                     JsonCallback callback);
    void ReqShare(const std::string& refId, const std::string& title, const std::string& content,
                  const std::string& filePath, const std::string& downPath);
    void SetRole(const std::string& playerID, const std::string& playerName, bool isNewPlayer, int currentLevel);
    void TapMomentDriectlyOpen(const std::string& scene_id);
    void EndGame(JsonCallback callback);
    // The pay server's order address with the order's fields, each form-escaped. The price is in
    // yuan and goes as hundredths.
    std::string getOrderURL(Corvanel::PayType payType, const std::string& productId, const std::string& productName,
                            double price, const std::string& playerId, const std::string& playerName,
                            const std::string& accountId, const std::string& cVersion, const std::string& sVersion,
                            const std::string& sIP) const;
    std::string GetChannelName() const;

    // ---- The login in hand ----
    const Json& getSDKLoginMessage() const { return loginJsonMessage; }
    bool HasSession() const;
    void SetSession(const std::string& session);
    std::string getUserName() const;
    void setLoginType(Corvanel::LoginType type) { curLoginType = type; }
    Corvanel::LoginType getLoginType() const { return curLoginType; }
    int getLoginMethod() const { return loginMethod; }
    void setLoginMethod(int method) { loginMethod = method; }
    void SetPhone();
    bool IsVistor() const { return curLoginType == Corvanel::LoginType::Vistor; }
    Corvanel::SDKChannel getCurSDKChannel() const { return curSDKChannel; }
    bool IsSDKChannel(Corvanel::SDKChannel channel) const { return curSDKChannel == channel; }

    // ---- Left empty in this build ----
    void OnClear() {}
    void SaveLoginMessage() {}
    void PostRewardsByServer() {}
    void PayVerify() {}
    void setUserId(const std::string&) {}
    void GoAppStorePage() {}
    void GoUpdatePage() {}
    std::string GetDownloadUrl() const { return {}; }
    void Quit();
    void OnPayCallFromServer(const Json& message);

private:
    friend class BaseSingleton<GameSDKManager>;
    GameSDKManager() = default;

    void onAudio(const Json& message);
    void ONSDKEvent(const Json& message);

    // The library the events were registered on, so that a newer library is never touched.
    engine::Ref<Corvanel::SDKManager> listenedTo_;
    std::vector<engine::BusToken> tokens_;
};

}  // namespace bistro
