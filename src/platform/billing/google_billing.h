// The calls into the phone application's billing activity (the Java class
// "com.corvanel.tolvek.google.MainActivity", its running activity in the static field "Instance"):
// one text argument each; the activity answers later by name on the bridge object.
#pragma once

#include <string>

namespace bistro {

class GoogleBilling {
public:
    static constexpr const char* Activity_Class = "com.corvanel.tolvek.google.MainActivity";
    static constexpr const char* Activity_Field = "Instance";
    static constexpr const char* INIT_METHOD = "InitSDK";
    static constexpr const char* PRICE_INFO_METHOD = "QueryProductPrice";
    static constexpr const char* BUY_METHOD = "SearchAndPurchaseById";
    static constexpr const char* QUERY_METHOD = "QueryPurchases";
    static constexpr const char* CONSUME_METHOD = "ConsumeGood";

    // The named method of the running activity with one text; false (logged) when there is no
    // application, no activity or no such method.
    static bool Call(const std::string& method, const std::string& text);
    static bool Call(const std::string& method);

    // objectName: the object that receives the answers.
    static bool InitSDK(const std::string& objectName);
    // Lower-cased product ids joined by "&".
    static bool QueryInfoByList(const std::string& productIds);
    static bool Query(const std::string& productId);
    static bool Buy(const std::string& productId);
    static bool ResetBillingState(const std::string& productId);
};

}  // namespace bistro
