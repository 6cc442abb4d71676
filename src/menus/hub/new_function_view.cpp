/*
 * Shows a queue of notice ids one at a time: ShowView fills the queue, ShowCurrent draws the front
 * id, and OnButtonClicked removes it, then draws the next or hides. Describe turns an id into
 * plain values, which ShowCurrent applies to the scene before it pays an achievement's gold and
 * starts the pop-in. A tap counts only while a notice is open and its pop-in is over;
 * presentation_ ties each pop-in to the notice that started it. Sharing is a side path that leaves
 * through the SDK and returns over the event bus.
 */
#include "menus/hub/new_function_view.h"

#include <algorithm>

#include <charconv>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/share_art.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/sdk_types.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/achievement_loader.h"
#include "shell/config/chef_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

using engine::Vec3;

// Cuts an id at each underscore: "reward_1_100" gives "reward", "1", "100". The tail is pushed
// before the loop ends, so even an empty id gives one (empty) part and Describe can read parts[0]
// unchecked.
std::vector<std::string> Split(const std::string& id) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = id.find('_', from);
        parts.push_back(id.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

// The third part of an id as an integer; 0 (logged) when it is missing or not a number.
int Amount(const std::vector<std::string>& parts, const std::string& id) {
    int value = 0;
    if (parts.size() >= 3) {
        const std::string& t = parts[2];
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        // The whole part must be digits, with an optional minus: "100" gives 100, while "100x"
        // stops early and falls through to the logged 0.
        if (ec == std::errc() && end == t.data() + t.size()) return value;
    }
    engine::Log::Debug("NewFunctionView: notice {} has no amount", id);
    return 0;
}

std::string Text(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

// False as well when there is no SDK manager, so callers need no null check of their own.
bool SharingAllowed() {
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    return sdk && sdk->isCanShare;
}

}  // namespace

// Each "{0}" in the localized text becomes the number: a text "Get {0} coins" with 100 reads "Get
// 100 coins".
std::string NewFunctionView::FormatWithNumber(const std::string& textId, int number) {
    return StringUtils::ReplaceAll(Text(textId), "{0}", std::to_string(number));
}

// Works from the id's first part and changes nothing in the scene or the save. An id of an unknown
// kind keeps the defaults: no title, no body and the id itself as icon name in the item pack.
NewFunctionView::Notice NewFunctionView::Describe(const std::string& id, const AchievementLoader* achievements) {
    Notice n;
    n.iconPack = SubSpriteManagerConstant::PACK_ITEM;
    n.iconName = id;
    const std::vector<std::string> parts = Split(id);
    const std::string& kind = parts[0];
    // bodySet tells a body that was given from none at all; without it ShowCurrent leaves the text
    // label alone.
    auto body = [&n](std::string text) {
        n.bodySet = true;
        n.body = std::move(text);
    };
    if (kind == "chef") {
        n.titleId = "Unlock_New_Chef";
        body(Text("Unlock_Chef"));
        // The icon follows the chef's skin, not the id: a row chef_3 with skin 7 shows "chef_7".
        // Without a row the id stays the icon name.
        auto chefs = GameDataManager::GetInstance().GetLoader<ChefLoader>("chef");
        ChefDataPtr chef = chefs ? chefs->GetChefData(id) : nullptr;
        if (chef)
            n.iconName = "chef_" + std::to_string(chef->skin);
        else
            engine::Log::Debug("NewFunctionView: no chef row {}", id);
    } else if (kind == "foodMenu") {
        n.titleId = "Unlock_New_Recipes";
        body(Text("Unlock_Menu"));
    } else if (kind == "device") {
        n.titleId = "Unlock_New_Device";
        body(Text("Unlock_Device"));
    } else if (kind == "achievement") {
        n.titleId = "Unlock_New_Achievement";
        n.iconPack = SubSpriteManagerConstant::PACK_ACHIEVEMENT;
        // achievementId is filled only when the row exists, and ShowCurrent pays only when it is
        // filled, so an id missing from the table never reaches PayAchievement.
        AchievementDataPtr row = achievements ? achievements->GetAchievementData(id) : nullptr;
        if (row) {
            body(Text(row->description));
            n.iconName = row->icon;
            n.achievementId = id;
            n.achievementGold = row->gold;
        } else {
            engine::Log::Debug("NewFunctionView: no achievement row {}", id);
            // An empty name makes ShowCurrent skip the sprite lookup and clear the icon.
            n.iconName.clear();
        }
    } else if (kind == "skinSuite") {
        n.titleId = "Unlock_New_Clothing";
        body(Text("Unlock_Suite"));
        // Remembered in isCheckShow until the notice closes, when HideView asks the hub for its
        // tip.
        n.checkShow = true;
    } else if (kind == "reward") {
        n.titleId = "Get_Rewards";
        // The second part picks the reward. "reward_1_100" puts 100 into Item_Description_6 and
        // uses the icon "reward_1", because the full id carries the amount. Kinds 2 to 5 need no
        // amount and keep the full id as icon name.
        const std::string rewardKind = parts.size() > 1 ? parts[1] : "";
        if (rewardKind == "1") {
            body(FormatWithNumber("Item_Description_6", Amount(parts, id)));
            n.iconName = "reward_1";
        } else if (rewardKind == "2") {
            body(Text("Unlock_Chef"));
        } else if (rewardKind == "3" || rewardKind == "4" || rewardKind == "5") {
            body(Text("Unlock_Suite"));
        } else if (rewardKind == "6") {
            body(FormatWithNumber("Item_Description_101", Amount(parts, id)));
            n.iconName = "reward_6";
        } else if (rewardKind == "7") {
            body(FormatWithNumber("Item_Description_102", Amount(parts, id)));
            n.iconName = "reward_7";
        }
    }
    return n;
}

// Ties a tween to this view's scene object; new tweens of the view should go through here too.
engine::Tween NewFunctionView::Run(engine::Tween tween) {
    tween.SetLink(sceneObject());
    return tween;
}

void NewFunctionView::Start() { EnsureStarted(); }

// Called from both Start and ShowView, since a show may come before Start; started_ makes the
// second call do nothing, so the share answer is subscribed to once.
void NewFunctionView::EnsureStarted() {
    if (started_) return;
    started_ = true;
    achievementLoader = GameDataManager::GetInstance().GetLoader<AchievementLoader>(AchievementLoader::File_Name);
    engine::Ref<NewFunctionView> self(this);
    // The listener takes only Share_2, the type OnClickShare sends, so answers to other shares
    // open no box here. It holds a Ref and tests it first, so an answer that finds the view gone
    // is dropped.
    shareSubscription_ =
        GameEventBus::GetInstance()->Listen(SDKMessageKind::Share, [self](int, const engine::BusMessage& m) {
            const auto* share = dynamic_cast<const ShareMessage*>(&m);
            if (self && share && share->type == ShareType::Share_2) self->OnShareAnswer(share->isSuccess);
        });
    // The share pictures exist only where sharing does; this product has sharing off, so the
    // button stays switched off and the pack is not asked for.
    if (SharingAllowed()) ShareArt::Apply(FindChildInDict("ShareLogo"), FindChildInDict("ShareButton"));
    if (engine::SceneObject* logo = FindChildInDict("ShareLogo")) logo->SetActive(false);
    InitShareBtn();
}

// With sharing off the button is deactivated and gets no listener. Otherwise it is wired and left
// at scale zero, from which ShowCurrent grows it.
void NewFunctionView::InitShareBtn() {
    engine::SceneObject* button = FindChildInDict("ShareButton");
    if (!button) return;
    if (!SharingAllowed()) {
        button->SetActive(false);
        return;
    }
    if (auto* tap = button->GetComponent<engine::Button>()) {
        engine::Ref<NewFunctionView> self(this);
        // Dropping the earlier listener first keeps one tap from sharing twice if this runs again.
        if (shareToken_ >= 0) tap->onClick.RemoveListener(shareToken_);
        shareToken_ = tap->onClick.AddListener([self] {
            if (self) self->OnClickShare();
        });
    }
    button->transform().SetLocalScale({0, 0, 1});
}

// The logo goes on and the button off before the share call, so that a full-screen picture shows
// the logo without the button. The logo stays until the notice is confirmed; the button returns by
// timer, whatever the share's answer.
void NewFunctionView::OnClickShare() {
    engine::Log::Debug("分享道具");
    if (engine::SceneObject* logo = FindChildInDict("ShareLogo")) logo->SetActive(true);
    engine::SceneObject* button = FindChildInDict("ShareButton");
    if (button) button->SetActive(false);
    std::string title;
    // The title is read back from the label, so the shared text carries the wording on screen in
    // the player's language.
    if (engine::SceneObject* tips = FindChildInDict("TipsBG"))
        if (engine::SceneObject* t = tips->Find("Title"))
            if (auto* label = t->GetComponent<engine::Text>()) title = label->text;
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get())
        sdk->ShareFullScreen(ShareType::Share_2, Text("Appication_Name"), "[" + title + "]:" + Text("ShareContent_2"));
    if (!button) return;
    // The button can be destroyed before the delay ends, so the callback holds a Ref and checks
    // it.
    engine::Ref<engine::SceneObject> back(button);
    Run(engine::Timer(sceneObject(), Share_Back_Delay)).SetUpdate(true).OnComplete([back] {
        if (engine::SceneObject* b = back.get()) b->SetActive(true);
    });
}

void NewFunctionView::OnShareAnswer(bool success) {
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow(success ? "SHARE_SUCCESS" : "SHARE_FAILD");
}

// The shown_ test matters because HideView does not clear the list: a notice closed from outside
// may still hold ids, yet none is current.
std::string NewFunctionView::CurrentId() const {
    return shown_ && !outputData.functionRefId.empty() ? outputData.functionRefId.front() : std::string();
}

void NewFunctionView::ShowView(MVCOutputData* record) {
    EnsureStarted();
    const auto* data = dynamic_cast<const NewFunctionOutputData*>(record);
    // A show while a notice is open queues its ids behind the list on screen, so that nothing a
    // producer granted goes unannounced; an id still waiting in the list is not queued twice.
    if (shown_ && !outputData.functionRefId.empty()) {
        // The front id is still in the list while it is on screen, so a repeat of it is dropped
        // too. With "chef_3" showing, a second show of "chef_3" and "device_2" adds only
        // "device_2". Nothing is redrawn; the next confirmation reaches the new ids.
        if (data)
            for (const std::string& id : data->functionRefId)
                if (std::find(outputData.functionRefId.begin(), outputData.functionRefId.end(), id) ==
                    outputData.functionRefId.end())
                    outputData.functionRefId.push_back(id);
        return;
    }
    // A closed notice replaces its list, so ids left over from an earlier hide do not come back.
    if (data)
        outputData = *data;
    else
        outputData.functionRefId.clear();
    // An empty notice could never be confirmed and would hold the hub under it for good.
    if (outputData.functionRefId.empty()) {
        engine::Log::Warning("NewFunctionView: shown with no notice id; nothing to show");
        if (shown_) HideView();
        return;
    }
    ShowCurrent();
}

// Draws the front id without removing it; OnButtonClicked does that on confirmation.
void NewFunctionView::ShowCurrent() {
    shown_ = true;
    // A new number outdates the pop-in callback of the notice before, which compares its own copy
    // with this one.
    ++presentation_;
    if (engine::SceneObject* content = FindChildInDict("Content")) content->SetActive(true);
    if (!outputData.functionRefId.empty()) {
        const std::string id = outputData.functionRefId.front();
        const Notice notice = Describe(id, achievementLoader.get());
        engine::SceneObject* tips = FindChildInDict("TipsBG");
        if (!notice.titleId.empty())
            if (engine::SceneObject* title = tips ? tips->Find("Title") : nullptr)
                GameDataManager::ChangeContentTextByIdRichLabel(title, notice.titleId);
        if (notice.bodySet)
            if (engine::SceneObject* text = FindChildInDict("Text"))
                if (auto* label = text->GetComponent<engine::Text>()) label->text = notice.body;
        engine::SceneObject* item = FindChildInDict("Item");
        if (item) {
            engine::SpritePtr icon;
            if (SubSpriteManager* cache = SubSpriteManager::GetInstance(); cache && !notice.iconName.empty())
                icon = cache->GetSubSprite(notice.iconPack, notice.iconName);
            // A missing sprite shows no icon rather than the previous notice's.
            CommonUtils::ChangeSprite(item, icon);
        }
        // Gold is paid when the notice is drawn, not when it is confirmed, so closing it early
        // loses nothing.
        if (!notice.achievementId.empty()) PayAchievement(notice);
        // Or-ed rather than assigned: a skinSuite notice followed by a chef one must still bring
        // up the tip at the close.
        isCheckShow = isCheckShow || notice.checkShow;

        if (auto* gift = FindChildInDict("GiftEffect") ? FindChildInDict("GiftEffect")->GetComponent<engine::SkeletonGraphic>()
                                                      : nullptr) {
            gift->startingAnimation.clear();
            gift->Initialize(true);
            gift->SetAnimation(0, "Start", false);
            gift->AddAnimation(0, "Idle", true);
        }
        if (item) {
            // Old tweens are killed before the scale is reset; one still running would go on
            // writing the scale against the new pop-in.
            engine::KillTweensOf(item->transform());
            item->transform().SetLocalScale({0, 0, 1});
            Run(engine::ScaleTo(item->transform(), Vec3{Item_Scale, Item_Scale, 1}, Pop_Time));
        }
        engine::Ref<NewFunctionView> self(this);
        const int presentation = presentation_;
        // Must be false before the pop-in starts, so that a quick double tap cannot skip a notice
        // the player has not seen.
        isAnimationEnd = false;
        if (tips) {
            engine::KillTweensOf(tips->transform());
            tips->transform().SetLocalScale({0, 0, 1});
            Run(engine::ScaleTo(tips->transform(), Vec3{1, 1, 1}, Pop_Time)).OnComplete([self, presentation] {
                if (self && self->presentation_ == presentation) self->isAnimationEnd = true;
            });
        } else {
            isAnimationEnd = true;  // nothing pops in: the notice can be confirmed at once
        }
        if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX("GameOverGet");
    }
    if (SharingAllowed())
        if (engine::SceneObject* share = FindChildInDict("ShareButton"))
            Run(engine::ScaleTo(share->transform(), Vec3{1, 1, 1}, Share_Grow_Time)).SetUpdate(true);
}

// The gold is added first, then the reward is marked as taken, and the hub's gold text is
// refreshed last so that it shows the new total.
void NewFunctionView::PayAchievement(const Notice& notice) {
    GameManager* core = GameManager::instance.get();
    PlayerCollectItemData* collect = core ? core->GetPlayerCollectItemData() : nullptr;
    const AchievementRecord* record = collect ? collect->GetAchievementRecord(notice.achievementId) : nullptr;
    // Paid once: an achievement whose reward is already taken (shown again by a second producer,
    // or never reached) pays nothing.
    if (!record || record->state != 0) {
        engine::Log::Debug("NewFunctionView: {} has no reward due, nothing paid", notice.achievementId);
        return;
    }
    if (PlayerMoneyData* money = core->GetPlayerMoneyData()) money->AddGoldCount(notice.achievementGold, notice.achievementId);
    collect->ChangeRewardState(notice.achievementId);
    if (PassCenter* hub = PassCenter::Live())
        if (GamePassManager* nav = hub->GetGamePassManager()) nav->UpdateGoldText();
}

// With "chef_3" and "reward_1_100" queued, the first tap erases "chef_3" and draws the reward; the
// second empties the list and hides the view.
void NewFunctionView::OnButtonClicked() {
    if (!shown_ || !isAnimationEnd) return;
    if (engine::SceneObject* logo = FindChildInDict("ShareLogo")) logo->SetActive(false);
    if (!outputData.functionRefId.empty()) outputData.functionRefId.erase(outputData.functionRefId.begin());
    if (outputData.functionRefId.empty())
        HideView();
    else
        ShowCurrent();
}

// Also used by ShowView when an open notice gets nothing to show. Raising presentation_ here keeps
// a pop-in that ends after the close from setting isAnimationEnd again.
void NewFunctionView::HideView() {
    shown_ = false;
    ++presentation_;
    isAnimationEnd = false;
    if (engine::SceneObject* content = FindChildInDict("Content")) content->SetActive(false);
    if (engine::SceneObject* share = FindChildInDict("ShareButton")) {
        // Back to zero, so that the next opening can grow the button again; a running grow tween
        // would undo the reset.
        engine::KillTweensOf(share->transform());
        share->transform().SetLocalScale({0, 0, 1});
    }
    if (isCheckShow) {
        // Cleared before the hub is called, so that a hide set off by that call does not ask for
        // the tip again.
        isCheckShow = false;
        if (PassCenter* hub = PassCenter::Live()) hub->ShowAchaieveTip();
    }
}

// Ends the share subscription made in EnsureStarted when the view is torn down.
void NewFunctionView::DestroyOther() { shareSubscription_.Reset(); }

}  // namespace bistro
