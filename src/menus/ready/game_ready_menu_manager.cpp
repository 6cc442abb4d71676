/*
 * Runs the ready menu: its opening and closing, the entry into the level, the double-coin toggle
 * and the purchase of the patience item. ShowWindow keeps the level that OnClickEnter later
 * enters. isWindowMoveIng turns taps away while the parts move, and energyAning does so while the
 * hearts fly, so each path that sets one has to end by clearing it. A purchase may be answered by
 * the SDK's callback, by a bus message or by both in either order; purchases_ pairs the answers so
 * that one purchase grants one item.
 */
#include "menus/ready/game_ready_menu_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "framework/mvc/mvc_view.h"
#include "framework/popup/pop_up_window.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/ready_menu_window.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/product_info.h"
#include "platform/sdk_manager/report_type.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/pass_data.h"
#include "shell/config/suite_loader.h"
#include "shell/game_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_money_data.h"

namespace bistro {

namespace {

using engine::SceneObject;

void PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

constexpr const char* Item_Report_Text = "购买特殊道具";
constexpr const char* Common_Audio_Tag = "CommonAudio";

// The player paid: one more patience item, switched on, and the report. Needs no menu, so that a
// purchase answered after the hub has gone is not lost.
void AddPaidItem() {
    GameManager* core = GameManager::instance.get();
    if (PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr) money->AddItemPatientCount();
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get())
        sdk->Report(ReportType::buySpecialItem, GameReadyMenuManager::Consume_Item_Paitent_Buff, Item_Report_Text);
}

}  // namespace

PlayerMoneyData* GameReadyMenuManager::GetPlayerMoneyData() const {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerMoneyData() : nullptr;
}

// An offset of -70 when the core reports isIphoneX; 0 otherwise, also while there is no core.
float GameReadyMenuManager::GetADPosY() const {
    GameManager* core = GameManager::instance.get();
    return core && core->isIphoneX ? -70.0f : 0.0f;
}

// ---- Life ----

void GameReadyMenuManager::Awake() {
    // A window assigned beforehand wins. The search includes inactive children, because a closed
    // window is an inactive object.
    ReadyMenuWindow* window = readyMenuWindow.get();
    if (!window) window = GetComponentInChildren<ReadyMenuWindow>(true);
    readyMenuWindow = window;
    if (!window) {
        engine::Log::Error("GameReadyMenuManager: no ready window");
        return;
    }
    SceneObject* root = window->sceneObject();
    allViewObj = root->Find("AllView");
    startButtonObj = root->Find("StartButton");
    adButtonObj = root->Find("AD");
    consumeItemObj = root->Find("ConsumeItem");

    // The parts start in the same hidden places that OnClickCancel sends them back to, so the
    // first opening moves like every later one.
    if (SceneObject* all = allViewObj.get()) {
        engine::Vec3 at = all->transform().localPosition();
        all->transform().SetLocalPosition({0, AllView_Hidden_Y, at.z});
    }
    if (SceneObject* start = startButtonObj.get()) start->transform().SetLocalScale({0, 0, 0});
    if (SceneObject* item = consumeItemObj.get()) {
        engine::Vec3 at = item->transform().localPosition();
        item->transform().SetLocalPosition({ConsumeItem_Hidden_X, at.y, at.z});
        if (SceneObject* icon = item->Find("Icon")) {
            engine::Transform& t = icon->transform();
            // One round goes 1.2, 1.0, 0.8, 1.0 at 0.2 s a step, 0.8 s in all. It ends at normal
            // size, so the next round starts without a jump.
            itemIconShakeSequnce = engine::Sequence::Create();
            for (float scale : {1.2f, 1.0f, 0.8f, 1.0f}) {
                engine::Tween step = engine::ScaleTo(t, scale, 0.2f);
                step.SetEase(engine::Ease::Linear);
                itemIconShakeSequnce.Append(step);
            }
            // Endless and not killed by itself, so one sequence can be played and paused over many
            // openings; OnDestroy ends it.
            itemIconShakeSequnce.SetLoops(-1).SetAutoKill(false);
            itemIconShakeSequnce.Pause();
        }
    }
    CheckInitIphoneX();

    if (GameEventBus* bus = GameEventBus::GetInstance())
        payListener_ = bus->Listen(SDKMessageKind::PayProduct,
                                   [this](int key, const engine::BusMessage& message) { ReceveMsg(key, message); });
}

void GameReadyMenuManager::Start() {
    // The double-coin toggle is never shown; its tweens run on the hidden object.
    if (SceneObject* ad = adButtonObj.get()) ad->SetActive(false);
}

void GameReadyMenuManager::OnDestroy() {
    // The bus handler holds a bare this, so it must be gone before the component is.
    payListener_.Reset();
    itemIconShakeSequnce.Kill();
}

// ---- Opening and closing ----

void GameReadyMenuManager::PopStartButton(bool in, std::function<void()> done) {
    SceneObject* start = startButtonObj.get();
    // A pop still running ends first, so that whatever waits on it still runs.
    startButtonTween_.Kill(true);
    // Without a button the callback still runs at once; ShowWindow relies on it to clear
    // isWindowMoveIng.
    if (!start) {
        if (done) done();
        return;
    }
    // Both directions swell to 1.2 in 0.15 s and then take 0.05 s to reach the end size, 1 when
    // showing and 0 when hiding: 0.2 s together.
    engine::Transform& t = start->transform();
    engine::Sequence pop = engine::Sequence::Create();
    engine::Tween up = engine::ScaleTo(t, 1.2f, 0.15f);
    up.SetEase(engine::Ease::Linear);
    engine::Tween settle = engine::ScaleTo(t, in ? 1.0f : 0.0f, 0.05f);
    settle.SetEase(engine::Ease::Linear);
    pop.Append(up).Append(settle);
    if (done) pop.OnComplete(std::move(done));
    startButtonTween_ = pop;
}

void GameReadyMenuManager::ShowWindow(PassLevelDataPtr level) {
    // While the start's hearts fly the level is being entered: a new opening would let a second
    // start begin.
    if (isWindowMoveIng || energyAning) return;
    if (!level) {
        engine::Log::Error("GameReadyMenuManager::ShowWindow: no level");
        return;
    }
    energyAning = false;
    isWindowMoveIng = true;
    CheckAutoGold();
    if (SceneObject* all = allViewObj.get())
        engine::LocalMoveYTo(all->transform(), 0, Window_Move_Time).SetEase(engine::Ease::OutQuad);

    // The timer and the tweens may finish after the menu has gone, so each callback holds a Ref
    // and checks it again.
    engine::Ref<GameReadyMenuManager> self(this);
    engine::Timer(this, 0.1f).OnComplete([self] {
        GameReadyMenuManager* menu = self.get();
        if (!menu) return;
        // The end of this pop unlocks the menu, about 0.3 s after the call: 0.1 s of timer and 0.2
        // s of pop. Until then closing, starting and the item button do nothing.
        menu->PopStartButton(true, [self] {
            if (GameReadyMenuManager* m = self.get()) m->isWindowMoveIng = false;
        });
        if (SceneObject* ad = menu->adButtonObj.get()) {
            MVCView::SetFontPack(ad->Find("ImageTxt"), "Ad_Word");
            engine::LocalMoveYTo(ad->transform(), 0, Window_Move_Time);
        }
        if (SceneObject* item = menu->consumeItemObj.get())
            engine::LocalMoveXTo(item->transform(), ConsumeItem_Shown_X, Window_Move_Time).OnComplete([self] {
                GameReadyMenuManager* m = self.get();
                GameManager* core = GameManager::instance.get();
                // After three levels in a row with no aim finished the item calls attention to itself.
                if (m && core && core->failureCount > 2) m->itemIconShakeSequnce.Play();
            });
    });

    passLevelData = std::move(level);
    ReadyMenuWindow* window = readyMenuWindow.get();
    // A window that is already active only gets the new level; Show is not called a second time.
    if (window && !window->sceneObject()->activeSelf()) {
        window->sceneObject()->SetActive(true);
        window->Show();
    }
}

// Closes in two stages: the start button and the side items leave at once, the board follows after
// 0.15 s. The lock stays on until the board has arrived. With needJumpToChefPanel the upgrade
// window is opened after that, when the ready window is already inactive.
void GameReadyMenuManager::OnClickCancel(bool needJumpToChefPanel) {
    if (isWindowMoveIng) return;
    isWindowMoveIng = true;
    PopStartButton(false);
    if (SceneObject* ad = adButtonObj.get()) engine::LocalMoveYTo(ad->transform(), AdButton_Hidden_Y, Window_Move_Time);
    itemIconShakeSequnce.Pause();
    if (SceneObject* item = consumeItemObj.get())
        engine::LocalMoveXTo(item->transform(), ConsumeItem_Hidden_X, Window_Move_Time);

    engine::Ref<GameReadyMenuManager> self(this);
    engine::Timer(this, 0.15f).OnComplete([self, needJumpToChefPanel] {
        GameReadyMenuManager* menu = self.get();
        SceneObject* all = menu ? menu->allViewObj.get() : nullptr;
        // The common end of closing. The window is switched off and the lock cleared before the
        // navigation is asked for the upgrade window, so a missing hub cannot leave the menu
        // locked.
        auto closed = [self, needJumpToChefPanel] {
            GameReadyMenuManager* m = self.get();
            if (!m) return;
            if (ReadyMenuWindow* window = m->readyMenuWindow.get()) window->sceneObject()->SetActive(false);
            m->isWindowMoveIng = false;
            if (!needJumpToChefPanel) return;
            PassCenter* hub = PassCenter::Live();
            if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr)
                nav->ShowWindow(GamePassManager::Button_Upgrade);
            else
                engine::Log::Debug("GameReadyMenuManager: no hub navigation to open the upgrade window");
        };
        // With no board to move there is no tween to wait for, so the ending runs directly.
        if (!all) {
            closed();
            return;
        }
        engine::LocalMoveYTo(all->transform(), AllView_Hidden_Y, Window_Move_Time)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete(closed);
    });
}

// Acts only when the wanted state differs from IsShowBtn, so repeating the same request does not
// replay the pop.
void GameReadyMenuManager::ShowStartAndFoodSelectButton(bool show) {
    if (show && !IsShowBtn) {
        IsShowBtn = true;
        PopStartButton(true);
    } else if (!show && IsShowBtn) {
        IsShowBtn = false;
        PopStartButton(false);
    }
}

// ---- The start ----

void GameReadyMenuManager::OnClickEnter() {
    // A start needs a resting menu, at least one chef in the Work state, a level and a window. All
    // of this is checked before energyAning is set, since only the end of the hearts' flight
    // clears it again.
    if (isWindowMoveIng || energyAning) return;
    GameManager* core = GameManager::instance.get();
    PlayerChefData* chefs = core ? core->GetPlayerChefData() : nullptr;
    if (!chefs || !chefs->IsExistChefState(ChefState::Work)) return;
    if (!passLevelData) {
        engine::Log::Error("GameReadyMenuManager::OnClickEnter: no level to enter");
        return;
    }
    ReadyMenuWindow* window = readyMenuWindow.get();
    if (!window) return;
    // Energy is unlimited: the level's cost only says how many hearts fly.
    energyAning = true;
    engine::Ref<GameReadyMenuManager> self(this);
    window->DoFlyEnergyAni(passLevelData->costEnergy, [self] {
        GameReadyMenuManager* menu = self.get();
        if (!menu) return;
        menu->energyAning = false;
        // Read from the menu when the hearts have landed. ShowWindow refuses new levels while
        // energyAning is set, so this is still the level the tap was meant for.
        PassLevelDataPtr level = menu->passLevelData;
        if (!level) return;
        PassDataPtr month = level->GetPassData();
        // The level type of the month's data takes precedence; the level's own is used only when
        // it has no such data.
        const int levelType = month ? month->levelType : level->levelType;
        PassCenter* hub = PassCenter::Live();
        if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr)
            nav->EnterLevel(levelType, level->month, level->level);
        else
            engine::Log::Error("GameReadyMenuManager: no hub navigation to enter {}", level->refId);
        PlaySound(AudioConstant::Button);
        engine::Log::Debug("enter levelType ={},month = {},level = {}",
                           levelType == static_cast<int>(LevelType::Activity) ? "Activity" : "Basic", level->month,
                           level->level);
    });
}

// ---- Double coin ----

void GameReadyMenuManager::CheckAutoGold() {
    // Brings the tick and the window's bonus tip in line with the core's flag, at each opening and
    // after each toggle. Without a core the toggle counts as off.
    GameManager* core = GameManager::instance.get();
    const bool on = core && core->IsOpenGlodAds;
    if (SceneObject* ad = adButtonObj.get())
        if (SceneObject* tick = ad->Find("Checkbox/Tick")) tick->SetActive(on);
    if (ReadyMenuWindow* window = readyMenuWindow.get()) window->CheckBounsTip();
}

void GameReadyMenuManager::OnAdBtnClicked() {
    if (isWindowMoveIng) return;
    GameManager* core = GameManager::instance.get();
    if (!core) return;
    // The text is chosen before SetupOpenGoldAds runs, so it follows the state the tap found: on
    // gives "GoldAds_Cancel", off gives "GoldAds_Open".
    if (PopUpWindow* box = PopUpWindow::GetInstance())
        box->ShowConfirmWindowFontSize(core->IsOpenGlodAds ? "GoldAds_Cancel" : "GoldAds_Open");
    core->SetupOpenGoldAds();
    // Has to follow SetupOpenGoldAds, or the tick would show the state from before the tap.
    CheckAutoGold();
    PlaySound(AudioConstant::Button);
}

void GameReadyMenuManager::OnAdSucceed() {
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow("Double_Coin_Tip");
    // OnAdFailed does nothing but play the common sound, so the success path shares it after its
    // message.
    OnAdFailed();
}

void GameReadyMenuManager::OnAdFailed() {
    // The scene's common sound player, found by its tag.
    SceneObject* player = engine::Application::Current().scenes().FindWithTag(Common_Audio_Tag);
    if (auto* source = player ? player->GetComponent<engine::AudioSource>() : nullptr) source->Play();
}

// Stretches and lowers the toggle's background on phones with isIphoneX; others keep the
// template's layout. Awake calls it after the lookups because it needs adButtonObj.
void GameReadyMenuManager::CheckInitIphoneX() {
    GameManager* core = GameManager::instance.get();
    if (!core || !core->isIphoneX) return;
    SceneObject* ad = adButtonObj.get();
    if (SceneObject* background = ad ? ad->Find("Background") : nullptr) {
        background->transform().SetLocalScale({1.7f, 1.3f, 1});
        background->transform().SetLocalPosition({0, -880, 1});
    }
}

// ---- Patience item ----

void GameReadyMenuManager::OnConsumeItemClicked() {
    if (isWindowMoveIng) return;
    itemIconShakeSequnce.Pause();
    if (GameManager* core = GameManager::instance.get()) core->RestFailureCount();
    if (ReadyMenuWindow* window = readyMenuWindow.get()) window->ShowConsumeItemView(true);
    PlaySound(AudioConstant::Button);
}

// The tick needs both an item in stock and the item switched on: two items switched off show none,
// and neither does missing money data.
void GameReadyMenuManager::CheckShowItemTick() {
    PlayerMoneyData* money = GetPlayerMoneyData();
    SceneObject* item = consumeItemObj.get();
    if (SceneObject* tick = item ? item->Find("Tick") : nullptr)
        tick->SetActive(money && money->GetItemPatientCount() > 0 && money->IsItemEquipState());
}

void GameReadyMenuManager::PayForPatienceItem() {
    auto suite = GameDataManager::GetInstance().GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    ConsumeDataPtr row = suite ? suite->GetConsumeData(Consume_Item_Paitent_Buff) : nullptr;
    ZappzSDKManager* sdk = ZappzSDKManager::GetInstance();
    if (!row || !sdk) {
        engine::Log::Error("GameReadyMenuManager: no product row {} to buy", Consume_Item_Paitent_Buff);
        return;
    }
    // A purchase answered only by callback would otherwise remain the oldest one without a bus
    // answer, and would take the bus answer meant for the new purchase.
    DropFinishedPurchases();
    // The callbacks carry a number and not a pointer, because adding or erasing entries moves the
    // others in the list.
    const int token = ++nextPurchaseToken_;
    // Entered before Pay is called, so that an answer arriving during the call already finds its
    // entry.
    purchases_.push_back(Purchase{token});
    ProductInfo product{Consume_Item_Paitent_Buff, row->name, row->price, row->onestoreRefId};
    engine::Ref<GameReadyMenuManager> self(this);
    sdk->Pay(
        product,
        [self, token](const Json&) {
            // With the menu gone there is no entry and no window to update, but the player has
            // paid, so the item is still added.
            if (GameReadyMenuManager* menu = self.get())
                menu->OnPayAnswer(token, true, 0);
            else
                AddPaidItem();
        },
        [self, token](int code, const std::string&) {
            // A failed purchase grants nothing, so with the menu gone there is nothing left to do.
            if (GameReadyMenuManager* menu = self.get()) menu->OnPayAnswer(token, false, code);
        });
}

// Null once the purchase has been dropped. The pointer holds only until the list next changes.
GameReadyMenuManager::Purchase* GameReadyMenuManager::FindPurchase(int token) {
    auto it = std::find_if(purchases_.begin(), purchases_.end(), [token](const Purchase& p) { return p.token == token; });
    return it == purchases_.end() ? nullptr : &*it;
}

void GameReadyMenuManager::DropFinishedPurchases() {
    // A purchase answered by its callback whose bus answer has not come is done: that bridge
    // answers by callback only. One whose bus answer came first still waits for its callback.
    purchases_.erase(std::remove_if(purchases_.begin(), purchases_.end(),
                                    [](const Purchase& p) { return p.callbackSeen; }),
                     purchases_.end());
}

// Takes the callback's half of the answer. If the callback comes first, the entry stays with
// callbackSeen set and waits for the bus; if the bus came first, both marks are now set and the
// entry is erased.
void GameReadyMenuManager::OnPayAnswer(int token, bool success, int code) {
    Purchase* purchase = FindPurchase(token);
    if (!purchase) {
        engine::Log::Debug("GameReadyMenuManager: an answer for a purchase no longer kept ({})", token);
        return;
    }
    purchase->callbackSeen = true;
    // The facade's own refusals never reach the store, so no bus answer follows them.
    const bool refused = code == ZappzSDKManager::Pay_Code_Busy || code == ZappzSDKManager::Pay_Code_No_Billing;
    // Counting the bus answer as seen lets the entry go at once, so it cannot claim the bus answer
    // of another purchase.
    if (refused) purchase->busSeen = true;
    TakeAnswer(purchase, success);
    // Looked up again because TakeAnswer calls into the window, the loading screen and the hub; if
    // one of them changes the list, the old pointer no longer holds.
    purchase = FindPurchase(token);
    // The pointer difference is the entry's index, 2 for the third purchase, which erase needs as
    // an iterator.
    if (purchase && purchase->busSeen)
        purchases_.erase(purchases_.begin() + (purchase - purchases_.data()));
}

void GameReadyMenuManager::ReceveMsg(int key, const engine::BusMessage& message) {
    engine::Log::Debug("GameReadyMenuManager::ReceveMsg {}", key);
    if (key != static_cast<int>(SDKMessageKind::PayProduct)) return;
    if (const auto* pay = dynamic_cast<const PayProductyMessage*>(&message)) OnBuyItemBuffSuccessed(*pay);
}

void GameReadyMenuManager::OnBuyItemBuffSuccessed(const PayProductyMessage& message) {
    // Only this item's purchases are kept in the list, so a bus answer about another product must
    // not be matched against it.
    if (message.productId.find(ZappzSDKManager::consumeField) == std::string::npos ||
        message.productId != Consume_Item_Paitent_Buff)
        return;
    // The answer belongs to the oldest purchase no bus answer has been matched to yet.
    auto it = std::find_if(purchases_.begin(), purchases_.end(), [](const Purchase& p) { return !p.busSeen; });
    if (it == purchases_.end()) {
        // A purchase none of ours waits for (asked before this hub was built): taken as it comes.
        Purchase lone;
        // A local entry gets the usual treatment without joining the list, where it would wait for
        // a callback that this menu did not register.
        lone.busSeen = true;
        TakeAnswer(&lone, message.isSuccess);
        return;
    }
    // The token is copied first, since the iterator may no longer hold after TakeAnswer.
    const int token = it->token;
    it->busSeen = true;
    TakeAnswer(&*it, message.isSuccess);
    Purchase* purchase = FindPurchase(token);
    if (purchase && purchase->callbackSeen)
        purchases_.erase(purchases_.begin() + (purchase - purchases_.data()));
}

// Decides what one answer changes. Success followed by success grants once; success followed by
// failure keeps the item; failure followed by success grants on the second answer. A first failure
// grants nothing but still hides the loading screen.
void GameReadyMenuManager::TakeAnswer(Purchase* purchase, bool success) {
    const bool first = !purchase->answered;
    const bool grant = success && !purchase->granted;
    purchase->answered = true;
    // Marked before GrantItem runs, so an answer arriving during the grant cannot grant again.
    if (grant) purchase->granted = true;
    // A later answer of the same purchase changes nothing unless it is the first success.
    if (!first && !grant) return;
    if (grant) GrantItem();
    if (Loading* loading = Loading::GetInstance()) loading->HideLoading();
    if (PassCenter* hub = PassCenter::Live()) hub->ShowAchaieveTip();
}

void GameReadyMenuManager::GrantItem() {
    // The stock grows first, because CheckShowItemTick below reads the count to decide about the
    // tick.
    AddPaidItem();
    if (ReadyMenuWindow* window = readyMenuWindow.get()) window->ShowConsumeItemView(false);
    CheckShowItemTick();
}

}  // namespace bistro
