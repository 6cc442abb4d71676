// The store's billing activity on a desktop: the Java class the game's billing bridge calls, with
// the running activity in its static field "Instance". Prices come from the settings (or a table set
// by tests); purchases are approved, declined, cancelled or fail offline by the setting
// "billing.outcome" or by outcomes scripted per call. Every answer is a by-name message to the object
// named at "InitSDK", on a later frame.
//
// Settings: "billing.outcome" (approve | decline | cancel | offline; default approve),
// "billing.currency" (default "USD"), "billing.products" (a JSON object: lower-case product id ->
// price in millionths of the currency unit, or a decimal text such as "0.99"),
// "billing.answerSeconds" (how long the store takes to answer; default 0: the next frame).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/phone/java_bridge.h"

namespace engine {

enum class PurchaseOutcome { Approve, Decline, Cancel, Offline };

class DesktopBilling : public JavaClass {
public:
    static constexpr const char* kClassName = "com.corvanel.tolvek.google.MainActivity";
    static constexpr const char* kInstanceField = "Instance";

    // Store answer codes, as the phone's billing library numbers them; 0 is never a failure.
    static constexpr int kUserCanceled = 1;
    static constexpr int kServiceUnavailable = 2;  // no network
    static constexpr int kItemUnavailable = 4;
    static constexpr int kError = 6;               // the payment was declined
    static constexpr int kItemAlreadyOwned = 7;
    static constexpr int kItemNotOwned = 8;

    explicit DesktopBilling(JavaBridge& bridge);

    JavaClass* StaticField(const std::string& field) override;

    // The price table; set by tests, or read from "billing.products" while no test has set one.
    void SetProduct(const std::string& productId, int64_t priceMicros, const std::string& currency = {});
    void ClearProducts();
    // The outcomes of the next purchases, one per call, before the setting applies again.
    void ScriptOutcomes(std::vector<PurchaseOutcome> outcomes);
    void ScriptOutcome(PurchaseOutcome outcome) { scripted_.push_back(outcome); }
    // A purchase the store still holds unconsumed (as after a crash between paying and consuming).
    void AddOwned(const std::string& productId);
    bool IsOwned(const std::string& productId) const;
    // The store's service ends or reports an error on its own.
    void RaiseError(const std::string& text);
    void EndConnection();

    // The object answers go to ("" before InitSDK).
    const std::string& answerObject() const { return answerObject_; }
    // Product ids of approved purchases, in order.
    const std::vector<std::string>& approvedPurchases() const { return approved_; }

    static bool ParseOutcome(const std::string& text, PurchaseOutcome& out);

private:
    struct Product {
        int64_t micros = 0;
        std::string currency;
    };
    void InitSdk(const std::string& objectName);
    void QueryProductPrice(const std::string& list);
    void Purchase(const std::string& productId);
    void QueryPurchases(const std::string& productId);
    void Consume(const std::string& productId);
    void ResetBillingState(const std::string& productId);

    // False (with a debug line) when nobody can be answered yet.
    bool Ready(const char* method) const;
    bool Offline() const;
    PurchaseOutcome NextOutcome();
    std::map<std::string, Product> Products() const;
    void Answer(const std::string& method, MethodArg arg = {});

    JavaBridge& bridge_;
    std::string answerObject_;
    bool connected_ = false;
    bool tableSet_ = false;
    std::map<std::string, Product> table_;  // lower-case ids
    std::deque<PurchaseOutcome> scripted_;
    std::set<std::string> owned_;
    std::vector<std::string> approved_;
};

}  // namespace engine
