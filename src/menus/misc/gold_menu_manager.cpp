/*
 * Fills the gold shop from the suite table, slides its panel in and out, and carries a purchase
 * from the tap to the wallet. Start loads the products first, because the labels and PayGold read
 * them, then wires the cells and hides the panel. PayGold sends a product to the store, and both
 * answers end in the static OnPayProduct, which credits a success and tidies up the hub either
 * way. The flag paying_ spans the wait for an answer, while shown_ and isMove track the panel.
 */
#include "menus/misc/gold_menu_manager.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/misc/hub_panel.h"
#include "platform/billing/android_sdk_mgr.h"
#include "platform/sdk/sdk_utils.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/suite_loader.h"
#include "shell/game_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/player_money_data.h"

namespace bistro {

namespace {

using engine::SceneObject;

// Null when the suite table is not loaded, so callers test the row before reading it.
ConsumeDataPtr Row(const std::string& productId) {
    auto suite = GameDataManager::GetInstance().GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    return suite ? suite->GetConsumeData(productId) : nullptr;
}

// A null root or a path without a label is logged and otherwise ignored, so one missing label does
// not stop the rest of the panel.
void SetText(SceneObject* root, const std::string& path, const std::string& text) {
    SceneObject* obj = root ? root->Find(path) : nullptr;
    if (auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
    else engine::Log::Debug("GoldMenuManager: no label {}", path);
}

// Looked up afresh at each use, since the hub root may be gone by then; null in that case.
GamePassManager* Navigation() {
    PassCenter* hub = PassCenter::Live();
    return hub ? hub->gamePassManager.get() : nullptr;
}

}  // namespace

// Cell 1 gives 1 + 10, so "consumeItem_11"; cell 3 gives "consumeItem_13".
std::string GoldMenuManager::CellProduct(int cell) { return fmt::format("consumeItem_{}", cell + 10); }

int GoldMenuManager::PackGold(const std::string& productId) {
    ConsumeDataPtr row = Row(productId);
    if (!row) return 0;
    int gold = 0;
    const std::string& param = row->param;
    auto [end, ec] = std::from_chars(param.data(), param.data() + param.size(), gold);
    // The whole text must be one number that is not negative: "500" gives 500, while "500g" stops
    // before the end and "-5" is below zero, so both give 0, as does an empty text.
    if (ec != std::errc() || end != param.data() + param.size() || gold < 0) {
        engine::Log::Error("GoldMenuManager: the pack {} gives no whole amount of gold (\"{}\")", productId, param);
        return 0;
    }
    return gold;
}

void GoldMenuManager::Start() {
    // 1. The three packs.
    for (int i = 1; i <= Cell_Count; ++i) {
        const std::string id = CellProduct(i);
        if (ConsumeDataPtr row = Row(id)) {
            productDict[id] = ProductInfo{row->refId, row->name, row->price, row->onestoreRefId};
            // Serves the cell labels only; a purchase reads the table again through PackGold.
            product2GoldDict[id] = PackGold(id);
        } else {
            engine::Log::Error("GoldMenuManager: the suite table has no product {}", id);
        }
    }
    // 2. The title.
    SceneObject* panel = sceneObject()->Find("Content");
    content = panel;
    // With content left null, ShowWindow, Slide and UpdatePrice return at once, so the shop simply
    // stays out of use.
    if (!panel) {
        engine::Log::Error("GoldMenuManager: the shop has no Content");
        return;
    }
    if (SceneObject* title = panel->Find("Title/Text")) GameDataManager::ChangeContentTextByIdRichLabel(title, "GoldMenu_Title");
    // 3. The cells.
    engine::Ref<GoldMenuManager> self(this);
    for (int i = 1; i <= Cell_Count; ++i) {
        SceneObject* cell = panel->Find(fmt::format("Cell_{}", i));
        if (!cell) {
            engine::Log::Error("GoldMenuManager: the shop has no Cell_{}", i);
            // The other cells are still wired.
            continue;
        }
        const std::string id = CellProduct(i);
        if (SceneObject* text = cell->Find("Right/Text"))
            GameDataManager::ChangeContentTextByIdRichLabel(text, fmt::format("GoldMenu_Content_{}", i));
        // The click holds a handle and its own copy of the id, because both the loop's variable
        // and the shop may be gone when it runs.
        CommonUtils::AddButtonClick(cell, "Left", [self, id] {
            if (GoldMenuManager* shop = self.get()) shop->PayGold(id);
        });
        // A pack missing from the table shows "+0".
        auto gold = product2GoldDict.find(id);
        SetText(cell, "Right/Gold/Text", fmt::format("+{}", gold == product2GoldDict.end() ? 0 : gold->second));
    }
    // The panel's own close button is the gold button's second press.
    CommonUtils::AddButtonClick(panel, "CloseBtn", [] {
        // Tested first because the handler is the gold button's own: a tap while the navigation
        // counts the shop as closed must not act as a new press.
        if (GamePassManager* nav = Navigation(); nav && nav->isGoldMenuShowed) nav->OnClickGoldBtn(true);
    });
    // 4. Prices, and the panel starts hidden (its first slide's end runs the hub's hooks too).
    UpdatePrice();
    // The panel stays active until this slide ends; OnSlideDone then switches it off.
    HideWindow();
}

void GoldMenuManager::OnDestroy() { slide_.Kill(); }

void GoldMenuManager::UpdatePrice() {
    SceneObject* panel = content.get();
    if (!panel) return;
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    // The null test guards the later call through sdk as well, which is made only when answered is
    // true.
    const bool answered = sdk && sdk->isQuesetCompelete();
    for (int i = 1; i <= Cell_Count; ++i) {
        const std::string id = CellProduct(i);
        auto product = productDict.find(id);
        const int listPrice = product == productDict.end() ? 0 : product->second.price;
        // Stays empty before the store's answer or when the store gives no price for this id. With
        // code "USD" and price "0.99" the label reads "USD 0.99", with no code "0.99", and with no
        // store price and a list price of 6 just "6".
        std::optional<std::string> storePrice = answered ? sdk->GetProductPrice(id) : std::nullopt;
        // A list price is in no store's currency: it goes without a code.
        std::string text = storePrice && !AndroidSDKMgr::currencyCode.empty()
                               ? AndroidSDKMgr::currencyCode + " " + *storePrice
                               : storePrice.value_or(std::to_string(listPrice));
        SetText(panel, fmt::format("Cell_{}/Left/Text", i), text);
    }
}

bool GoldMenuManager::IsShown() const { return shown_ && !isMove; }

void GoldMenuManager::ShowWindow() {
    SceneObject* panel = content.get();
    if (!panel) return;
    // A finished hide switched the panel off, so it is switched on before it moves. The prices are
    // rewritten at each opening because the store may have answered since the last one.
    panel->SetActive(true);
    UpdatePrice();
    Slide(true);
}

void GoldMenuManager::HideWindow() { Slide(false); }

void GoldMenuManager::Slide(bool in) {
    SceneObject* panel = content.get();
    if (!panel) return;
    // A slide the other way is turned around; its end (and its report) never comes.
    isMove = true;
    // Records the direction at the start, not the end: while sliding in, IsOpen() is already true
    // but IsShown() is not.
    shown_ = in;
    engine::Ref<GoldMenuManager> self(this);
    slide_.To(panel, in ? Shown_Y : Hidden_Y, Slide_Time, [self, in] {
        if (GoldMenuManager* shop = self.get()) shop->OnSlideDone(in);
    });
}

void GoldMenuManager::OnSlideDone(bool in) {
    // Cleared before the hub is told, so IsShown() is already true when HubScreenShown runs.
    isMove = false;
    if (in) {
        HubScreenShown();
        return;
    }
    HubScreenHidden(&GamePassManager::ShowViewAfterGoldMenu);
    // Switched off only now, so the panel stays visible while it slides away.
    if (SceneObject* panel = content.get()) panel->SetActive(false);
}

// One purchase at a time: paying_ is set before Pay is called, so an answer that arrives during
// the call still clears it. An unknown product or a missing store bridge returns before the flag
// is set, which leaves the next tap free to try again.
void GoldMenuManager::PayGold(const std::string& refId) {
    if (paying_) {
        engine::Log::Debug("GoldMenuManager::PayGold {}: a purchase is still waiting for its answer", refId);
        return;
    }
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
    auto product = productDict.find(refId);
    ZappzSDKManager* sdk = ZappzSDKManager::GetInstance();
    if (product == productDict.end() || !sdk) {
        engine::Log::Error("GoldMenuManager::PayGold: no product {} to buy", refId);
        return;
    }
    // Offline the facade refuses with its own message and never answers: nothing waits then.
    paying_ = SDKUtils::IsCanConnet();
    engine::Ref<GoldMenuManager> self(this);
    // The answer may come long after this call, when the caller's string no longer exists, so the
    // callback keeps a copy.
    const std::string id = refId;
    // The answers hold no handle they would credit through: the shop may be gone when they come.
    sdk->Pay(
        product->second,
        [self, id](const Json&) {
            // Only the flag needs the live shop; the static call below credits the gold even when
            // the shop is gone.
            if (GoldMenuManager* shop = self.get()) shop->paying_ = false;
            OnPayProduct(PayProductyMessage(id, true));
        },
        [self](int code, const std::string& productId) {
            if (GoldMenuManager* shop = self.get()) shop->paying_ = false;
            OnPayFailed(code, productId);
        });
}

void GoldMenuManager::OnPayFailed(int code, const std::string& productId) {
    engine::Log::Debug("GoldMenuManager: the purchase of {} failed ({})", productId, code);
    // Code 1 shows the cancel text, any other code the failure text.
    if (PopUpWindow* box = PopUpWindow::GetInstance())
        box->ShowConfirmWindow(code == Store_Code_Cancelled ? Pay_Cancel_Tip : Pay_Fail_Tip);
    // Goes through the common end with isSuccess false, so nothing is credited but the busy
    // overlay still goes.
    OnPayProduct(PayProductyMessage(productId, false));
}

void GoldMenuManager::OnPayProduct(const PayProductyMessage& message) {
    engine::Log::Debug("productId = {},isSuccess = {}", message.productId, message.isSuccess);
    // Ids that are not consumables, and the patience item, leave before anything is touched, the
    // busy overlay included.
    if (message.productId.find(ZappzSDKManager::consumeField) == std::string::npos ||
        message.productId == Patience_Item)
        return;
    PassCenter* hub = PassCenter::Live();
    if (message.isSuccess) {
        GameManager* core = GameManager::instance.get();
        PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
        if (money) {
            // The amount is worked out from the table, not from product2GoldDict, which belongs to
            // a shop that may no longer exist.
            money->AddGoldCount(PackGold(message.productId), message.productId);
            // Paid with real money: committed now, not at the next full save.
            if (!engine::Application::Current().prefs().Flush())
                engine::Log::Error("GoldMenuManager: the gold of {} could not be committed yet", message.productId);
        } else {
            engine::Log::Error("GoldMenuManager: {} was paid but there is no wallet to credit", message.productId);
        }
        // Follows the credit, so the label is refreshed after the wallet has changed.
        if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr) nav->UpdateGoldText();
        if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get())
            sdk->Report(ReportType::buyGold, message.productId, "购买金币");
    }
    if (Loading* loading = Loading::instance.get()) loading->HideLoading();
    // Skipped outside the hub scene; the pending ids are not touched then.
    if (hub) hub->ShowAchaieveTip();
}

}  // namespace bistro
