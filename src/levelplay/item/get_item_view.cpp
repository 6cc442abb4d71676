/*
 * Presents one item in stages: ShowView starts the opening effect and holds the game, ShowGetInfo
 * fills in picture and text and grows them, and OnInfoShown lets the window be closed and brings
 * up the share button. The stages are chained through animation and tween callbacks, which check
 * presentation_ and shown_ before going on, so those of a replaced or closed presentation do
 * nothing. holdingGame_ and collidersClosed_ record what was taken from the hub, and HideView
 * gives it back.
 */
#include "levelplay/item/get_item_view.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utils/share_art.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/hub/event_center.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/sdk_types.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/game_manager.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

using engine::Vec3;

engine::SkeletonGraphic* SkeletonOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

engine::Text* TextOf(engine::SceneObject* obj, const char* child) {
    engine::SceneObject* label = obj ? obj->Find(child) : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

EventCenter* Hub() { return EventCenter::instance.get(); }

}  // namespace

// With a count of 3, "x{0}" becomes "x3"; a text without {0} comes back unchanged.
std::string GetItemView::PrizeText(const std::string& text, int num) {
    return StringUtils::ReplaceAll(text, "{0}", std::to_string(num));
}

// Real time is needed because the hub's pause would otherwise freeze these tweens, and the link
// ends them with the window's object.
engine::Tween GetItemView::Run(engine::Tween tween) {
    tween.SetUpdate(true).SetLink(sceneObject());
    return tween;
}

void GetItemView::Start() {
    // The two effects move while the window holds the game at time scale 0.
    for (const char* name : {"GiftEffect", "GetEffect"})
        if (engine::SkeletonGraphic* effect = SkeletonOf(FindChildInDict(name))) effect->pauseProof = true;
    PrepareShareButton();
    engine::Ref<GetItemView> self(this);
    // Answers for other share types may come over the same bus, so the type is tested; Share_2 is
    // the one OnClickShare asks for.
    shareSubscription_ = GameEventBus::GetInstance()->Listen(SDKMessageKind::Share, [self](int, const engine::BusMessage& m) {
        const auto* share = dynamic_cast<const ShareMessage*>(&m);
        if (self && share && share->type == ShareType::Share_2) self->OnShareAnswer(share->isSuccess);
    });
}

void GetItemView::PrepareShareButton() {
    engine::SceneObject* button = FindChildInDict("ShareButton");
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    // Read once here: a later change of the SDK's flag does not reach this window.
    shareAllowed_ = sdk && sdk->isCanShare;
    if (!button) return;
    if (!shareAllowed_) {
        button->SetActive(false);
        return;
    }
    engine::Ref<GetItemView> self(this);
    if (auto* tap = button->GetComponent<engine::Button>())
        tap->onClick.AddListener([self] {
            if (self) self->OnClickShare();
        });
    // Stays at zero size until OnInfoShown grows it.
    button->transform().SetLocalScale({0, 0, 1});
    engine::SceneObject* logo = FindChildInDict("ShareLogo");
    ShareArt::Apply(logo, button);
    if (logo) logo->SetActive(false);
}

void GetItemView::ShowView(MVCOutputData* record) {
    const auto* data = dynamic_cast<const GetItemOutputData*>(record);
    if (!data || !data->itemData) {
        engine::Log::Error("GetItemView: nothing to present (no record or no item row)");
        return;
    }
    // A copy is kept because ShowGetInfo reads it later, from a callback that may run after this
    // call has returned.
    outputData = *data;
    // Numbers the presentation so that late callbacks can be told apart: if the first is number 1
    // and another starts before its effect ends, the counter reads 2, the first callback still
    // holds 1, and it stops there.
    ++presentation_;
    shown_ = true;
    isFinished = false;
    infoTween_.Kill();
    if (engine::SceneObject* content = FindChildInDict("Content")) {
        content->SetActive(true);
        if (engine::Text* hint = TextOf(content, Close_Hint_Name))
            hint->text = CommonUtils::GetStr(LocalString::TryGet(Close_Hint_Text));
    }
    engine::SceneObject* get = FindChildInDict("GetEffect");
    engine::SkeletonGraphic* getSkeleton = SkeletonOf(get);
    if (get) get->SetActive(true);
    engine::Ref<GetItemView> self(this);
    const int presentation = presentation_;
    auto info = [self, presentation] {
        if (self && self->presentation_ == presentation && self->shown_) self->ShowGetInfo();
    };
    if (getSkeleton) {
        // With no starting animation the rebuilt skeleton does not begin one by itself before
        // "Play" is set.
        getSkeleton->startingAnimation.clear();
        getSkeleton->Initialize(true);
    }
    EventCenter* hub = Hub();
    if (outputData.type == GetItemType::TYPE_SECRET) {
        // A floor item waits for the end of "Play". Without a skeleton or that animation there is
        // no entry to wait for, so the info comes at once; otherwise isFinished would stay false
        // and the window could not be closed by its button.
        engine::TrackEntryPtr entry = getSkeleton ? getSkeleton->SetAnimation(0, "Play", false) : nullptr;
        if (entry) {
            engine::Ref<engine::SceneObject> effect(get);
            entry->onComplete.Add([info, effect](engine::TrackEntry&) {
                if (engine::SceneObject* e = effect.get()) {
                    if (auto* s = e->GetComponent<engine::SkeletonGraphic>()) s->ClearTracks();
                    e->SetActive(false);
                }
                info();
            });
        } else {
            info();
        }
        // Closed once even if further items follow while the window is open, to match the single
        // reopening in HideView.
        if (hub && !collidersClosed_) {
            hub->CloseAllBoxColliderWhenFever(true);
            collidersClosed_ = true;
        }
    } else {
        // A prize does not wait for the effect: its info comes after a fixed delay, while "Play"
        // may still be running.
        if (getSkeleton) getSkeleton->SetAnimation(0, "Play", false);
        infoTween_ = Run(engine::Timer(sceneObject(), Prize_Info_Delay)).OnComplete(info);
    }
    SetMusicVolume(Music_Low);
    // One hold for the window however many presentations follow one another while it is open.
    if (hub && !holdingGame_) {
        hub->PauseGame();
        holdingGame_ = true;
    }
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX("GameOverGet");
}

// Relies on ShowView having refused a record without an item row, since the row is dereferenced
// unchecked.
void GetItemView::ShowGetInfo() {
    if (engine::SkeletonGraphic* gift = SkeletonOf(FindChildInDict("GiftEffect"))) {
        gift->startingAnimation.clear();
        gift->Initialize(true);
        gift->SetAnimation(0, "Start", false);
        gift->AddAnimation(0, "Idle", true);
    }
    const bool secret = outputData.type == GetItemType::TYPE_SECRET;
    const ItemData& item = *outputData.itemData;
    if (engine::SceneObject* picture = FindChildInDict("Item")) {
        if (SubSpriteManager* cache = SubSpriteManager::GetInstance()) {
            if (engine::SpritePtr sprite = cache->GetSubSprite(SubSpriteManagerConstant::PACK_ITEM, item.bigIcon))
                CommonUtils::ChangeSprite(picture, sprite);
            else
                engine::Log::Debug("GetItemView: no picture {} for {}", item.bigIcon, item.refId);
        }
        picture->transform().SetLocalScale({0, 0, 1});
        const float size = secret ? Secret_Item_Scale : 1.0f;
        Run(engine::ScaleTo(picture->transform(), Vec3{size, size, 1}, Grow_Time));
    }
    engine::SceneObject* tips = FindChildInDict(secret ? "SecretTipsBG" : "TipsBG");
    const std::string text = CommonUtils::GetStr(LocalString::TryGet(item.description));
    // Only a prize has its count put into the text; a floor item's text is shown as it is.
    if (engine::Text* label = TextOf(tips, "Text")) label->text = secret ? text : PrizeText(text, outputData.num);
    if (secret)
        if (engine::SceneObject* title = tips ? tips->Find("Title") : nullptr) SetFontPack(title, "SecretTitle");
    if (engine::SceneObject* share = FindChildInDict("ShareButton"))
        share->transform().SetLocalPosition({0, secret ? -700.0f : -600.0f, 0});
    engine::Ref<GetItemView> self(this);
    const int presentation = presentation_;
    // Without a tips panel no tween would report the end, so the stage is finished here.
    if (!tips) {
        OnInfoShown();
        return;
    }
    tips->transform().SetLocalScale({0, 0, 1});
    Run(engine::ScaleTo(tips->transform(), Vec3{1, 1, 1}, Grow_Time)).OnComplete([self, presentation] {
        if (self && self->presentation_ == presentation && self->shown_) self->OnInfoShown();
    });
}

void GetItemView::OnInfoShown() {
    isFinished = true;
    if (!shareAllowed_) return;
    if (engine::SceneObject* share = FindChildInDict("ShareButton")) {
        share->SetActive(true);
        Run(engine::ScaleTo(share->transform(), Vec3{1, 1, 1}, Share_Grow_Time));
    }
}

// Taps do nothing until the info has fully grown, so a presentation cannot be skipped.
void GetItemView::OnClickedButton() {
    if (!isFinished) return;
    HideView();
    isFinished = false;
    if (engine::SceneObject* logo = FindChildInDict("ShareLogo")) logo->SetActive(false);
}

// The guard on shown_ makes a second call do nothing, so one pause is matched by one resume.
void GetItemView::HideView() {
    if (!shown_) return;
    shown_ = false;
    // Callbacks still waiting now hold an old number, even if the window opens again before they
    // run.
    ++presentation_;
    infoTween_.Kill();
    EventCenter* hub = Hub();
    if (collidersClosed_) {
        if (hub) hub->CloseAllBoxColliderWhenFever(false);
        collidersClosed_ = false;
    }
    if (engine::SceneObject* content = FindChildInDict("Content")) content->SetActive(false);
    if (engine::SkeletonGraphic* get = SkeletonOf(FindChildInDict("GetEffect"))) get->ClearTracks();
    if (engine::SkeletonGraphic* gift = SkeletonOf(FindChildInDict("GiftEffect"))) {
        gift->ClearTracks();
        gift->Initialize(true);
    }
    for (const char* name : {"Item", "SecretTipsBG", "TipsBG"})
        if (engine::SceneObject* obj = FindChildInDict(name)) {
            // Kill before resetting: a grow tween still running would raise the scale again.
            engine::KillTweensOf(obj->transform());
            obj->transform().SetLocalScale({0, 0, 1});
        }
    SetMusicVolume(1.0f);
    if (hub && holdingGame_) hub->ResumeGame();
    holdingGame_ = false;
    if (engine::SceneObject* share = FindChildInDict("ShareButton")) {
        engine::KillTweensOf(share->transform());
        share->transform().SetLocalScale({0, 0, 1});
    }
}

void GetItemView::OnClickShare() {
    engine::Log::Debug("分享道具");
    if (engine::SceneObject* logo = FindChildInDict("ShareLogo")) logo->SetActive(true);
    engine::SceneObject* button = FindChildInDict("ShareButton");
    if (button) button->SetActive(false);
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get())
        sdk->ShareFullScreen(ShareType::Share_2, CommonUtils::GetStr(LocalString::TryGet("Appication_Name")),
                             CommonUtils::GetStr(LocalString::TryGet("ShareContent_2")));
    if (!button) return;
    engine::Ref<engine::SceneObject> back(button);
    // If the window closes during the delay, the button comes back active but unseen, because
    // HideView left it at zero size.
    Run(engine::Timer(sceneObject(), Share_Back_Delay)).OnComplete([back] {
        if (engine::SceneObject* b = back.get()) b->SetActive(true);
    });
}

void GetItemView::OnShareAnswer(bool success) {
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow(success ? "SHARE_SUCCESS" : "SHARE_FAILD");
}

void GetItemView::SetMusicVolume(float volume) {
    if (GameAudioManager* audio = GameAudioManager::instance.get())
        if (engine::AudioSource* music = audio->GetMusic(Level_Music)) music->volume = volume;
}

// The subscription ends first, so no share answer reaches a window being torn down.
void GetItemView::DestroyOther() {
    shareSubscription_.Reset();
    // A window destroyed while open gives the game back.
    if (holdingGame_)
        if (EventCenter* hub = Hub()) hub->ResumeGame();
    // Cleared so that a later HideView or a second teardown does not resume again.
    holdingGame_ = false;
}

}  // namespace bistro
