// The one door between the game and the phone platform's SDK. It keeps what the platform said
// about itself and who is logged in, turns the game's platform requests into JSON texts for a
// replaceable backend (SDKBase), and takes the platform's answers as JSON texts through public
// methods called by name on its object ("ZappzSDKManager"), stores what they say and raises them
// on the event bus under an SDKMessageKind. Purchases go to the store's billing bridge instead.
// Kept across scene changes; one per process.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/utils/json.h"
#include "platform/sdk_manager/product_info.h"
#include "platform/sdk_manager/report_type.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/sdk_channel.h"
#include "platform/sdk_manager/sdk_hooks.h"
#include "platform/sdk_manager/sdk_types.h"

namespace bistro {

class ZappzSDKManager : public engine::Component {
public:
    // The object's name, and so the "objName" the backend answers to.
    static constexpr const char* Tag = "ZappzSDKManager";
    static constexpr const char* consumeField = "consumeItem";
    static constexpr const char* noConsumeField = "skinSuite";
    // The price text the ready window shows for the patience item when no product list is asked.
    static constexpr const char* One_Yuan = "1";
    // File name of share screenshots in the persistent data folder.
    static constexpr const char* Imgae_Path = "Zappz.png";
    // The raw keys of the account lists (older game versions, and the accounts seen since).
    static constexpr const char* SDK_User_Key = "Player_Prefs_Key_SDK_User";
    static constexpr const char* SDK_User_New_Key = "Player_Prefs_Key_SDK_User_New";
    // The products whose store prices the shops show, in the order they are asked for.
    static constexpr const char* Price_Query_List =
        "consumeitem_31&consumeitem_11&consumeitem_12&consumeitem_13&consumeitem_41";
    // Purchase failure codes of the facade itself (the store's own codes are positive).
    static constexpr int Pay_Code_Busy = -100;        // another purchase is still waiting for its answer
    static constexpr int Pay_Code_No_Billing = -101;  // no billing bridge is wired
    // A platform user id goes into storage keys: 1 to this many ASCII letters and digits.
    static constexpr std::size_t Max_User_Id_Length = 64;

    using PayOk = std::function<void(const Json& info)>;  // info is null: the bridge returns none
    using PayFail = std::function<void(int code, const std::string& productId)>;
    using BackendFactory = std::function<std::unique_ptr<SDKBase>(ZappzSDKManager& facade)>;

    // The one facade; empty until the first GetInstance.
    static engine::Ref<ZappzSDKManager> instance;
    // First call: makes the object "ZappzSDKManager", keeps it across scene changes, adds the facade.
    static ZappzSDKManager* GetInstance();

    // Whether a platform user id may go into storage keys: 1 to Max_User_Id_Length ASCII letters
    // and digits (no "_", which separates an id from its suffix, no path or key characters).
    static bool IsPlainUserId(std::string_view id);

    ZappzSDKManager();

    // ---- What the platform said (defaults hold until the init answer) ----
    std::shared_ptr<SDKBase> sdkApi;
    bool isNeedLogin = true;  // storage keys take the account form while true
    bool isNeedLogout = false;
    bool isCanAds = true;
    bool isNeedRequestProductList = false;
    SDKChannel curSDKChannel = SDKChannel::Office_Taptap;
    std::string sdkInfo;
    std::string Down_URL;  // nothing sets it; a build that wants a link in shares does
    bool isInit = false;
    bool loginState = false;
    std::string userId;  // always a plain id or ""
    bool isCanShare = false;
    RegionType region = static_cast<RegionType>(0);
    bool isRealName = false;

    // What the facade needs from the game above it; wired by its owners at start-up.
    SDKHooks hooks;
    // The backend InitData installs; empty: the installed SDKBase.
    void SetBackendFactory(BackendFactory factory) { backendFactory_ = std::move(factory); }

    // ---- Requests ----
    // Installs a new backend, initialises the billing bridge, then Init.
    void InitData();
    void Init();
    void Login(LoginType type);
    void Logout();
    // Offline: the message box "Network_No_Connet" and no callback. Otherwise the billing bridge
    // buys the product and answers once: onOk for code 0, onFail(code, productId) for any other.
    // While a purchase waits for its answer another one fails at once with Pay_Code_Busy.
    void Pay(const ProductInfo& product, PayOk onOk, PayFail onFail);
    bool isPayPending() const { return payPending_; }
    // Asks the store for its prices, unless offline or already known.
    void RequestProductsData();
    bool isQuesetCompelete() const;
    // The store's price text of a product (any letter case), or none.
    std::optional<std::string> GetProductPrice(const std::string& productId) const;
    // The currency code directly followed by the price; "" when the price is not known.
    std::string GetProductPriceWithSymbol(const std::string& productId) const;
    std::map<std::string, std::string> productsInfo() const;
    std::string currencySymbol() const;
    const std::string& GetDownURL() const { return Down_URL; }
    // False only while a login is needed and none has succeeded.
    bool CheckCanEnterGame() const { return !isNeedLogin || loginState; }
    std::string GetDeviceUUID();
    void Ads(AdsType type);
    bool IsAdsReady(AdsType type);
    void ShowStartView() {}
    void ShowPauseView() {}
    // {"type", "name", "param", "description"} to the backend, and to the debug log. The installed
    // backend sends it nowhere.
    void Report(ReportType type, const std::string& param, const std::string& description);
    void RequestReview();
    // Online only: asks the platform for orders paid but not delivered; answered at OnSendServer.
    void CheckDropOderList();
    std::string doGetMetaData(const std::string& key);
    bool isNeedRealName() const { return region == RegionType::ChineseMainland; }
    void LoginRealName();
    void OpenRealName();
    // Captures the whole screen to "Zappz.png" in the data folder and shares it 0.4 s later
    // (unscaled, so also while paused). A picture that could not be written is not shared: the
    // share is reported failed on the event bus instead.
    void ShareFullScreen(ShareType type, const std::string& title, const std::string& content);
    void Share(int type, const std::string& title, const std::string& content, const std::string& imagePath,
               const std::string& url);
    void doShare(const std::string& json);
    // The backend's answer: a code ("1" accepted, "0" refused), "_" and the new gold total.
    std::string ModifyGold(int change, const std::string& reason);
    // True when the text reached the clipboard.
    bool CopyToClipboard(const std::string& text);

    // ---- Answers: one JSON text each, also called by name on the object ----
    // An answer that is not a JSON object, lacks a field or has a field of the wrong form changes
    // nothing and raises nothing; the log names the method and the field.
    void OnInit(const std::string& json);
    void OnLogin(const std::string& json);
    void OnPay(const std::string& json);
    void OnShare(const std::string& json);
    void OnAds(const std::string& json);
    void OnLogout();
    void OnRequestProductList(const std::string& json);
    // The back request (also the desktop's Escape key): closes a showing message box, otherwise
    // asks "Quit_Tip" with confirm (quits) and cancel.
    void OnQuit();
    void OnSendServer(const std::string& json);
    void OnLoginOutByQQ(const std::string& json);
    void OnLoginRealName(const std::string& json);
    void OnOpenRealName(const std::string& json);

    // A lost order delivered: the patience item, the hearts of the hearts pack or the gold of a gold
    // pack; other ids nothing.
    void RestoreDrop(const std::string& productId);
    // A new account takes over the progress of the last account stored by older game versions.
    void CheckUserID(std::string newUserId);

protected:
    void Awake() override;
    // The desktop's Escape key is the phone's back request.
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SDKBase> Backend(const char* request) const;
    // Parses an answer and runs read on it; false (logged) when it is no JSON object or read fails.
    bool ReadAnswer(const char* method, const std::string& text, const std::function<void(const Json&)>& read) const;
    void LoadTitleScene();

    BackendFactory backendFactory_;
    bool payPending_ = false;
};

}  // namespace bistro
