/*
 * Carries the game's requests to the platform backend and the billing bridge, and turns the JSON
 * answers into facade state and event bus messages. InitData has to run first: it creates the
 * backend, starts billing and sends the init request; before that, a backend request ends in a
 * debug line. Answers arrive through methods published by name in the constructor, are read by
 * ReadAnswer, and change the state only once the whole text was read. Purchases take their own
 * path, through the billing hook and a callback, one at a time. A login may also move an older
 * account's progress to the new user id.
 */
#include "platform/sdk_manager/zappz_sdk_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/event_system.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/my_json_utils.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk/sdk_utils.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/secret_text.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/config/suite_loader.h"
#include "framework/utils/string_utils.h"

namespace bistro {

engine::Ref<ZappzSDKManager> ZappzSDKManager::instance;

namespace {

// These product ids get their own handling in RestoreDrop: the first needs no product table, the
// second is paid out as energy instead of gold.
constexpr const char* kPatienceItem = "consumeItem_31";
constexpr const char* kHeartsPack = "consumeItem_41";
constexpr const char* kPayAchievement = "achievement_11";
constexpr const char* kAdsAchievement = "achievement_21";

std::string Lower(std::string_view s) { return StringUtils::ToLowerAscii(s); }

// Prints on one line and replaces invalid UTF-8, so that a badly encoded title or description
// cannot make a request throw.
std::string Print(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

GameEventBus& Bus() { return *GameEventBus::GetInstance(); }

// Runs a hook when wired; otherwise says which one is missing.
template <class F, class... A>
void Call(const F& hook, const char* name, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
    else engine::Log::Debug("ZappzSDKManager: no {} hook wired", name);
}

}  // namespace

ZappzSDKManager* ZappzSDKManager::GetInstance() {
    // A destroyed facade leaves the reference empty, so the next call builds a new one on an
    // object that survives scene changes.
    if (ZappzSDKManager* found = instance.get()) return found;
    engine::SceneObject* obj = engine::SceneObject::Create(Tag);
    engine::DontDestroyOnLoad(obj);
    // Set here, not only on waking: inside a build scope the component wakes later.
    instance = obj->AddComponent<ZappzSDKManager>();
    return instance.get();
}

// Compares against ASCII ranges because isalnum depends on the locale. "_" is refused as well,
// which matters to CheckUserID: it takes "_" as the end of the id in a stored account entry.
bool ZappzSDKManager::IsPlainUserId(std::string_view id) {
    if (id.empty() || id.size() > Max_User_Id_Length) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

ZappzSDKManager::ZappzSDKManager() {
    // Published at once so that an answer reaches the facade even before it wakes.
    Publish("OnInit", std::function<void(const std::string&)>([this](const std::string& s) { OnInit(s); }));
    // The published names are plain strings, independent of the C++ names: renaming a method
    // leaves its answer reachable only while the string stays as it is.
    Publish("OnLogin", std::function<void(const std::string&)>([this](const std::string& s) { OnLogin(s); }));
    Publish("OnPay", std::function<void(const std::string&)>([this](const std::string& s) { OnPay(s); }));
    Publish("OnShare", std::function<void(const std::string&)>([this](const std::string& s) { OnShare(s); }));
    Publish("OnAds", std::function<void(const std::string&)>([this](const std::string& s) { OnAds(s); }));
    Publish("OnLogout", std::function<void()>([this] { OnLogout(); }));
    Publish("OnRequestProductList",
            std::function<void(const std::string&)>([this](const std::string& s) { OnRequestProductList(s); }));
    Publish("OnQuit", std::function<void()>([this] { OnQuit(); }));
    Publish("OnSendServer", std::function<void(const std::string&)>([this](const std::string& s) { OnSendServer(s); }));
    Publish("OnLoginOutByQQ",
            std::function<void(const std::string&)>([this](const std::string& s) { OnLoginOutByQQ(s); }));
    Publish("OnLoginRealName",
            std::function<void(const std::string&)>([this](const std::string& s) { OnLoginRealName(s); }));
    Publish("OnOpenRealName",
            std::function<void(const std::string&)>([this](const std::string& s) { OnOpenRealName(s); }));
}

void ZappzSDKManager::Awake() {
    // The first facade to register wins. Only the component is destroyed here, so the object it
    // sits on and its other components remain.
    if (instance && instance.get() != this) {
        engine::Log::Debug("A second ZappzSDKManager on \"{}\" removes itself", sceneObject()->name());
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(sceneObject());
}

void ZappzSDKManager::OnDestroy() {
    // A duplicate that removed itself also comes through here and must not clear the reference to
    // the facade still in use.
    if (instance.get() == this) instance.Reset();
}

void ZappzSDKManager::Update() {
    // Escape takes the same way as the platform's quit answer, so it first closes an open message
    // box and asks about quitting only when none is showing.
    if (engine::Application::Current().events().GetKeyDown(engine::Key::Escape)) OnQuit();
}

// Hands out a shared pointer so that the backend stays alive for the length of the caller's
// request, even if an answer inside that call leads to InitData and replaces sdkApi. The request
// name serves the log line only.
std::shared_ptr<SDKBase> ZappzSDKManager::Backend(const char* request) const {
    if (!sdkApi) engine::Log::Debug("ZappzSDKManager::{}: no backend yet (InitData has not run)", request);
    return sdkApi;
}

bool ZappzSDKManager::ReadAnswer(const char* method, const std::string& text,
                                 const std::function<void(const Json&)>& read) const {
    // Logged before parsing so that an unreadable answer can be seen too, with secret fields
    // masked.
    engine::Log::Debug("ZappzSDKManager::{} {}", method, MaskSecrets(text));
    Json answer = Json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        engine::Log::Warning("ZappzSDKManager::{}: the answer is not a JSON object; ignored", method);
        return false;
    }
    // The reader may stop halfway at a bad field. Callers therefore read into local variables and
    // touch the facade only after true comes back; a reader that wrote to members directly could
    // leave half an answer behind. Only JsonFieldError is turned into false, other exceptions pass
    // through.
    try {
        read(answer);
        return true;
    } catch (const JsonFieldError& e) {
        engine::Log::Warning("ZappzSDKManager::{}: the answer's field \"{}\" cannot be read ({}); ignored", method,
                             e.field(), e.what());
        return false;
    }
}

// ---- Requests ----

void ZappzSDKManager::InitData() {
    // Runs again after each log-out and then replaces the earlier backend. Without a factory the
    // plain SDKBase is used.
    sdkApi = backendFactory_ ? std::shared_ptr<SDKBase>(backendFactory_(*this)) : std::make_shared<SDKBase>(*this);
    // The bridge starts before the init request because a backend may answer inside the call, and
    // listeners to that answer may already ask for prices or purchases.
    Call(hooks.billing.initSdk, "billing.initSdk");
    Init();
}

void ZappzSDKManager::Init() {
    auto api = Backend("Init");
    if (!api) return;
    Json request;
    // Tells the platform which scene object takes the answers, and the two id texts that mark
    // consumable and other products.
    request["objName"] = sceneObject()->name();
    request["consumeField"] = consumeField;
    request["noConsumeField"] = noConsumeField;
    api->Init(Print(request));
}

void ZappzSDKManager::Login(LoginType type) {
    if (auto api = Backend("Login")) api->Login(static_cast<int>(type));
}

void ZappzSDKManager::Logout() {
    if (auto api = Backend("Logout")) api->doLogout();
}

void ZappzSDKManager::Pay(const ProductInfo& product, PayOk onOk, PayFail onFail) {
    // Copied because the answer may come long after the caller's product reference has gone.
    const std::string productId = product.productId;
    if (!SDKUtils::IsCanConnet()) {
        // Offline, the player sees a notice and neither callback runs.
        if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow("Network_No_Connet");
        return;
    }
    // Holds onFail by reference, so it is only good for the early refusals here; further down
    // onFail is moved into the billing callback.
    auto fail = [&](int code) {
        if (onFail) onFail(code, productId);
    };
    if (payPending_) {
        // The store's answer to the waiting purchase must still find its caller.
        engine::Log::Warning("ZappzSDKManager::Pay {}: another purchase is waiting for its answer", productId);
        fail(Pay_Code_Busy);
        return;
    }
    if (!hooks.billing.pay) {
        engine::Log::Error("ZappzSDKManager::Pay {}: no billing bridge wired", productId);
        fail(Pay_Code_No_Billing);
        return;
    }
    // Set before the hook is called, since the bridge may answer inside the call. Set afterwards,
    // it would overwrite that answer's reset and block later purchases.
    payPending_ = true;
    // One flag per purchase, on the heap so that copies of the callback share it. It keeps a
    // repeated answer from delivering the product twice or from releasing a newer purchase's
    // payPending_.
    auto answered = std::make_shared<bool>(false);
    // The answer can outlive the facade. The callback then finds this reference empty, skips the
    // reset and still informs the caller.
    engine::Ref<ZappzSDKManager> self(this);
    hooks.billing.pay(productId, [self, answered, productId, onOk = std::move(onOk), onFail = std::move(onFail)](
                                     const std::string& answeredId, int code) {
        if (*answered) {
            engine::Log::Warning("ZappzSDKManager::Pay {}: a second answer ({}) ignored", productId, code);
            return;
        }
        *answered = true;
        // Released before the caller hears the result, so that onOk or onFail can start the next
        // purchase straight away.
        if (ZappzSDKManager* facade = self.get()) facade->payPending_ = false;
        engine::Log::Debug("ZappzSDKManager::Pay {}: answered {}", answeredId, code);
        if (code == 0) {
            // Success carries no data: the caller gets a null JSON value.
            if (onOk) onOk(Json());
        } else if (onFail) {
            // Reports the id the caller passed in; the id in the answer is used for the log only.
            onFail(code, productId);
        }
    });
}

void ZappzSDKManager::RequestProductsData() {
    if (!SDKUtils::IsCanConnet()) {
        engine::Log::Debug("ZappzSDKManager::RequestProductsData: offline, prices not asked");
        return;
    }
    // Any known price counts as a finished query. While the price map is empty, each call asks the
    // store again.
    if (isQuesetCompelete()) {
        engine::Log::Debug("ZappzSDKManager::RequestProductsData: store prices already known");
        return;
    }
    Call(hooks.billing.queryProductInfo, "billing.queryProductInfo", std::string(Price_Query_List));
}

bool ZappzSDKManager::isQuesetCompelete() const { return !productsInfo().empty(); }

std::map<std::string, std::string> ZappzSDKManager::productsInfo() const {
    return hooks.billing.productsInfo ? hooks.billing.productsInfo() : std::map<std::string, std::string>{};
}

std::string ZappzSDKManager::currencySymbol() const {
    return hooks.billing.currencyCode ? hooks.billing.currencyCode() : std::string();
}

std::optional<std::string> ZappzSDKManager::GetProductPrice(const std::string& productId) const {
    const auto prices = productsInfo();
    // The bridge keys its prices by lower-cased id, so "consumeItem_41" is looked up as
    // "consumeitem_41".
    auto it = prices.find(Lower(productId));
    if (it == prices.end()) return std::nullopt;
    return it->second;
}

std::string ZappzSDKManager::GetProductPriceWithSymbol(const std::string& productId) const {
    auto price = GetProductPrice(productId);
    // A currency code alone is no price; the shop falls back to the table's price.
    if (!price) return "";
    // Joined without a space: the code "USD" and the price "4.99" give "USD4.99".
    return currencySymbol() + *price;
}

std::string ZappzSDKManager::GetDeviceUUID() {
    auto api = Backend("GetDeviceUUID");
    return api ? api->doDeviceUUID() : std::string();
}

void ZappzSDKManager::Ads(AdsType type) {
    if (auto api = Backend("Ads")) api->doAds(static_cast<int>(type));
}

bool ZappzSDKManager::IsAdsReady(AdsType type) {
    auto api = Backend("IsAdsReady");
    // No backend counts as not ready, so a caller need not tell the two cases apart.
    return api && api->doIsAdsReady(static_cast<int>(type));
}

void ZappzSDKManager::Report(ReportType type, const std::string& param, const std::string& description) {
    Json report;
    // The type goes out both as a number and as a name. The report is logged even when there is no
    // backend to take it.
    report["type"] = static_cast<int>(type);
    report["name"] = std::string(ReportTypeName(type));
    report["param"] = param;
    report["description"] = description;
    const std::string text = Print(report);
    engine::Log::Debug("ZappzSDKManager::Report {}", text);
    if (auto api = Backend("Report")) api->doReport(text);
}

void ZappzSDKManager::RequestReview() {
    if (auto api = Backend("RequestReview")) api->doRequestReview("");
}

void ZappzSDKManager::CheckDropOderList() {
    if (!SDKUtils::IsCanConnet()) {
        engine::Log::Debug("ZappzSDKManager::CheckDropOderList: offline, lost orders not asked");
        return;
    }
    // Type 1 marks the request for lost orders; OnSendServer acts only on answers that carry the
    // same type.
    if (auto api = Backend("CheckDropOderList")) api->doSendServer(R"({"type":1})");
}

std::string ZappzSDKManager::doGetMetaData(const std::string& key) {
    auto api = Backend("doGetMetaData");
    return api ? api->doGetMetaData(key) : std::string();
}

void ZappzSDKManager::LoginRealName() {
    // Nothing is asked when verification is not needed or was already confirmed. OpenRealName
    // keeps the same rule.
    if (!isNeedRealName() || isRealName) return;
    Json request;
    request["userId"] = userId;
    if (auto api = Backend("LoginRealName")) api->doLoginRealName(Print(request));
}

void ZappzSDKManager::OpenRealName() {
    if (!isNeedRealName() || isRealName) return;
    Json request;
    request["userId"] = userId;
    if (auto api = Backend("OpenRealName")) api->doOpenRealName(Print(request));
}

void ZappzSDKManager::ShareFullScreen(ShareType type, const std::string& title, const std::string& content) {
    engine::Application& app = engine::Application::Current();
    const std::string imagePath = app.dataDir() + "/" + Imgae_Path;
    // The capture ends with this frame, well before the share goes out.
    auto written = std::make_shared<bool>(false);
    // The capture reports its result after this call has returned, so the flag is shared with the
    // delayed step. It stays false until a successful write, which makes a late or lost result
    // count as a failure.
    app.CaptureScreen(imagePath, [written](bool ok) { *written = ok; });
    auto share = [this, type, title, content, imagePath, written] {
        if (!*written) {
            // Sharing a picture that is not there (or an older one) would share the wrong thing.
            engine::Log::Error("ZappzSDKManager::ShareFullScreen: the picture {} could not be written; not shared",
                               imagePath);
            // Listeners waiting for a share result get a failure through the same message that a
            // platform answer would use.
            ShareMessage failed;
            failed.type = type;
            failed.isSuccess = false;
            Bus().Send(SDKMessageKind::Share, failed);
            return;
        }
        Share(static_cast<int>(type), title, content, imagePath, Down_URL);
    };
    // The wait of 0.4 s gives the capture time to finish before the flag is read. If the delayed
    // call cannot be started, only the warning is written and no share message follows.
    if (!engine::DelayedCall(this, 0.4f, share, true))
        engine::Log::Warning("ZappzSDKManager::ShareFullScreen: the facade is not active; nothing shared");
}

void ZappzSDKManager::Share(int type, const std::string& title, const std::string& content,
                            const std::string& imagePath, const std::string& url) {
    Json request;
    request["type"] = type;
    request["title"] = title;
    request["content"] = content;
    request["imagePath"] = imagePath;
    request["url"] = url;
    doShare(Print(request));
}

void ZappzSDKManager::doShare(const std::string& json) {
    if (auto api = Backend("doShare")) api->doShare(json);
}

std::string ZappzSDKManager::ModifyGold(int change, const std::string& reason) {
    Json request;
    // The amount is a change, not a new total; the total comes back in the answer text. Without a
    // backend that text is empty and so has neither the accepted nor the refused code.
    request["gold"] = change;
    request["src"] = reason;
    auto api = Backend("ModifyGold");
    return api ? api->doModifyGold(Print(request)) : std::string();
}

bool ZappzSDKManager::CopyToClipboard(const std::string& text) {
    auto api = Backend("CopyToClipboard");
    return api && api->doCopyToClipboard(text);
}

// ---- Answers ----

void ZappzSDKManager::OnInit(const std::string& json) {
    // Everything is read into locals first: one unreadable field leaves the earlier channel,
    // region and switches in place, and no Init message goes out.
    bool canAds = false, needLogin = false, needLogout = false, needProducts = false, canShare = false;
    int regionNumber = 0;
    std::optional<SDKChannelText> channel;
    const bool read = ReadAnswer("OnInit", json, [&](const Json& a) {
        canAds = MyJsonUtils::readBool(a, "isCanAds");
        needLogin = MyJsonUtils::readBool(a, "isNeedLogin");
        needLogout = MyJsonUtils::readBool(a, "isNeedLogout");
        needProducts = MyJsonUtils::readBool(a, "isNeedRequestProductList");
        canShare = MyJsonUtils::readBool(a, "isCanShare");
        regionNumber = MyJsonUtils::readInt(a, "region");
        const std::string text = MyJsonUtils::readString(a, "SDKChannel");
        channel = SDKChannelText::Parse(text);
        // Thrown inside the reader so that a bad channel text is refused like any other bad field.
        // Past the check on read, channel therefore holds a value.
        if (!channel) JsonText::ThrowParse("SDKChannel", text, "a channel number");
    });
    if (!read) return;
    isCanAds = canAds;
    isNeedLogin = needLogin;
    isNeedLogout = needLogout;
    isNeedRequestProductList = needProducts;
    isCanShare = canShare;
    region = static_cast<RegionType>(regionNumber);
    curSDKChannel = static_cast<SDKChannel>(channel->channel);
    // "9" keeps the current sdkInfo, while "9_" and an identifier replaces it.
    if (channel->info) sdkInfo = *channel->info;
    // Set after the other fields and before the message, so that listeners find the complete new
    // state.
    isInit = true;
    Bus().Send(SDKMessageKind::Init, BaseMessage{});
}

void ZappzSDKManager::OnLogin(const std::string& json) {
    int result = 0;
    LoginMessage message;
    const bool read = ReadAnswer("OnLogin", json, [&](const Json& a) {
        result = MyJsonUtils::readInt(a, "result");
        // A failed login need not carry the other fields, so they are not read; reading them could
        // turn a plain refusal into a field error.
        if (result <= 0) return;
        message.userId = MyJsonUtils::readString(a, "userId");
        message.token = MyJsonUtils::readString(a, "token");
        message.totalGold = MyJsonUtils::readData<int>(a, "totalGold");
    });
    if (!read) return;
    // 0 is the platform's failure; a negative code is one too.
    if (result <= 0) {
        engine::Log::Debug("SDKManager::OnLogin,=============== 登录失败 ");
        return;
    }
    // The id becomes part of every storage key: only a plain id may get there.
    if (!IsPlainUserId(message.userId)) {
        engine::Log::Warning("ZappzSDKManager::OnLogin: the user id ({} characters) is not a plain id of letters and "
                             "digits; the login is refused",
                             message.userId.size());
        return;
    }
    // The facade state is set before CheckUserID, which changes userId for a moment and puts it
    // back.
    userId = message.userId;
    loginState = true;
    message.loginState = true;
    // The hand-over comes before the message, so that a listener loading the player data finds
    // progress already moved to this account.
    CheckUserID(userId);
    Bus().Send(SDKMessageKind::Login, message);
}

// By value: callers pass the facade's own userId, which the hand-over changes on the way.
void ZappzSDKManager::CheckUserID(std::string newUserId) {
    if (!IsPlainUserId(newUserId)) {
        engine::Log::Warning("ZappzSDKManager::CheckUserID: not a plain user id; no account is taken over");
        return;
    }
    auto list = [this](const char* key) {
        return hooks.getUserIDArray ? hooks.getUserIDArray(key) : std::vector<std::string>{};
    };
    const std::vector<std::string> known = list(SDK_User_New_Key);
    // An id on the new list has been through this before. Stopping here keeps a later login from
    // writing an old account's progress over what the player has earned since.
    if (std::find(known.begin(), known.end(), newUserId) != known.end()) return;

    const std::vector<std::string> old = list(SDK_User_Key);
    // Only the last entry of the old list is considered. It may carry a suffix: "A17_2" gives the
    // id "A17", and an entry without "_" is taken whole.
    const std::string entry = old.empty() ? std::string() : old.back();
    const std::string oldId = entry.substr(0, entry.find('_'));
    if (oldId.empty()) {
        // There is nothing to take over, but the id is still listed so that later logins stop at
        // the check above.
        Call(hooks.saveSDKUser, "saveSDKUser", std::string(SDK_User_New_Key), newUserId);
        return;
    }
    if (!IsPlainUserId(oldId)) {
        // Its keys cannot be read safely; the new account starts on its own.
        engine::Log::Warning("ZappzSDKManager::CheckUserID: the stored old account is not a plain id; not taken over");
        Call(hooks.saveSDKUser, "saveSDKUser", std::string(SDK_User_New_Key), newUserId);
        return;
    }
    if (!hooks.initPlayerData || !hooks.saveAllPlayerData || !hooks.saveNewestVersion || !hooks.saveSDKUser ||
        !hooks.removeSDKUser) {
        // Half a hand-over would mark the old account as taken without moving its progress.
        engine::Log::Error("ZappzSDKManager::CheckUserID: the player-data hooks are not wired; account {} is not "
                           "taken over now",
                           oldId);
        return;
    }
    engine::Log::Debug("ZappzSDKManager::CheckUserID: account {} takes over the progress of {}", newUserId, oldId);
    // The player data is loaded and saved under the current userId. With "A17" set, the load
    // fetches the old progress; with the new id set, the save writes the same data under the new
    // account. Swapping any of these four steps would load or save under the wrong id.
    userId = oldId;
    hooks.initPlayerData();
    userId = newUserId;
    hooks.saveAllPlayerData();
    hooks.saveNewestVersion();
    // Listed only after the save, so a hand-over broken off earlier is tried again at the next
    // login.
    hooks.saveSDKUser(SDK_User_New_Key, newUserId);
    // Removes the complete stored entry, suffix included; the bare id would not match "A17_2".
    hooks.removeSDKUser(SDK_User_Key, entry);
}

void ZappzSDKManager::OnPay(const std::string& json) {
    std::string productId;
    bool success = false;
    // This is the platform's own payment answer. It does not touch payPending_, which belongs to
    // the billing callback in Pay.
    if (!ReadAnswer("OnPay", json, [&](const Json& a) {
            productId = MyJsonUtils::readString(a, "productId");
            success = MyJsonUtils::readBool(a, "result");
        }))
        return;
    if (success) Call(hooks.reachOnceAchievement, "reachOnceAchievement", std::string(kPayAchievement));
    Bus().Send(SDKMessageKind::PayProduct, PayProductyMessage(productId, success));
    // The busy overlay goes away after success and failure alike, once the listeners have been
    // told.
    Call(hooks.hideLoading, "hideLoading");
}

void ZappzSDKManager::OnShare(const std::string& json) {
    ShareMessage message;
    std::optional<bool> canShare;
    if (!ReadAnswer("OnShare", json, [&](const Json& a) {
            message.type = static_cast<ShareType>(MyJsonUtils::readInt(a, "type"));
            message.isSuccess = MyJsonUtils::readBool(a, "result");
            // The field is optional: when it is absent, the sharing switch keeps its value instead
            // of dropping to false.
            if (MyJsonUtils::isContainsKey(a, "isCanShare")) canShare = MyJsonUtils::readBool(a, "isCanShare");
        }))
        return;
    // Updated before the message, so that listeners redrawing a share button see the new switch.
    if (canShare) isCanShare = *canShare;
    Bus().Send(SDKMessageKind::Share, message);
}

void ZappzSDKManager::OnAds(const std::string& json) {
    AdsMessage message;
    if (!ReadAnswer("OnAds", json, [&](const Json& a) {
            message.isSuccess = MyJsonUtils::readBool(a, "result");
            message.type = static_cast<AdsType>(MyJsonUtils::readInt(a, "type"));
        }))
        return;
    Bus().Send(SDKMessageKind::Ads, message);
    // The achievement is for a successful ad only, and follows after the listeners have handled
    // the reward message.
    if (message.isSuccess) Call(hooks.reachOnceAchievement, "reachOnceAchievement", std::string(kAdsAchievement));
}

void ZappzSDKManager::OnLogout() {
    engine::Log::Debug("ZappzSDKManager::OnLogout");
    // The account state is emptied before the title scene loads, so the title starts without a
    // logged-in user. Sharing stays on until the next init answer sets it again.
    loginState = false;
    isCanShare = true;
    userId.clear();
    Call(hooks.clearCounterData, "clearCounterData");
    LoadTitleScene();
    // A whole new start: a new backend, the bridge again, a new init answer for the new title.
    if (!engine::DelayedCall(this, 1.0f, [this] { InitData(); }))
        engine::Log::Warning("ZappzSDKManager::OnLogout: the facade is not active; no new init");
}

void ZappzSDKManager::LoadTitleScene() {
    if (hooks.loadScene) hooks.loadScene(SceneConstant::Scene_Main);
    else engine::Application::Current().scenes().LoadScene(SceneConstant::Scene_Main);
}

void ZappzSDKManager::OnRequestProductList(const std::string& json) {
    // The list is only counted for the log; the shop's prices come from the billing bridge.
    ReadAnswer("OnRequestProductList", json, [](const Json& a) {
        const Json* list = JsonText::Find(a, "productList");
        engine::Log::Debug("ZappzSDKManager::OnRequestProductList: {} products",
                           list && list->is_array() ? list->size() : 0);
    });
}

void ZappzSDKManager::OnQuit() {
    // Looks at the existing box through instance. Pressing Escape twice thus opens the question
    // and closes it again, and quitting needs the confirm button.
    if (PopUpWindow* shown = PopUpWindow::instance.get(); shown && shown->IsShowing()) {
        shown->Hide();
        return;
    }
    PopUpWindow* box = PopUpWindow::GetInstance();
    if (!box) {
        engine::Log::Warning("ZappzSDKManager::OnQuit: no message box to ask \"Quit_Tip\"");
        return;
    }
    box->ShowConfirmOrCancelWindow("Quit_Tip", [] { engine::Application::Current().Quit(); });
}

void ZappzSDKManager::OnSendServer(const std::string& json) {
    int type = 0;
    std::string content;
    if (!ReadAnswer("OnSendServer", json, [&](const Json& a) {
            type = MyJsonUtils::readInt(a, "type");
            content = MyJsonUtils::readString(a, "content");
        }))
        return;
    if (type != 1) return;
    if (content.empty()) {
        engine::Log::Debug("ZappzSDKManager::OnSendServer: no lost orders");
        return;
    }
    // Walks the comma-separated ids. For "a,b" the pieces are "a" (start 0, cut 1) and "b" (start
    // 2, cut 3); start then becomes 4, past the size of 3, and the loop ends. A comma at the end
    // yields one last empty id.
    for (std::size_t start = 0; start <= content.size();) {
        std::size_t cut = content.find(',', start);
        if (cut == std::string::npos) cut = content.size();
        RestoreDrop(content.substr(start, cut - start));
        start = cut + 1;
    }
    // Reported once for the whole list, not once per order.
    Call(hooks.reachOnceAchievement, "reachOnceAchievement", std::string(kPayAchievement));
}

void ZappzSDKManager::RestoreDrop(const std::string& productId) {
    // Handled before the table lookup because this item has no amount to read: it adds one fixed
    // item, even when the table is not available.
    if (productId == kPatienceItem) {
        Call(hooks.addItemPatientCount, "addItemPatientCount");
        Report(ReportType::buySpecialItem, productId, "购买特殊道具");
        return;
    }
    // Only ids containing the consumable text are delivered here; others are passed over without a
    // log line.
    if (productId.find(consumeField) == std::string::npos) return;
    auto suite = GameDataManager::GetInstance().GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    // The loader may be missing, which ends the same way as an unknown product: logged and not
    // delivered.
    ConsumeDataPtr product = suite ? suite->GetConsumeData(productId) : nullptr;
    if (!product) {
        engine::Log::Error("ZappzSDKManager::RestoreDrop: product {} is not in the product table; not delivered",
                           productId);
        return;
    }
    // The product's param is its amount: gold for a gold pack, hearts for the hearts pack.
    int amount = 0;
    const std::string& param = product->param;
    auto [end, ec] = std::from_chars(param.data(), param.data() + param.size(), amount);
    // The whole param must be a number that fits an int: "500" is accepted, while "", "500x" and
    // an overflowing number are refused, so no partly read amount is paid out.
    if (param.empty() || ec != std::errc() || end != param.data() + param.size()) {
        engine::Log::Error("ZappzSDKManager::RestoreDrop: product {} has the param \"{}\", not an amount; not "
                           "delivered",
                           productId, param);
        return;
    }
    // The hearts pack gives energy like its shop does (which reports nothing), never gold.
    if (productId == kHeartsPack) {
        Call(hooks.addEnergyNum, "addEnergyNum", amount);
        return;
    }
    // The product id doubles as the reason recorded with the gold.
    Call(hooks.addGoldCount, "addGoldCount", amount, productId);
    Report(ReportType::buyGold, productId, "购买金币");
}

void ZappzSDKManager::OnLoginOutByQQ(const std::string& json) {
    int loginType = 0;
    if (!ReadAnswer("OnLoginOutByQQ", json, [&](const Json& a) { loginType = MyJsonUtils::readInt(a, "loginType"); }))
        return;
    // The login ends on every channel and scene; only the new login below depends on where the
    // player is.
    loginState = false;
    const bool onTitle =
        engine::Application::Current().scenes().ActiveSceneIndex() == SceneConstant::Scene_Main;
    if (curSDKChannel == SDKChannel::QQ && onTitle) {
        // Goes straight to the backend because the answer already holds the login type as a plain
        // number.
        if (auto api = Backend("OnLoginOutByQQ")) api->Login(loginType);
        return;
    }
    engine::Log::Debug("ZappzSDKManager::OnLoginOutByQQ: not on the QQ channel's title scene; no new login");
}

void ZappzSDKManager::OnLoginRealName(const std::string& json) {
    bool verified = false;
    if (!ReadAnswer("OnLoginRealName", json, [&](const Json& a) { verified = MyJsonUtils::readBool(a, "result"); }))
        return;
    // Only stores the result. OnOpenRealName stores it too but also sends a message, so listeners
    // hear of that answer alone.
    isRealName = verified;
}

void ZappzSDKManager::OnOpenRealName(const std::string& json) {
    bool verified = false;
    if (!ReadAnswer("OnOpenRealName", json, [&](const Json& a) { verified = MyJsonUtils::readBool(a, "result"); }))
        return;
    isRealName = verified;
    RealNameMessage message;
    message.isSuccess = isRealName;
    Bus().Send(SDKMessageKind::RealName, message);
}

}  // namespace bistro
