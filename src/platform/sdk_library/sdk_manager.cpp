/*
 * Turns library calls into JSON requests with an integer "type", hands them to the installed
 * backend and spreads the answers to those who wait. InitData has to run first, because it creates
 * the backend that the other requests need. Answers enter as text at onSDKAPI, inside the request
 * or later, and go to the typed listeners, then to the callback waiting under that type, then to
 * the ONSDKEvent listeners. One component on a lasting scene object holds the backend, the bus and
 * the callbacks.
 */
#include "platform/sdk_library/sdk_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "platform/sdk_library/sdk_api_message.h"
#include "platform/sdk_manager/secret_text.h"

namespace bistro::Corvanel {

engine::Ref<SDKManager> SDKManager::instance;

namespace {

constexpr int Type(SDKEventConstant t) { return static_cast<int>(t); }

// The answers raised under their own type, with the name of their log line.
const char* TypedAnswerName(int type) {
    // Any integer can be cast here, since the enumeration is fixed to int. A type not listed, such
    // as 25, gives null, and Raise then sends nothing for it.
    switch (static_cast<SDKEventConstant>(type)) {
        case SDKEventConstant::Init: return "onInit";
        case SDKEventConstant::Login: return "onLogin";
        case SDKEventConstant::Logout: return "onLogout";
        case SDKEventConstant::RequestProductList: return "onRequestProductList";
        case SDKEventConstant::Pay: return "onPay";
        case SDKEventConstant::PaySever: return "onPaySever";
        case SDKEventConstant::VideoAds: return "onVideoAds";
        case SDKEventConstant::Share: return "onShare";
        case SDKEventConstant::Audio: return "onAudio";
        case SDKEventConstant::RealName: return "onRealName";
        default: return nullptr;
    }
}

std::optional<int> IntegerType(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    auto it = j.find("type");
    // Only a JSON integer counts: 22 is taken, while "22" and 22.0 are treated like a missing
    // type.
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

std::string Print(const Json& j) { return MaskSecrets(j.dump(-1, ' ', false, Json::error_handler_t::replace)); }

Json Typed(Json json, SDKEventConstant type) {
    // A null or any other value that is no object becomes an empty object. A "type" set by the
    // caller is overwritten below, so a request cannot go out under another kind than its
    // method's.
    if (!json.is_object()) json = Json::object();
    json["type"] = Type(type);
    return json;
}

}  // namespace

SDKManager* SDKManager::GetInstance() {
    if (SDKManager* found = instance.get()) return found;
    engine::SceneObject* obj = engine::SceneObject::Create(Tag);
    engine::DontDestroyOnLoad(obj);
    // Assigned here as well as in Awake, so the result is valid even if Awake has yet to run; if
    // it has, this stores the same object.
    instance = obj->AddComponent<SDKManager>();
    return instance.get();
}

SDKManager::SDKManager() {
    // Published at once: the phone side answers by name, also before the library wakes.
    Publish("onSDKAPI", std::function<void(const std::string&)>([this](const std::string& s) { onSDKAPI(s); }));
}

void SDKManager::Awake() {
    // The first library stays. A second one returns early, so it neither takes over the reference
    // nor makes its scene object lasting.
    if (instance && instance.get() != this) {
        engine::Log::Debug("A second SDKManager on \"{}\" removes itself", sceneObject()->name());
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(sceneObject());
}

void SDKManager::OnDestroy() {
    // The check keeps a second library that is being destroyed from clearing the reference to the
    // one that stays.
    if (instance.get() == this) instance.Reset();
}

engine::BusToken SDKManager::Register(SDKEventConstant type, engine::EventBus::Handler handler) {
    // A handler hears its own type only if TypedAnswerName lists it. Others, such as CreateOrder
    // (26), are heard through ONSDKEvent.
    return bus_.Register(Type(type), std::move(handler));
}

std::shared_ptr<BaseSDK> SDKManager::Backend(const char* request) const {
    if (!baseSDK_) engine::Log::Warning("SDKManager::{}: no backend yet (InitData has not run); nothing sent", request);
    // Returned as a shared owner, so the backend outlives the running call even if a listener
    // calls InitData within it and baseSDK_ is replaced.
    return baseSDK_;
}

void SDKManager::InitData(Json json) {
    // Each call puts a new backend in place, from the factory when one is set. It must be stored
    // before Init, which fetches it through Backend. Callbacks that already wait are left waiting.
    baseSDK_ = backendFactory_ ? std::shared_ptr<BaseSDK>(backendFactory_(*this)) : std::make_shared<BaseSDK>(*this);
    Init(std::move(json));
}

void SDKManager::Init(Json json) {
    if (auto api = Backend("Init")) api->doInit(Typed(std::move(json), SDKEventConstant::Init));
}

void SDKManager::Login(LoginType loginType, const Json& loginJson) {
    Json request = Typed(loginJson.is_object() ? loginJson : Json::object(), SDKEventConstant::Login);
    // Written after the copy, so the parameter wins over a "loginType" in loginJson; other fields,
    // such as "userId", reach the backend as given.
    request["loginType"] = static_cast<int>(loginType);
    if (auto api = Backend("Login")) api->doLogin(request);
}

void SDKManager::Logout() {
    if (auto api = Backend("Logout")) api->doLogout(Typed(Json::object(), SDKEventConstant::Logout));
}

void SDKManager::Statistics(Json json) {
    if (auto api = Backend("Statistics")) api->doSDKAPI(Typed(std::move(json), SDKEventConstant::Statistics));
}

void SDKManager::ChatQQ(const std::string& qqNum) {
    Json request = Typed(Json::object(), SDKEventConstant::ChatQQ);
    request["qqNum"] = qqNum;
    if (auto api = Backend("ChatQQ")) api->doSDKAPI(request);
}

void SDKManager::JoinQQGroup(const std::string& key, const std::string& groupUin) {
    Json request = Typed(Json::object(), SDKEventConstant::JoinQQGroup);
    request["key"] = key;
    request["groupUin"] = groupUin;
    if (auto api = Backend("JoinQQGroup")) api->doSDKAPI(request);
}

void SDKManager::RequestProductList(const ProductPrices& products) {
    // A list already held is raised straight to the typed listeners: the backend is not asked and
    // the products argument is not used. This does not pass through onSDKAPI, so neither a waiting
    // callback nor an ONSDKEvent listener hears it.
    if (allProductInfoObj) {
        Raise(Type(SDKEventConstant::RequestProductList), *allProductInfoObj);
        return;
    }
    Json request = Typed(Json::object(), SDKEventConstant::RequestProductList);
    Json list = Json::array();
    // The inner pairs begin with a string, so the braces build an object: product "a" at 6.0
    // becomes {"productId": "a", "price": 6.0}.
    for (const auto& [id, price] : products) list.push_back(Json{{"productId", id}, {"price", price}});
    request["productList"] = std::move(list);
    if (auto api = Backend("RequestProductList")) api->doRequestProductList(request);
}

void SDKManager::Pay(PayType payType, const std::string& productId, const std::string& productName, double price,
                     const std::string& orderId, const std::string& userId, int channel, const std::string& extra) {
    Json request = Typed(Json::object(), SDKEventConstant::Pay);
    request["payType"] = static_cast<int>(payType);
    request["productId"] = productId;
    request["productName"] = productName;
    request["price"] = price;
    request["orderId"] = orderId;
    request["userId"] = userId;
    request["channel"] = channel;
    request["extra"] = extra;
    if (auto api = Backend("Pay")) api->doPay(request);
}

void SDKManager::PayServer(Json json) {
    if (auto api = Backend("PayServer")) api->doPayServer(Typed(std::move(json), SDKEventConstant::PaySever));
}

void SDKManager::CheckLostOrder(const std::string& playerId, const std::string& cVersion, const std::string& sVersion) {
    Json request = Typed(Json::object(), SDKEventConstant::CheckLostOrder);
    request["playerId"] = playerId;
    request["cVersion"] = cVersion;
    request["sVersion"] = sVersion;
    if (auto api = Backend("CheckLostOrder")) api->doCheckLostOrder(request);
}

void SDKManager::Share(const std::string& refId, const std::string& title, const std::string& content,
                       const std::string& imagePath, const std::string& url) {
    Json request = Typed(Json::object(), SDKEventConstant::Share);
    request["refId"] = refId;
    request["title"] = title;
    request["content"] = content;
    request["imagePath"] = imagePath;
    request["url"] = url;
    if (auto api = Backend("Share")) api->doShare(request);
}

void SDKManager::ShareFullScreen(const std::string& refId, const std::string& title, const std::string& content,
                                 const std::string& downloadUrl) {
    engine::Application& app = engine::Application::Current();
    const std::string imagePath = app.dataDir() + "/" + Share_Image;
    engine::Ref<SDKManager> self(this);
    // The callback holds copies of the texts and a reference instead of a bare pointer, since the
    // library may be gone by the time the picture is written.
    app.CaptureScreen(imagePath, [self, refId, title, content, imagePath, downloadUrl](bool written) {
        SDKManager* manager = self.get();
        if (!manager) return;
        if (!written) {
            // Sharing a picture that is not there (or an older one) would share the wrong thing.
            engine::Log::Error("SDKManager::ShareFullScreen: the picture {} could not be written; not shared", imagePath);
            Json failed = Typed(Json::object(), SDKEventConstant::Share);
            failed["refId"] = refId;
            failed["result"] = 0;
            // The failure enters as if the backend had answered, so listeners and a waiting
            // callback get result 0 by the usual path.
            manager->onSDKAPI(failed.dump());
            return;
        }
        auto share = [self, refId, title, content, imagePath, downloadUrl] {
            // The reference is checked again, because the library can also go away during the
            // delay.
            if (SDKManager* m = self.get()) m->Share(refId, title, content, imagePath, downloadUrl);
        };
        if (!engine::DelayedCall(manager, Share_Delay, share))
            engine::Log::Warning("SDKManager::ShareFullScreen: the library is not active; nothing shared");
    });
}

bool SDKManager::isHasVideoAds(const std::string& refId) {
    auto api = Backend("isHasVideoAds");
    // Without a backend the answer is false, so a caller sees no ad on offer before InitData.
    return api && api->doIsHasVideoAds(refId);
}

void SDKManager::ShowVideoAds(const std::string& refId) {
    Json request = Typed(Json::object(), SDKEventConstant::VideoAds);
    request["refId"] = refId;
    if (auto api = Backend("ShowVideoAds")) api->doShowVideoAds(request);
}

void SDKManager::ShowBannerAds(const std::string& refId) {
    Json request = Typed(Json::object(), SDKEventConstant::BannerAds);
    request["refId"] = refId;
    if (auto api = Backend("ShowBannerAds")) api->doShowBannerAds(request);
}

void SDKManager::CloseBannerAds(const std::string& refId) {
    Json request = Typed(Json::object(), SDKEventConstant::CloseBannerAds);
    request["refId"] = refId;
    if (auto api = Backend("CloseBannerAds")) api->doCloseBannerAds(request);
}

void SDKManager::RealName(const std::string& userId, const std::string& name, const std::string& idNum) {
    Json request = Typed(Json::object(), SDKEventConstant::RealName);
    request["userId"] = userId;
    request["name"] = name;
    request["idNum"] = idNum;
    if (auto api = Backend("RealName")) api->doRealName(request);
}

void SDKManager::Download() {
    if (auto api = Backend("Download")) api->doSDKAPI(Typed(Json::object(), SDKEventConstant::Download));
}

void SDKManager::Review() {
    if (auto api = Backend("Review")) api->doSDKAPI(Typed(Json::object(), SDKEventConstant::Review));
}

void SDKManager::Forum() {
    if (auto api = Backend("Forum")) api->doSDKAPI(Typed(Json::object(), SDKEventConstant::Forum));
}

bool SDKManager::IsInstallApp(AppType app) {
    auto api = Backend("IsInstallApp");
    return api && api->doIsInstallApp(app);
}

bool SDKManager::DoSDKAPI(const Json& json, Callback callback) {
    const std::optional<int> type = IntegerType(json);
    if (!type) {
        engine::Log::Warning("DoSDKAPI Message without type");
        return false;
    }
    // An answer carries only its type to be matched by, so two waiting requests of one type could
    // not be told apart. While one of type 93 waits, a second is refused and nothing is sent.
    if (dic_EventRegister.Has(*type)) {
        engine::Log::Warning("DoSDKAPI has same type register");
        return false;
    }
    auto api = Backend("DoSDKAPI");
    // Checked before the callback is stored; otherwise a request that was never sent would leave
    // its type occupied and block later ones.
    if (!api) return false;
    // Stored before the request goes out, because the local backend answers inside doSDKAPI. The
    // other way round, that answer would find nobody waiting and the callback would stay behind,
    // blocking its type.
    dic_EventRegister.Add(*type, std::move(callback));
    api->doSDKAPI(json);
    // True means that the request was sent, not that it succeeded; after a false the callback has
    // not been stored and will not run.
    return true;
}

void SDKManager::Raise(int type, const Json& answer) {
    if (const char* name = TypedAnswerName(type)) {
        engine::Log::Debug("SDKManager::{} {}", name, Print(answer));
        bus_.Send(type, SDKApiMessage(answer));
    }
}

void SDKManager::onSDKAPI(const std::string& text) {
    // With exceptions switched off, broken text parses to a discarded value. That is no object, so
    // IntegerType turns it away like an array or an object without a type.
    const Json answer = Json::parse(text, nullptr, false);
    const std::optional<int> type = IntegerType(answer);
    if (!type) {
        engine::Log::Warning("SDKManager::onSDKAPI: the answer is not a JSON object with an integer \"type\"; ignored: {}",
                             MaskSecrets(text));
        return;
    }
    Raise(*type, answer);
    // The callback is taken out before it runs, so it may send a new request of the same type
    // itself. An empty callback is taken out too, but not called.
    if (std::optional<Callback> waiting = dic_EventRegister.Take(*type))
        if (*waiting) (*waiting)(answer);
    // Sent last, also for types without typed listeners: type 93 skips the typed step and still
    // arrives here. If a listener or callback sends a request that is answered at once, that inner
    // answer is fully handed out before this line runs for the outer one.
    bus_.Send(Type(SDKEventConstant::ONSDKEvent), SDKApiMessage(answer));
}

}  // namespace bistro::Corvanel
