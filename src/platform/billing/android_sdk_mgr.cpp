/*
 * Links the game's purchase calls to the store's answers, which arrive later as text through the
 * published callbacks. Pay keeps one waiting callback with its product id; the pay and query
 * answers pass through AnswerPurchase, which matches them by lower-case id, and Answer then hands
 * the result to the caller. Code 0 means paid, and any other code is a failure. Purchases answered
 * without the store's word are remembered in givenUp_, so that a late answer is not taken for
 * another purchase's. Prices go into static tables, apart from the purchase state.
 */
#include "platform/billing/android_sdk_mgr.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "platform/billing/google_billing.h"

namespace bistro {

// Static, so prices outlive the object that received them, until ClearPrices. The keys are
// lower-case product ids, and a lookup must use the same form.
std::map<std::string, std::string> AndroidSDKMgr::productsInfo;
std::string AndroidSDKMgr::currencyCode;

namespace {

engine::Ref<AndroidSDKMgr> live;

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        // Empty pieces are kept: "a&&b" gives "a", "" and "b", and an empty text gives one empty
        // piece, so the result has at least one element.
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// A whole-text integer of T's range; store prices come in 64-bit millionths, so 2 500 yen is
// 2 500 000 000, past what 32 bits hold.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    T value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text, so "12x" and "" fail, and so does a value beyond T's range.
    // On failure out keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

}  // namespace

AndroidSDKMgr* AndroidSDKMgr::Find() { return live.get(); }

AndroidSDKMgr* AndroidSDKMgr::Instance() {
    if (AndroidSDKMgr* found = Find()) return found;
    // Without a running application no object is made; callers must handle the null.
    if (!engine::Application::CurrentOrNull()) {
        engine::Log::Error("AndroidSDKMgr::Instance: no running application");
        return nullptr;
    }
    engine::SceneObject* obj = engine::SceneObject::Create(Object_Name);
    // Kept across scene changes: an answer arriving after a scene change still finds its purchase.
    engine::DontDestroyOnLoad(obj);
    live = obj->AddComponent<AndroidSDKMgr>();
    return live.get();
}

void AndroidSDKMgr::Awake() {
    if (!live.get()) live = this;
    // The handlers are published under fixed text names, which must stay the same as the ones the
    // caller uses. The pay, price, query and error handlers take one text; the consume handlers
    // and onEnd take none.
    Publish("paySuccessCallBack", std::function<void(const std::string&)>([this](const std::string& s) { paySuccessCallBack(s); }));
    Publish("payFailCallBack", std::function<void(const std::string&)>([this](const std::string& s) { payFailCallBack(s); }));
    Publish("queryProductPriceSuccessCallback",
            std::function<void(const std::string&)>([this](const std::string& s) { queryProductPriceSuccessCallback(s); }));
    Publish("queryProductPriceFailCallback",
            std::function<void(const std::string&)>([this](const std::string& s) { queryProductPriceFailCallback(s); }));
    Publish("querySuccessCallBack", std::function<void(const std::string&)>([this](const std::string& s) { querySuccessCallBack(s); }));
    Publish("queryFailCallBack", std::function<void(const std::string&)>([this](const std::string& s) { queryFailCallBack(s); }));
    Publish("consumeSuccessCallback", std::function<void()>([this] { consumeSuccessCallback(); }));
    Publish("consumeFailCallback", std::function<void()>([this] { consumeFailCallback(); }));
    Publish("onErrorCallback", std::function<void(const std::string&)>([this](const std::string& s) { onErrorCallback(s); }));
    Publish("onEnd", std::function<void()>([this] { onEnd(); }));
}

void AndroidSDKMgr::OnDestroy() {
    // The store can no longer answer this object: the caller must not wait for ever.
    if (IsPending()) {
        engine::Log::Warning("AndroidSDKMgr: destroyed while {} waits for the store; answered as lost", sPid);
        Answer(Code_Lost);
    }
    // Only the registered object clears the reference; another one being destroyed leaves it
    // alone.
    if (live.get() == this) live = nullptr;
}

void AndroidSDKMgr::ClearPrices() {
    productsInfo.clear();
    currencyCode.clear();
}

bool AndroidSDKMgr::InitSdk() {
    AndroidSDKMgr* bridge = Instance();
    if (!bridge) return false;
    // The result is kept so that Pay and QueryProductInfo can connect again when it is false;
    // onEnd sets it back to false.
    bridge->connected_ = GoogleBilling::InitSDK(bridge->sceneObject()->name());
    return bridge->connected_;
}

void AndroidSDKMgr::QueryProductInfo(const std::string& list) {
    AndroidSDKMgr* bridge = Instance();
    if (bridge && !bridge->connected_) InitSdk();
    // The ids are sent in lower case, the form in which the answers are stored in productsInfo.
    GoogleBilling::QueryInfoByList(Lower(list));
}

void AndroidSDKMgr::Pay(const std::string& productId, Callback callback) {
    if (IsPending()) {
        // The store runs one purchase flow at a time; replacing the waiting purchase would leave it
        // unanswered (or paid and never delivered), so the new one is refused instead.
        engine::Log::Warning("AndroidSDKMgr::Pay {}: {} still waits for the store; refused", productId, sPid);
        if (callback) callback(productId, Code_Busy);
        return;
    }
    if (!connected_) InitSdk();
    // The callback and both ids are stored before Buy, so they are in place even if an answer
    // comes during the call. For "Gem_Pack", sPid keeps that spelling for the caller and currPid
    // becomes "gem_pack" for matching.
    zappzCallback = std::move(callback);
    sPid = productId;
    currPid = Lower(productId);
    if (!zappzCallback) engine::Log::Debug("AndroidSDKMgr::Pay {}: no callback", productId);
    // A purchase that could not be started is answered at once. Code_Call_Failed does not enter
    // givenUp_, since no later answer is expected for it.
    if (!GoogleBilling::Buy(currPid)) Answer(Code_Call_Failed);
}

void AndroidSDKMgr::Query(const std::string& productId) {
    // A query overwrites sPid and currPid, which a waiting purchase needs to recognise its answer,
    // so it is dropped while one waits.
    if (IsPending()) {
        engine::Log::Warning("AndroidSDKMgr::Query {}: a purchase of {} is waiting; not asked", productId, sPid);
        return;
    }
    sPid = productId;
    currPid = Lower(productId);
    GoogleBilling::Query(currPid);
}

void AndroidSDKMgr::ResetPurchase(const std::string& productId) {
    // The waiting purchase keeps the ids its answer is matched against.
    if (!IsPending()) currPid = Lower(productId);
    GoogleBilling::ResetBillingState(Lower(productId));
}

void AndroidSDKMgr::Answer(int code) {
    // The callback is taken out before it is called, so if it starts another purchase, the
    // callback stored by that Pay is not wiped here. The member is set to null explicitly because
    // a moved-from std::function has no defined content.
    Callback done = std::move(zappzCallback);
    zappzCallback = nullptr;
    // Answered without the store's word on it: the store's own answer may still come.
    if (code == Code_Lost || code == Code_Store_Error || code == Code_Other_Product) givenUp_.insert(currPid);
    if (done) done(sPid, code);
}

// Sorts an answer into one of four cases: no purchase waits, it fits the waiting one, it belongs
// to a purchase given up earlier, or it fits neither. Only the second and the last settle the
// waiting purchase.
void AndroidSDKMgr::AnswerPurchase(const char* method, const std::string& productId, int code) {
    const std::string id = Lower(productId);
    if (!IsPending()) {
        // The id is removed whatever the code. Only a payment for a purchase already reported as
        // failed is logged as an error; the rest are warnings.
        if (givenUp_.erase(id) && code == 0)
            engine::Log::Error("AndroidSDKMgr::{}: {} was paid after its purchase had been answered as failed", method, id);
        else
            engine::Log::Warning("AndroidSDKMgr::{}: {} answered while no purchase waits", method, id);
        return;
    }
    if (id == currPid) {
        // The same product may have been given up earlier and bought again; this answer settles
        // the id, so the old mark goes too.
        givenUp_.erase(id);
        Answer(code);
        return;
    }
    if (givenUp_.erase(id)) {
        // A late answer to a purchase already answered: the waiting one still gets its own.
        engine::Log::Warning("AndroidSDKMgr::{}: late answer for {} while {} waits; ignored", method, id, currPid);
        return;
    }
    engine::Log::Error("AndroidSDKMgr::{}: answer for {} while {} waits; the purchase fails", method, id, currPid);
    // The waiting purchase is failed rather than left open. Answer also marks it as given up, so
    // its own answer is still recognised if it comes later.
    Answer(Code_Other_Product);
}

void AndroidSDKMgr::paySuccessCallBack(const std::string& productId) { AnswerPurchase("paySuccessCallBack", productId, 0); }

void AndroidSDKMgr::payFailCallBack(const std::string& text) {
    std::string id;
    int code = 0;
    ParseFailure(text, id, code);
    AnswerPurchase("payFailCallBack", id, code);
}

// A query answer takes the same path as a payment, so a confirmed product that matches the waiting
// purchase settles it with 0.
void AndroidSDKMgr::querySuccessCallBack(const std::string& productId) { AnswerPurchase("querySuccessCallBack", productId, 0); }

void AndroidSDKMgr::queryFailCallBack(const std::string& text) {
    std::string id;
    int code = 0;
    ParseFailure(text, id, code);
    AnswerPurchase("queryFailCallBack", id, code);
}

void AndroidSDKMgr::ParseFailure(const std::string& text, std::string& productId, int& code) {
    // The last colon separates the code, so an id may contain colons: "a:b:7" gives "a:b" and 7.
    // Without a colon the whole text is the id.
    const std::size_t colon = text.rfind(':');
    productId = colon == std::string::npos ? text : text.substr(0, colon);
    int value = 0;
    // 0 means success to every caller: a failure without a usable code gets one.
    if (colon == std::string::npos || !ParseWhole(text.substr(colon + 1), value) || value == 0) {
        engine::Log::Warning("AndroidSDKMgr: failure answer \"{}\" has no usable code; using {}", text, Code_Unknown_Failure);
        value = Code_Unknown_Failure;
    }
    code = value;
}

// Turns millionths into a plain decimal text without trailing zeros: 4990000 gives "4.99",
// 2500000000 gives "2500" and 0 gives "0".
std::string AndroidSDKMgr::MicrosToText(long long micros) {
    const bool negative = micros < 0;
    // Negated as an unsigned value because the smallest long long has no positive counterpart and
    // negating it directly would overflow.
    const unsigned long long m = negative ? 0ULL - static_cast<unsigned long long>(micros) : static_cast<unsigned long long>(micros);
    std::string text = std::to_string(m / 1000000ULL);
    // Padded to six digits to keep leading zeros: a remainder of 50000 becomes "050000" and then
    // "05", not "5".
    std::string frac = fmt::format("{:06d}", m % 1000000ULL);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) text += "." + frac;
    return negative ? "-" + text : text;
}

// Reads entries joined by "&", each id#currency#price in millionths. "Gem_1#USD#4990000" stores
// "4.99" under "gem_1" and sets the currency to USD. A bad entry is skipped and the others still
// count.
void AndroidSDKMgr::queryProductPriceSuccessCallback(const std::string& text) {
    for (const std::string& entry : Split(text, '&')) {
        const std::vector<std::string> parts = Split(entry, '#');
        if (parts.size() < 3 || parts[0].empty()) {
            engine::Log::Warning("AndroidSDKMgr: price entry \"{}\" is not id#currency#price; skipped", entry);
            continue;
        }
        int64_t price = 0;
        if (!ParseWhole(parts[2], price) || price < 0) {
            engine::Log::Warning("AndroidSDKMgr: price entry \"{}\": price \"{}\" is not a whole number; 0", entry, parts[2]);
            price = 0;
        }
        // An entry with price 0, which includes an unreadable price, does not change the currency;
        // among the others the last one wins.
        if (price != 0) currencyCode = parts[1];
        productsInfo[Lower(parts[0])] = MicrosToText(price);
    }
    engine::Log::Debug("AndroidSDKMgr: {} products priced", productsInfo.size());
}

void AndroidSDKMgr::queryProductPriceFailCallback(const std::string& text) {
    engine::Log::Warning("AndroidSDKMgr: the store gave no prices (code {})", text);
}

void AndroidSDKMgr::consumeSuccessCallback() { engine::Log::Debug("AndroidSDKMgr: consumed"); }
void AndroidSDKMgr::consumeFailCallback() { engine::Log::Debug("AndroidSDKMgr: consume failed"); }

void AndroidSDKMgr::onErrorCallback(const std::string& text) {
    engine::Log::Warning("AndroidSDKMgr: store error: {}", text);
    // The store reports a request it could not start this way; a waiting purchase gets no other answer.
    if (IsPending()) Answer(Code_Store_Error);
}

void AndroidSDKMgr::onEnd() {
    engine::Log::Warning("AndroidSDKMgr: the store's service has ended");
    // Marks the connection as gone before the waiting purchase is answered, so a Pay started from
    // its callback connects again first.
    connected_ = false;
    if (IsPending()) Answer(Code_Lost);
}

// The hooks capture no object and look up the bridge when called, so they keep working after the
// bridge has been destroyed and made again.
SDKHooks::Billing AndroidSDKMgr::BillingHooks() {
    SDKHooks::Billing billing;
    billing.initSdk = [] { InitSdk(); };
    billing.pay = [](const std::string& productId, SDKHooks::Billing::PayCallback done) {
        // Even without a bridge the caller gets an answer, so it does not wait for a purchase that
        // never began.
        if (AndroidSDKMgr* bridge = Instance())
            bridge->Pay(productId, std::move(done));
        else if (done)
            done(productId, Code_Call_Failed);
    };
    billing.queryProductInfo = [](const std::string& productIds) { QueryProductInfo(productIds); };
    // Returns a copy, so a later price answer does not change what the caller holds.
    billing.productsInfo = [] { return productsInfo; };
    billing.currencyCode = [] { return currencyCode; };
    return billing;
}

}  // namespace bistro
