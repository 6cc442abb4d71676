// The billing bridge: the scene object the billing activity answers to by name. It keeps the one
// pending purchase and its callback, and the store's prices and currency (class-wide, they survive
// scene changes), and the object itself is kept across scene changes so that a late answer still
// finds its purchase. Every purchase is answered exactly once: 0 for a paid product, a nonzero code
// for a failure, for an answer that names another product, for a purchase made while another waits
// and for one whose answer can no longer arrive (the store's service ended or reported an error, the
// activity could not be called, the bridge object destroyed).
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "platform/sdk_manager/sdk_hooks.h"

namespace bistro {

class AndroidSDKMgr : public engine::Component {
public:
    // The name of every bridge object, handed to the activity by InitSdk.
    static constexpr const char* Object_Name = "AndroidSDKMgr";
    // Codes of failures the bridge decides itself (the store's own codes are positive).
    static constexpr int Code_Unknown_Failure = 6;       // a failure answer without a usable code
    static constexpr int Code_Other_Product = -201;      // the store answered for another product
    static constexpr int Code_Lost = -203;               // the answer can no longer arrive
    static constexpr int Code_Call_Failed = -204;        // the activity could not be called
    static constexpr int Code_Store_Error = -205;        // the store reported an error instead
    static constexpr int Code_Busy = -206;               // another purchase still waits

    using Callback = std::function<void(const std::string& productId, int code)>;

    // The bridge component of the current scene; made (object Object_Name) when there is none.
    // Null without a running application.
    static AndroidSDKMgr* Instance();
    // The bridge of the current scene, or null (makes none).
    static AndroidSDKMgr* Find();

    // Store prices by lower-cased product id (decimal texts), and the currency code of the last
    // price answer with a nonzero price.
    static std::map<std::string, std::string> productsInfo;
    static std::string currencyCode;

    Callback zappzCallback;
    std::string sPid;
    std::string currPid;

    // The billing hooks of the SDK facade, wired to the bridge of the running application.
    static SDKHooks::Billing BillingHooks();
    // Forgets the store's prices and currency (a new store session; tests).
    static void ClearPrices();

    // Names the bridge object to the activity; false when the activity could not be called.
    static bool InitSdk();
    static void QueryProductInfo(const std::string& list);
    // Makes productId the pending purchase and starts the store's purchase flow. While another
    // purchase waits the new one is answered Code_Busy at once and the waiting one is kept (the
    // store runs one purchase flow at a time). A failed call is answered Code_Call_Failed.
    void Pay(const std::string& productId, Callback callback);
    void Query(const std::string& productId);
    void ResetPurchase(const std::string& productId);
    bool IsPending() const { return static_cast<bool>(zappzCallback); }

    // ---- Answers of the activity, also called by name ----
    void paySuccessCallBack(const std::string& productId);
    void payFailCallBack(const std::string& text);  // product id ":" code
    void queryProductPriceSuccessCallback(const std::string& text);
    void queryProductPriceFailCallback(const std::string& text);
    void querySuccessCallBack(const std::string& productId);
    void queryFailCallBack(const std::string& text);
    void consumeSuccessCallback();
    void consumeFailCallback();
    void onErrorCallback(const std::string& text);
    void onEnd();

    // "id:code" split into the id and a nonzero code (a missing, non-integer or 0 code gives
    // Code_Unknown_Failure).
    static void ParseFailure(const std::string& text, std::string& productId, int& code);
    // A price in millionths as a decimal text: 6990000 -> "6.99", 0 -> "0", 990000 -> "0.99".
    static std::string MicrosToText(long long micros);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Answers the pending purchase once and clears it.
    void Answer(int code);
    // A purchase answer of the store: for the waiting purchase it is answered with code; a late
    // answer to a purchase already answered without the store is dropped; any other product fails
    // the waiting purchase with Code_Other_Product.
    void AnswerPurchase(const char* method, const std::string& productId, int code);

    bool connected_ = false;  // InitSdk reached the activity and no end of service came since
    std::set<std::string> givenUp_;  // purchases answered without the store's own answer
};

}  // namespace bistro
