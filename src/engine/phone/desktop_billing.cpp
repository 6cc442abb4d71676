/*
 * Plays the store's side of buying. Price queries, purchases, ownership queries and consumes first
 * need an answer object and an open connection, both set by InitSDK, and then queue their result
 * through Answer rather than returning it. They share the set of owned ids: AddOwned fills it,
 * consuming or resetting empties it, and an id still in it cannot be bought. Ids are compared in
 * lower case throughout, while purchase and ownership answers repeat the caller's spelling.
 */
#include "engine/phone/desktop_billing.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

std::string Lower(std::string s) {
    // The inner cast matters where char is signed: a byte above 127 would reach tolower as a
    // negative number, for which its behaviour is undefined.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Empty pieces are kept: "a&&b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers have to skip them.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// "4.99" -> 4990000 without going through floating point; false for anything else.
bool DecimalToMicros(const std::string& text, int64_t& out) {
    std::size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    // Twelve whole digits times 1000000 stay below 10^18, which fits int64_t, so the sum below
    // cannot overflow. More than six fraction digits would be finer than a millionth and are
    // refused, not rounded.
    if (whole.empty() || whole.size() > 12 || frac.size() > 6) return false;
    // "5" is a price, "5." is not.
    if (dot != std::string::npos && frac.empty()) return false;
    auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Digits alone are let through, so a sign, a space or an exponent is refused here and stoll
    // never meets text it would throw on.
    if (!digits(whole) || !digits(frac)) return false;
    // Padding on the right gives the digits their place value: "0.5" has the fraction 500000 and
    // "0.99" has 990000. A missing fraction becomes "000000", which also keeps stoll from throwing
    // on an empty text.
    frac.resize(6, '0');
    out = std::stoll(whole) * 1000000 + std::stoll(frac);
    return true;
}

}  // namespace

// Each method returns an empty value, so the caller learns at once only that the method exists;
// what came of the call arrives later as an answer.
DesktopBilling::DesktopBilling(JavaBridge& bridge) : bridge_(bridge) {
    auto text = [](const JavaValue& v) { return JavaText(v); };
    Define("InitSDK", [this, text](const JavaValue& a) { InitSdk(text(a)); return JavaValue{}; });
    Define("QueryProductPrice", [this, text](const JavaValue& a) { QueryProductPrice(text(a)); return JavaValue{}; });
    Define("SearchAndPurchaseById", [this, text](const JavaValue& a) { Purchase(text(a)); return JavaValue{}; });
    Define("QueryPurchases", [this, text](const JavaValue& a) { QueryPurchases(text(a)); return JavaValue{}; });
    Define("ConsumeGood", [this, text](const JavaValue& a) { Consume(text(a)); return JavaValue{}; });
    Define("ResetBillingState", [this, text](const JavaValue& a) { ResetBillingState(text(a)); return JavaValue{}; });
}

// The class and its one running activity are the same stand-in.
JavaClass* DesktopBilling::StaticField(const std::string& field) { return field == kInstanceField ? this : nullptr; }

// Once this or ClearProducts has run, the setting "billing.products" is no longer read for the
// life of this object. An empty currency is filled in from the settings when prices are looked up.
void DesktopBilling::SetProduct(const std::string& productId, int64_t priceMicros, const std::string& currency) {
    tableSet_ = true;
    table_[Lower(productId)] = {priceMicros, currency};
}

// Leaves an empty table in force instead of going back to the setting: price queries then fail
// with kItemUnavailable, while Purchase takes an empty table as no restriction.
void DesktopBilling::ClearProducts() {
    tableSet_ = true;
    table_.clear();
}

void DesktopBilling::ScriptOutcomes(std::vector<PurchaseOutcome> outcomes) {
    for (auto o : outcomes) scripted_.push_back(o);
}

void DesktopBilling::AddOwned(const std::string& productId) { owned_.insert(Lower(productId)); }
bool DesktopBilling::IsOwned(const std::string& productId) const { return owned_.count(Lower(productId)) > 0; }

void DesktopBilling::RaiseError(const std::string& text) {
    if (Ready("onErrorCallback")) Answer("onErrorCallback", text);
}

void DesktopBilling::EndConnection() {
    // Checked before the state changes, so without an answer object the connection stays as it
    // was. After a successful end, calls that need the connection answer onErrorCallback until
    // InitSDK runs again.
    if (!Ready("onEnd")) return;
    connected_ = false;
    Answer("onEnd");
}

// Letter case is ignored but spaces are not trimmed. On false, out is left untouched, so callers
// must not read it then.
bool DesktopBilling::ParseOutcome(const std::string& text, PurchaseOutcome& out) {
    const std::string t = Lower(text);
    if (t == "approve") out = PurchaseOutcome::Approve;
    else if (t == "decline") out = PurchaseOutcome::Decline;
    else if (t == "cancel") out = PurchaseOutcome::Cancel;
    else if (t == "offline") out = PurchaseOutcome::Offline;
    else return false;
    return true;
}

bool DesktopBilling::Ready(const char* method) const {
    if (answerObject_.empty()) {
        Log::Debug("billing {}: InitSDK has not named an answer object; nothing to answer", method);
        return false;
    }
    return true;
}

bool DesktopBilling::Offline() const {
    Application& app = bridge_.app();
    if (!app.device().IsOnline()) return true;
    PurchaseOutcome o;
    // The order of the two tests matters: o has no value unless ParseOutcome returns true.
    // Scripted outcomes are not looked at here, so asking whether the store is offline uses none
    // of them up.
    return ParseOutcome(app.settings().GetString("billing.outcome", "approve"), o) && o == PurchaseOutcome::Offline;
}

// Takes one scripted outcome off the front per call, so call it once for each purchase.
PurchaseOutcome DesktopBilling::NextOutcome() {
    if (!scripted_.empty()) {
        PurchaseOutcome o = scripted_.front();
        scripted_.pop_front();
        return o;
    }
    std::string text = bridge_.app().settings().GetString("billing.outcome", "approve");
    PurchaseOutcome o;
    if (ParseOutcome(text, o)) return o;
    // A mistyped setting must never hand out goods.
    Log::Warning("setting billing.outcome = \"{}\" is not approve, decline, cancel or offline; declining", text);
    return PurchaseOutcome::Decline;
}

// Built afresh on each call, so a changed setting counts from the next query or purchase on.
std::map<std::string, DesktopBilling::Product> DesktopBilling::Products() const {
    Application& app = bridge_.app();
    std::string currency = app.settings().GetString("billing.currency", "USD");
    std::map<std::string, Product> out;
    if (tableSet_) {
        for (const auto& [id, p] : table_) out[id] = {p.micros, p.currency.empty() ? currency : p.currency};
        return out;
    }
    std::string text = app.settings().GetString("billing.products", "");
    if (text.empty()) return out;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // An override from the environment arrives as a JSON text inside a string.
    if (j.is_string()) j = nlohmann::json::parse(j.get<std::string>(), nullptr, false);
    if (!j.is_object()) {
        Log::Warning("setting billing.products in {} is not a JSON object of product prices", app.settings().path());
        return out;
    }
    for (const auto& [id, v] : j.items()) {
        int64_t micros = 0;
        // An integer is already in millionths while a text is in whole currency units: 4 means
        // 0.000004 and "4" means 4.00. An unquoted 4.99 is neither, so it is skipped with a
        // warning and the other products still load.
        if (v.is_number_integer() && v.get<int64_t>() >= 0) micros = v.get<int64_t>();
        else if (!(v.is_string() && DecimalToMicros(v.get<std::string>(), micros))) {
            Log::Warning("setting billing.products, product {}: the price {} is neither millionths nor a decimal text",
                         id, v.dump());
            continue;
        }
        out[Lower(id)] = {micros, currency};
    }
    return out;
}

void DesktopBilling::Answer(const std::string& method, MethodArg arg) {
    // Read for every answer, so a change affects later answers and not those already queued. The
    // answer waits for the next frame even when the delay is 0.
    float seconds = SettingSeconds(bridge_.app(), "billing.answerSeconds", 0);
    bridge_.SendLater(answerObject_, method, std::move(arg), {1, seconds});
}

void DesktopBilling::InitSdk(const std::string& objectName) {
    // An empty name changes nothing: an earlier answer object and its connection stay in use.
    if (objectName.empty()) {
        Log::Warning("billing InitSDK without an answer object name");
        return;
    }
    answerObject_ = objectName;
    connected_ = true;
}

void DesktopBilling::QueryProductPrice(const std::string& list) {
    if (!Ready("QueryProductPrice")) return;
    if (!connected_) return Answer("onErrorCallback", std::string("billing service is not connected"));
    // Tested before the product table is read, so while offline even an unknown product fails with
    // kServiceUnavailable.
    if (Offline()) return Answer("queryProductPriceFailCallback", std::to_string(kServiceUnavailable));
    const auto products = Products();
    std::string answer;
    for (const std::string& raw : Split(list, '&')) {
        const std::string id = Lower(raw);
        auto it = products.find(id);
        if (id.empty() || it == products.end()) continue;  // the store leaves unknown products out
        if (!answer.empty()) answer += '&';
        // For "Gem&nope&gold", with gem at 990000 and gold at 4990000 in USD, the answer is
        // "gem#USD#990000&gold#USD#4990000": request order, lower-case ids, and no trace of the
        // unknown one.
        answer += id + "#" + it->second.currency + "#" + std::to_string(it->second.micros);
    }
    // An empty success would read as a product with no name; the store reports the failure instead.
    if (answer.empty()) return Answer("queryProductPriceFailCallback", std::to_string(kItemUnavailable));
    Answer("queryProductPriceSuccessCallback", answer);
}

void DesktopBilling::Purchase(const std::string& productId) {
    if (!Ready("SearchAndPurchaseById")) return;
    if (!connected_) return Answer("onErrorCallback", std::string("billing service is not connected"));
    if (productId.empty()) return Answer("onErrorCallback", std::string("SearchAndPurchaseById: no product id"));
    // Taken only after the checks above, so a call turned away there uses up no scripted outcome.
    PurchaseOutcome outcome = NextOutcome();
    // Being offline overrides the script but still uses up an entry: with Approve and Cancel
    // scripted, a purchase made while the device is offline fails with code 2, and the next one,
    // made online, is cancelled.
    if (Offline()) outcome = PurchaseOutcome::Offline;
    auto fail = [&](int code) { Answer("payFailCallBack", productId + ":" + std::to_string(code)); };
    switch (outcome) {
        case PurchaseOutcome::Offline: return fail(kServiceUnavailable);
        case PurchaseOutcome::Cancel: return fail(kUserCanceled);
        case PurchaseOutcome::Decline: return fail(kError);
        case PurchaseOutcome::Approve: break;
    }
    const auto products = Products();
    // An empty product list means that no catalogue was given, and any id can be bought. Once one
    // product is listed, ids outside the list fail.
    if (!products.empty() && !products.count(Lower(productId))) return fail(kItemUnavailable);
    if (IsOwned(productId)) return fail(kItemAlreadyOwned);
    // Recorded in the caller's spelling and not added to the owned set, so the same product can be
    // bought again straight away.
    approved_.push_back(productId);
    // The activity consumes each purchase itself, silently: a consume answer would clear the bridge's
    // next pending purchase.
    Answer("paySuccessCallBack", productId);
}

void DesktopBilling::QueryPurchases(const std::string& productId) {
    if (!Ready("QueryPurchases")) return;
    if (!connected_) return Answer("onErrorCallback", std::string("billing service is not connected"));
    if (Offline()) return Answer("queryFailCallBack", productId + ":" + std::to_string(kServiceUnavailable));
    // Success carries the bare id, while failure adds a code after a colon, such as "gem:8" for a
    // product that is not owned.
    if (IsOwned(productId)) return Answer("querySuccessCallBack", productId);
    Answer("queryFailCallBack", productId + ":" + std::to_string(kItemNotOwned));
}

void DesktopBilling::Consume(const std::string& productId) {
    if (!Ready("ConsumeGood")) return;
    if (!connected_) return Answer("onErrorCallback", std::string("billing service is not connected"));
    // Neither consume answer names the product. When offline, the product stays owned, so the
    // consume can be tried again later.
    if (Offline() || !IsOwned(productId)) return Answer("consumeFailCallback");
    owned_.erase(Lower(productId));
    Answer("consumeSuccessCallback");
}

// Drops ownership without an answer, and works before InitSDK and without a connection.
void DesktopBilling::ResetBillingState(const std::string& productId) { owned_.erase(Lower(productId)); }

}  // namespace engine
