/*
 * Drives the energy refill window: it finds its parts once, pops open, sells or grants hearts, and
 * animates them into its bar. The flag aning ties the steps together: the pop, a purchase and an
 * ad each raise it, their end lowers it, and while it is up the buttons and closing are ignored.
 * Answers from the store and the ad credit the energy first and touch the window only if it still
 * exists. Flying hearts are queued with a wait of their own and released by Update, which also
 * refreshes the ad part. Hiding the hub's other bars and bringing them back is paired between
 * opening and closing.
 */
#include "menus/misc/recovery_menu.h"

#include <algorithm>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/pass_center.h"
#include "platform/ads/ad_mgr.h"
#include "platform/sdk/sdk_utils.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/suite_loader.h"
#include "shell/energy/common_energy_fly_obj.h"
#include "shell/energy/energy_manager.h"
#include "shell/energy_bar/common_energy_bar.h"

namespace bistro {

engine::Ref<RecoveryMenu> RecoveryMenu::_instance;

namespace {

using engine::SceneObject;

std::string Said(const std::string& key) { return CommonUtils::GetStr(LocalString::TryGet(key)); }

// The text of key with "{0}" replaced, as plain text.
std::string SaidWith(const std::string& key, const std::string& value) {
    // Only the first "{0}" is replaced; a text without one comes back unchanged.
    std::string text = Said(key);
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

void SetActive(SceneObject* obj, bool on) {
    // Compares first because ShowAdState comes through here at every Update, mostly with nothing
    // to change.
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

void SetActive(const engine::Ref<engine::Text>& label, bool on) { SetActive(label ? label->sceneObject() : nullptr, on); }

engine::Vec2 WorldOf(SceneObject* obj) {
    if (!obj) return {0, 0};
    const engine::Vec3 at = obj->transform().position();
    return {at.x, at.y};
}

}  // namespace

RecoveryMenu* RecoveryMenu::Instance() {
    // The stored reference is tried first; when it no longer yields a window, the one of the live
    // hub is looked up and stored in its place.
    if (RecoveryMenu* live = _instance.get()) return live;
    PassCenter* hub = PassCenter::Live();
    SceneObject* obj = hub ? hub->RecoveryMenuObj.get() : nullptr;
    RecoveryMenu* menu = obj ? obj->GetComponent<RecoveryMenu>() : nullptr;
    if (!menu) {
        engine::Log::Warning("RecoveryMenu::Instance: the hub has no energy refill window");
        return nullptr;
    }
    _instance = menu;
    // Leaves a window met for the first time set up and closed; it opens only through DoShow.
    menu->InitData();
    return menu;
}

SceneObject* RecoveryMenu::Part(const char* path) const {
    // Paths are relative to the window's own object. A missing part is logged and returned as
    // null, and the code that uses the parts later skips null ones.
    SceneObject* obj = sceneObject()->Find(path);
    if (!obj) engine::Log::Error("RecoveryMenu: the window has no {}", path);
    return obj;
}

engine::Text* RecoveryMenu::Label(const char* path) const {
    SceneObject* obj = Part(path);
    return obj ? obj->GetComponent<engine::Text>() : nullptr;
}

void RecoveryMenu::InitData() {
    // DoShow calls this again at every opening. Without the guard the buttons would be bound anew
    // each time, and the SetActive(false) at the end would run again.
    if (inited_) return;
    inited_ = true;
    if (SceneObject* black = Part("BlackImg")) blackImg = black->GetComponent<engine::Image>();
    contentNode = Part("Content");
    titleText = Label("Content/Title");
    heartFiveBtn = Part("Content/Btn_0");
    heartFiveTip = Label("Content/Heart_Five/Tip");
    heartFivePriceTip = Label("Content/Btn_0/Num");
    timeTip_0 = Label("Content/TimeTip_0");
    timeTip_1 = Label("Content/TimeTip_1");
    timeTip_2 = Label("Content/TimeTip_2");
    ADBtn = Part("Content/ADBtn");
    ADBtnTip = Label("Content/ADBtn/Tip");
    Tip = Label("Content/Tip/Word");
    closeBtn = Part("Content/CloseBtn");
    // The click handlers hold a reference instead of a bare this, so a click that comes after the
    // window is gone does nothing.
    engine::Ref<RecoveryMenu> self(this);
    CommonUtils::AddButtonClick(sceneObject(), "Content/Btn_0", [self] {
        if (RecoveryMenu* menu = self.get()) menu->OnClickFiveBtn();
    });
    CommonUtils::AddButtonClick(sceneObject(), "Content/ADBtn", [self] {
        if (RecoveryMenu* menu = self.get()) menu->OnClickADBtn();
    });
    CommonUtils::AddButtonClick(sceneObject(), "Content/CloseBtn", [self] {
        if (RecoveryMenu* menu = self.get()) menu->OnClickCloseBtn();
    });
    // Until the store has answered, the table's list price.
    auto suite = GameDataManager::GetInstance().GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    if (ConsumeDataPtr row = suite ? suite->GetConsumeData(Five_Hearts_Product) : nullptr)
        SetText(heartFivePriceTip, std::to_string(row->price));
    sceneObject()->SetActive(false);
}

bool RecoveryMenu::IsOpen() const { return sceneObject()->activeInHierarchy(); }

void RecoveryMenu::DoShow() {
    EnergyManager* energy = EnergyManager::Instance();
    // A missing energy manager is treated like unlimited energy: the window stays as it was.
    if (!energy || energy->IsInfiniteY()) {
        engine::Log::Debug("RecoveryMenu::DoShow: energy is unlimited; the refill window stays closed");
        return;
    }
    InitData();
    // 1.
    sceneObject()->SetActive(true);
    // The add button is what opens this window, so the window's own bar goes without it.
    SetActive(sceneObject()->Find("Content/EnergyBar/AddBtn"), false);
    // 2.
    SetText(titleText, Said("RecoveryMenuTip_0"));
    SetText(heartFiveTip, Said("RecoveryMenuTip_1"));
    SetText(ADBtnTip, Said("RecoveryMenuTip_4"));
    SetText(Tip, Said("RecoveryMenuTip_5"));
    // 3. The store's price once it has answered; otherwise it is asked and the label stays.
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get(); sdk && sdk->isNeedRequestProductList) {
        if (sdk->isQuesetCompelete()) SetText(heartFivePriceTip, sdk->GetProductPriceWithSymbol(Five_Hearts_Product));
        else sdk->RequestProductsData();
    }
    // 4. The backdrop darkens.
    fade_.Kill();
    if (engine::Image* black = blackImg.get()) {
        // Starts fully transparent at every opening and reaches alpha 0.5 in 0.4 s, whatever an
        // earlier fade left behind.
        black->color = {0, 0, 0, 0};
        fade_ = engine::ColorTo(*black, {0, 0, 0, Backdrop_Alpha}, Backdrop_Fade);
        fade_.SetLink(black->sceneObject());
    }
    // 5. The body pops open; the buttons wait for it.
    if (SceneObject* content = contentNode.get()) {
        content->SetActive(true);
        content->transform().SetLocalScale({0, 0, 1});
        aning = true;
        // A pop left over from before must not go on: its closing callback would lower aning in
        // the middle of the new one.
        pop_.Kill();
        engine::Transform& t = content->transform();
        engine::Sequence pop = engine::Sequence::Create();
        // The body grows from 0 to 1.1, dips to 0.9 and settles at 1.0, in 0.15 + 0.13 + 0.1 =
        // 0.38 s. The callback appended last then frees the buttons.
        pop.Append(engine::ScaleTo(t, 1.1f, 0.15f));
        pop.Append(engine::ScaleTo(t, 0.9f, 0.13f));
        pop.Append(engine::ScaleTo(t, 1.0f, 0.1f));
        engine::Ref<RecoveryMenu> self(this);
        pop.AppendCallback([self] {
            if (RecoveryMenu* menu = self.get()) menu->aning = false;
        });
        pop.SetLink(content);
        pop_ = pop;
    }
    // 6. Only this window's bar shows.
    ShowOtherBars(false);
    // Sets the ad part right away, so the window does not open with the look it had when it was
    // last closed.
    ShowAdState();
}

void RecoveryMenu::DoHide() {
    // Keeps the window open until the pop has ended or the store or the ad has answered.
    if (aning) return;
    sceneObject()->SetActive(false);
    ShowOtherBars(true);
}

void RecoveryMenu::OnClickCloseBtn() {
    engine::Log::Debug("RecoveryMenu::OnClickCloseBtn");
    if (!aning) DoHide();
}

void RecoveryMenu::ShowOtherBars(bool show) {
    if (show) {
        // Only bars that this window switched off come back; a bar that was already off before the
        // opening stays off. Clearing the list makes a second call harmless.
        for (const engine::Ref<SceneObject>& bar : hiddenBars_)
            if (SceneObject* obj = bar.get()) obj->SetActive(true);
        hiddenBars_.clear();
        return;
    }
    // The search starts at the window's parent, so it covers the bars beside the window as well as
    // its own, which the loop has to leave out.
    SceneObject* hub = sceneObject()->parent();
    if (!hub) return;
    for (CommonEnergyBar* bar : hub->GetComponentsInChildren<CommonEnergyBar>()) {
        SceneObject* obj = bar->sceneObject();
        // Skipping inactive bars also keeps a repeated hiding from listing a bar twice, since
        // those hidden earlier are no longer active.
        if (obj->IsChildOf(sceneObject()) || !obj->activeSelf()) continue;
        obj->SetActive(false);
        hiddenBars_.emplace_back(obj);
    }
}

// ---- Five hearts ----

void RecoveryMenu::OnClickFiveBtn() {
    engine::Log::Debug("RecoveryMenu::OnClickFiveBtn");
    if (aning) return;
    ZappzSDKManager* sdk = ZappzSDKManager::GetInstance();
    if (!sdk) return;
    // Offline the facade says so and never answers: the window stays free.
    if (SDKUtils::IsCanConnet()) aning = true;
    engine::Ref<RecoveryMenu> self(this);
    // The hearts are the player's at the store's success, whatever became of the window.
    sdk->Pay(
        ProductInfo{Five_Hearts_Product, "", 0, ""},
        [self](const Json&) {
            // Credit first, then commit, then the show. A failed Flush is only logged, and the
            // hearts stay credited in the energy manager.
            if (EnergyManager* energy = EnergyManager::Instance()) energy->AddEnergyNum(Five_Hearts);
            if (!engine::Application::Current().prefs().Flush())
                engine::Log::Error("RecoveryMenu: the bought hearts could not be committed yet");
            if (RecoveryMenu* menu = self.get()) {
                // Lowered before the hearts take off, so the window can be used or closed while
                // they fly.
                menu->aning = false;
                SceneObject* from = menu->sceneObject()->Find("Content/Heart_Five");
                menu->DoFlyEnergyAni(WorldOf(from), Five_Hearts, nullptr);
            }
        },
        [self](int code, const std::string& productId) {
            engine::Log::Debug("RecoveryMenu: the purchase of {} failed ({})", productId, code);
            if (RecoveryMenu* menu = self.get()) menu->aning = false;
        });
}

// ---- A heart for an ad ----

void RecoveryMenu::OnClickADBtn() {
    engine::Log::Debug("RecoveryMenu::OnClickADBtn");
    if (aning) return;
    AdMgr* ads = AdMgr::Instance();
    if (!ads) return;
    // Raised before the ad is asked for: an answer given from inside the call would lower it
    // first, and raising it afterwards would leave the window locked.
    aning = true;
    engine::Ref<RecoveryMenu> self(this);
    ads->ShowRewardedAd(
        [self] {
            // The credit does not depend on the window, which may be gone by the time the ad ends.
            if (EnergyManager* energy = EnergyManager::Instance()) energy->AddEnergyNum(Ad_Hearts);
            if (RecoveryMenu* menu = self.get()) {
                menu->aning = false;
                SceneObject* from = menu->sceneObject()->Find("Content/Heart");
                menu->DoFlyEnergyAni(WorldOf(from), Ad_Hearts, nullptr);
            }
        },
        [self](int code) {
            engine::Log::Debug("RecoveryMenu: no heart for the ad ({})", code);
            if (RecoveryMenu* menu = self.get()) menu->aning = false;
        });
}

// ---- Hearts in flight ----

void RecoveryMenu::DoFlyEnergyAni(engine::Vec2 startPos, int num, std::function<void()> call) {
    if (num <= 0) {
        if (call) call();
        return;
    }
    const engine::Vec2 target = WorldOf(sceneObject()->Find("Content/EnergyBar"));
    // The counter and the callback are shared by all hearts, because this method returns long
    // before the last one lands.
    auto landed = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(call));
    engine::Ref<RecoveryMenu> self(this);
    for (int i = 0; i < num; ++i) {
        SceneObject* heart = CommonUtils::CreatObjectFromTemplate(sceneObject(), commonEnergyFlyObj);
        auto* fly = heart ? heart->GetComponent<CommonEnergyFlyObj>() : nullptr;
        if (!fly) {
            engine::Log::Error("RecoveryMenu: no flying heart {}", commonEnergyFlyObj);
            if (heart) engine::DestroyImmediate(heart);
            // A heart that could not be made counts as landed, so the callback is not lost: with 5
            // asked for and 1 failed, it runs after the 4 others arrive.
            if (++*landed == num && *done) (*done)();
            continue;
        }
        // Each heart starts from its place in the line, once its turn has come.
        heart->SetActive(false);
        fly->call = [self, landed, done, num] {
            // The window's own count drops only while the window exists, but the landing is
            // counted regardless, so call still runs.
            if (RecoveryMenu* menu = self.get()) --menu->flying_;
            if (++*landed == num && *done) (*done)();
        };
        ++flying_;
        // For 5 hearts the waits are 0, 0.1, 0.2, 0.3 and 0.4 s; the first leaves at the next
        // Update.
        pending_.push_back(PendingHeart{fly, Heart_Gap * static_cast<float>(i), startPos, target});
    }
}

void RecoveryMenu::Update() {
    ShowAdState();
    // The ad part is refreshed before this return, so its countdowns run on with no heart waiting.
    if (pending_.empty()) return;
    const float dt = engine::Application::Current().clock().deltaTime;
    for (PendingHeart& p : pending_) p.wait -= dt;
    for (PendingHeart& p : pending_) {
        if (p.wait > 0) continue;
        if (CommonEnergyFlyObj* fly = p.heart.get()) {
            // Takes the landing callback that DoFlyEnergyAni left on the heart and hands it back
            // together with the route.
            std::function<void()> arrived = std::move(fly->call);
            fly->InitData(p.from, p.to, std::move(arrived));
        }
        // An emptied reference marks the entry as done. The erasing waits until after the loop,
        // since removing entries inside it would invalidate the iteration.
        p.heart = {};
    }
    std::erase_if(pending_, [](const PendingHeart& p) { return !p.heart; });
}

void RecoveryMenu::OnDestroy() {
    pop_.Kill();
    fade_.Kill();
}

// ---- Ad state ----

RecoveryMenu::AdLook RecoveryMenu::LookFor(int code, float coolDownLeft, int secondsToMidnight) {
    // Works from its arguments, without asking the ad manager. Exactly one of three looks results,
    // and any code other than "can play" and "day cap" is shown as a cool-down.
    AdLook look;
    if (code == AdMgr::Code_Can_Play) {
        look.adButton = true;
    } else if (code == AdMgr::Code_Day_Cap) {
        look.dayCapTips = true;
        look.midnightText = SaidWith("ADTip_1", CommonUtils::FormatTime(std::max(secondsToMidnight, 0)));
    } else {
        look.coolDownTip = true;
        // Whole seconds are kept and the rest cut off: 59.9 becomes 59, and zero or a negative
        // time becomes 0.
        const int left = coolDownLeft > 0 ? static_cast<int>(coolDownLeft) : 0;
        look.coolDownText = SaidWith("RecoveryMenuTip_3", CommonUtils::FormatTimeByMin(left));
    }
    return look;
}

void RecoveryMenu::ShowAdState() {
    AdMgr* ads = AdMgr::Instance();
    if (!ads) return;
    const int code = ads->CheckCanPlayADS();
    // Asked anew at every call, so the shown times count down and the ad button returns by itself
    // once an ad can be played.
    const AdLook look = LookFor(code, ads->GetAdColdLeftTime(), CommonUtils::GetTodayLeftSecond());
    SetActive(ADBtn.get(), look.adButton);
    SetActive(timeTip_0, look.coolDownTip);
    SetActive(timeTip_1, look.dayCapTips);
    SetActive(timeTip_2, look.dayCapTips);
    if (look.coolDownTip) SetText(timeTip_0, look.coolDownText);
    if (look.dayCapTips) {
        SetText(timeTip_1, Said("ADTip_0"));
        SetText(timeTip_2, look.midnightText);
    }
}

}  // namespace bistro
