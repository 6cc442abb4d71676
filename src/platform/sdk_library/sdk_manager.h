// The makers' request/answer SDK library: a game sends requests as JSON objects carrying an integer
// "type"; the backend answers with JSON texts of the same "type" at onSDKAPI (also called by name on
// the object "SDKManager", as the phone side does). Each answer is raised on the library's own event
// bus under its type, then handed to the one callback waiting under that type, then raised as
// event 0. Kept across scene changes; one per process. The game reaches it only through its client
// (GameSDKManager).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bus/event_bus.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/utils/json.h"
#include "platform/sdk_library/base_sdk.h"
#include "platform/sdk_library/sdk_event_constant.h"
#include "platform/sdk_library/waiting_callbacks.h"

namespace bistro::Corvanel {

class SDKManager : public engine::Component {
public:
    static constexpr const char* Tag = "SDKManager";
    // File name of the library's full-screen share pictures in the data folder.
    static constexpr const char* Share_Image = "corvanel.png";
    static constexpr float Share_Delay = 0.4f;

    using Callback = WaitingCallbacks::Callback;
    using BackendFactory = std::function<std::unique_ptr<BaseSDK>(SDKManager& manager)>;
    // Product ids with their prices, in the order they are asked for.
    using ProductPrices = std::vector<std::pair<std::string, double>>;

    static engine::Ref<SDKManager> instance;
    // First call: makes the object "SDKManager", keeps it across scene changes, adds the library.
    static SDKManager* GetInstance();

    SDKManager();

    // A kept product-list answer, raised at once instead of asking again; nothing sets it.
    std::optional<Json> allProductInfoObj;
    // One waiting callback per type (DoSDKAPI).
    WaitingCallbacks dic_EventRegister{"SDKManager"};

    // The backend InitData installs; empty: BaseSDK.
    void SetBackendFactory(BackendFactory factory) { backendFactory_ = std::move(factory); }
    BaseSDK* GetBaseSDK() const { return baseSDK_.get(); }

    // The library's event bus: typed answers under their type, every answer under 0.
    engine::BusToken Register(SDKEventConstant type, engine::EventBus::Handler handler);
    void Unregister(engine::BusToken token) { bus_.Unregister(token); }
    std::size_t HandlerCount(SDKEventConstant type) const { return bus_.HandlerCount(static_cast<int>(type)); }

    // ---- Requests (each JSON object gets its "type") ----
    // Installs a new backend, then Init.
    void InitData(Json json);
    void Init(Json json);
    // A copy of loginJson (an empty object when none) with "type" 11 and "loginType".
    void Login(LoginType loginType, const Json& loginJson = Json::object());
    void Logout();
    void Statistics(Json json);
    void ChatQQ(const std::string& qqNum);
    void JoinQQGroup(const std::string& key, const std::string& groupUin);
    void RequestProductList(const ProductPrices& products);
    void Pay(PayType payType, const std::string& productId, const std::string& productName, double price,
             const std::string& orderId, const std::string& userId, int channel, const std::string& extra);
    void PayServer(Json json);
    void CheckLostOrder(const std::string& playerId, const std::string& cVersion, const std::string& sVersion);
    void Share(const std::string& refId, const std::string& title, const std::string& content,
               const std::string& imagePath, const std::string& url);
    // Captures the whole screen to "corvanel.png" in the data folder and shares it 0.4 s later.
    // A picture that could not be written is not shared: the share is answered as failed.
    void ShareFullScreen(const std::string& refId, const std::string& title, const std::string& content,
                         const std::string& downloadUrl);
    bool isHasVideoAds(const std::string& refId);
    void ShowVideoAds(const std::string& refId);
    void ShowBannerAds(const std::string& refId);
    void CloseBannerAds(const std::string& refId);
    void RealName(const std::string& userId, const std::string& name, const std::string& idNum);
    void Download();
    void Review();
    void Forum();
    bool IsInstallApp(AppType app);
    // The generic request with a one-shot callback. False (nothing sent) when the object has no
    // integer "type" or a callback already waits under its type; otherwise the callback (which may
    // be empty) waits under the type until an answer of it arrives or the time-out fails it.
    bool DoSDKAPI(const Json& json, Callback callback);

    // ---- Answers ----
    // A text that is no JSON object with an integer "type" is logged and raises nothing.
    void onSDKAPI(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The backend, held while it runs: a request may install a new one.
    std::shared_ptr<BaseSDK> Backend(const char* request) const;
    void Raise(int type, const Json& answer);

    BackendFactory backendFactory_;
    std::shared_ptr<BaseSDK> baseSDK_;
    engine::EventBus bus_;
};

}  // namespace bistro::Corvanel
