/*
 * Turns each billing request into one call on the activity object held in a static Java field. The
 * named wrappers log their argument and pass a fixed method name to Call, and both forms of Call
 * end in Invoke, which needs a running application for its Java bridge. The returned bool says
 * only whether the activity could be called; it tells nothing about the purchase or query itself.
 */
#include "platform/billing/google_billing.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/phone/java_bridge.h"

namespace bistro {

namespace {

bool Invoke(const std::string& method, const engine::JavaValue& arg) {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) {
        engine::Log::Error("GoogleBilling::Call {}: no running application", method);
        return false;
    }
    const bool ok = app->bridge().CallOnStaticField(GoogleBilling::Activity_Class, GoogleBilling::Activity_Field, method, arg);
    if (!ok) engine::Log::Error("GoogleBilling::Call {}: the billing activity could not be called", method);
    return ok;
}

}  // namespace

bool GoogleBilling::Call(const std::string& method, const std::string& text) { return Invoke(method, text); }

// The form without text still passes one argument, a default-made JavaValue, so both forms share
// the same checks and error lines in Invoke.
bool GoogleBilling::Call(const std::string& method) { return Invoke(method, engine::JavaValue{}); }

bool GoogleBilling::InitSDK(const std::string& objectName) {
    engine::Log::Debug("GoogleBilling::InitSDK {}", objectName);
    return Call(INIT_METHOD, objectName);
}

bool GoogleBilling::QueryInfoByList(const std::string& productIds) {
    engine::Log::Debug("GoogleBilling::QueryInfoByList {}", productIds);
    return Call(PRICE_INFO_METHOD, productIds);
}

bool GoogleBilling::Query(const std::string& productId) {
    engine::Log::Debug("GoogleBilling::Query {}", productId);
    return Call(QUERY_METHOD, productId);
}

bool GoogleBilling::Buy(const std::string& productId) {
    engine::Log::Debug("GoogleBilling::Buy {}", productId);
    return Call(BUY_METHOD, productId);
}

bool GoogleBilling::ResetBillingState(const std::string& productId) {
    engine::Log::Debug("GoogleBilling::ResetBillingState {}", productId);
    return Call(CONSUME_METHOD, productId);
}

}  // namespace bistro
