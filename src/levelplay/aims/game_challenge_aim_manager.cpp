/*
 * Runs the panel and the rules of a challenge level's single aim. InitData builds the aim model
 * from its row, holds the game and pops the panel up; OnClick then releases the game and puts the
 * challenge tip on screen. From there gameplay reports reach the model through the Enter and Exit
 * methods, while BaseUpdate advances it with the frame time. A failure comes back through
 * EndGameImmediately, which holds the game again and reuses the same panel with its failure part.
 * moveFlag blocks the buttons while the panel is popping, and IsFailure makes the first failure
 * final.
 */
#include "levelplay/aims/game_challenge_aim_manager.h"

#include <fmt/format.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite_pack.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/ui/local_string.h"
#include "framework/ui/string_table.h"
#include "framework/utils/common_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/pause/game_time_manager.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/events/event_sleep_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_data_hooks.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

// A missing object or label is skipped silently, so a panel that lacks a part still fills in the
// others.
void SetText(engine::SceneObject* obj, const std::string& value) {
    if (!obj) return;
    if (auto* label = obj->GetComponent<engine::Text>()) label->text = value;
}

// The panel's words are pictures of the current language's font pack; a label of the text id
// stands in where the object carries no picture.
void SetWord(engine::SceneObject* obj, const std::string& textId) {
    if (!obj) return;
    // The picture is tried first, then a StringTable label, then plain text. An object with a
    // picture never falls through to the labels, even when the font pack lacks the sprite.
    if (auto* image = obj->GetComponent<engine::Image>()) {
        engine::SpritePtr sprite = SubSpriteManager::GetInstance()->GetSubSprite(SubSpriteManagerConstant::PACK_FONT, textId);
        if (!sprite) {
            engine::Log::Debug("GameChallengeAimManager: the font pack has no {}; {} keeps its picture", textId, obj->name());
            return;
        }
        image->sprite = std::move(sprite);
        // Takes the size of the new picture, so a word of another length is not squeezed into the
        // old one's frame.
        image->SetNativeSize();
        return;
    }
    if (auto* word = obj->GetComponent<StringTable>()) {
        word->SetStringID(textId);
        return;
    }
    SetText(obj, CommonUtils::GetStr(LocalString::TryGet(textId)));
}

// The failure effect is a UI skeleton in the panel, a world skeleton elsewhere.
engine::SkeletonPlayer* EffectSkeleton(engine::SceneObject* obj) {
    if (!obj) return nullptr;
    if (auto* graphic = obj->GetComponent<engine::SkeletonGraphic>()) return graphic;
    return obj->GetComponent<engine::SkeletonAnimation>();
}

// Without a hub or an aim manager the level counts as not ready, so the finish rules built on this
// stay false.
bool LevelReadyToEnd() {
    EventCenter* hub = EventCenter::instance.get();
    GameAimManager* aims = hub ? hub->gameAimManager.get() : nullptr;
    return aims && aims->IsReadyToGameOver();
}

}  // namespace

// Reached from both Awake and InitData, whichever runs first. The bound_ guard matters because a
// second pass would hide the start button and the failure part again and put the two failure
// buttons back at their starting places.
void GameChallengeAimManager::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::SceneObject* self = sceneObject();
    failureBG = self->Find("FailureBG");
    blackBG = self->Find("BlackBG");
    contentObj = self->Find("Content");
    failureObj = self->Find("Content/Failure");
    resultEffectChi = self->Find("Content/Failure/ResultEffectChi");
    ShowPart("Content/StartBtn", false);
    if (engine::SceneObject* failure = failureObj.get()) failure->SetActive(false);
    if (engine::SceneObject* bg = failureBG.get()) bg->SetActive(false);
    // The two failure buttons wait at x 630 and x -800; the failure panel later slides them to 419
    // and -330. Only x is animated, so the y values set here are final.
    if (engine::SceneObject* abandon = self->Find("Content/Failure/Abandon"))
        abandon->transform().SetLocalPosition({630, 620, 0});
    if (engine::SceneObject* again = self->Find("Content/Failure/Again"))
        again->transform().SetLocalPosition({-800, -600, 0});
    if (GameManager* core = GameManager::instance.get())
        if (core->isIphoneX)
            if (engine::SceneObject* effect = resultEffectChi.get()) effect->transform().SetLocalPosition({130, -1100, 0});
}

void GameChallengeAimManager::Awake() { Bind(); }

void GameChallengeAimManager::ShowPart(const char* path, bool on) {
    if (engine::SceneObject* part = sceneObject()->Find(path)) part->SetActive(on);
}

// holding_ pairs each pause with one resume: a second hold while already holding sends no further
// PauseGame, so a single ReleaseGame is enough to undo it.
void GameChallengeAimManager::HoldGame() {
    if (holding_) return;
    holding_ = true;
    if (EventCenter* hub = EventCenter::instance.get()) hub->PauseGame();
}

// Does nothing unless this panel holds the game, so it cannot send a resume for a pause it did not
// make.
void GameChallengeAimManager::ReleaseGame() {
    if (!holding_) return;
    holding_ = false;
    if (EventCenter* hub = EventCenter::instance.get()) hub->ResumeGame();
}

// Both error exits come before HoldGame, so a null row or a row of another kind leaves the game
// running and no panel animation started.
void GameChallengeAimManager::InitData(const CommonAimDataPtr& row) {
    Bind();
    if (!row) {
        engine::Log::Error("GameChallengeAimManager::InitData: no challenge row");
        return;
    }
    chanllengeAim = MakeChanllengeAim(*row);
    if (!chanllengeAim) {
        engine::Log::Error("GameChallengeAimManager::InitData: aim {} is not a challenge row", row->aimType);
        return;
    }
    // Only timer aims report failure by themselves and need these callbacks; counter aims are
    // judged in EnterChallengeCounter. Both callbacks capture a reference and test it, because the
    // model may call after the panel is gone.
    if (auto* timer = dynamic_cast<TimerChanllengeAim*>(chanllengeAim.get())) {
        engine::Ref<GameChallengeAimManager> self(this);
        timer->onFailure = [self] {
            if (self) self->EndGameImmediately(Aim_Failure_Kind);
        };
        timer->onShowSecond = [self](int second, bool animate) {
            if (!self) return;
            // The tip is looked up on each call, not captured, because it is created only when the
            // player starts the challenge.
            if (ChallengeAimTip* tip = self->challengeAimTip.get()) tip->RefreshTimerData(second, animate);
        };
    }
    InitText(*row);
    HoldGame();
    moveFlag = true;
    engine::Ref<GameChallengeAimManager> self(this);
    if (engine::SceneObject* content = contentObj.get()) {
        // The panel starts at zero size, waits 0.5 s, grows to 1.2 in 0.15 s and settles at 1.0 in
        // 0.1 s. The start button therefore appears after 0.75 s, together with the release of
        // moveFlag.
        content->transform().SetLocalScale({0, 0, 1});
        engine::Sequence seq = engine::Sequence::Create();
        seq.AppendInterval(0.5f);
        seq.Append(engine::ScaleTo(content->transform(), 1.2f, 0.15f));
        seq.Append(engine::ScaleTo(content->transform(), 1.0f, 0.1f));
        seq.SetUpdate(true).OnComplete([self] {
            if (!self) return;
            self->moveFlag = false;
            self->ShowPart("Content/StartBtn", true);
        });
    } else {
        // With no content there is no animation to clear the flag, and OnClick would stay blocked.
        moveFlag = false;
    }
    ChangeChallengeIcon(row->aimType);
}

void GameChallengeAimManager::InitText(const CommonAimData& row) {
    engine::SceneObject* self = sceneObject();
    SetWord(self->Find("Content/Title/TextImage"), "Challenge_TitleWord_1");
    SetWord(self->Find("Content/Failure/Abandon/TextImage"), "Challenge_Word_MainMenu");
    SetWord(self->Find("Content/Failure/Again/TextImage"), "Challenge_Word_Restart");
    SetText(self->Find("Content/Content/NameText"), CommonUtils::GetStr(LocalString::TryGet(fmt::format("Challenge_Name_{}", row.aimType))));
    SetText(self->Find("Content/Content/DesText"), CommonUtils::GetStr(LocalString::TryGet(fmt::format("Challenge_Des_{}", row.aimType))));
    SetText(self->Find("Content/StartBtn/StartText"), CommonUtils::GetStr(LocalString::TryGet("Challenge_Start")));
    // The number for the aim text comes from the row's kind: the required count of a counter row
    // or the time of a timer row. A timer row with time 20 turns "{0}" into "20"; a row of neither
    // kind would show 0.
    int value = 0;
    if (auto* counter = dynamic_cast<const CounterChallengeAimData*>(&row)) value = counter->number;
    if (auto* timer = dynamic_cast<const TimerChallengeAimData*>(&row)) value = timer->time;
    SetText(self->Find("Content/AimStar/AimText"),
            StringUtils::ReplaceAll(CommonUtils::GetStr(LocalString::TryGet(fmt::format("Challenge_Aim_{}", row.aimType))), "{0}",
                                    std::to_string(value)));
    ShowPart("Content/AimStar/Yes", false);
    ShowPart("Content/AimStar/No", false);
    // For aim 48 the customer star is hidden and the aim star moved, so the panel shows one star.
    // The other aims keep both, with their yes and no marks hidden until there is a result.
    if (row.aimType == 48) {
        ShowPart("Content/CustomerStar", false);
        if (engine::SceneObject* star = self->Find("Content/AimStar")) star->transform().SetLocalPosition({-130, -310, 0});
    } else {
        ShowPart("Content/CustomerStar/Yes", false);
        ShowPart("Content/CustomerStar/No", false);
    }
}

// The content is only hidden, because a failure shows the same object again. The black background
// is not brought back; the failure panel uses failureBG instead.
void GameChallengeAimManager::OnClick() {
    if (moveFlag) return;
    ReleaseGame();
    if (engine::SceneObject* content = contentObj.get()) content->SetActive(false);
    if (engine::SceneObject* bg = blackBG.get()) bg->SetActive(false);
    ShowChallengeAimTip(chanllengeAim.get());
}

void GameChallengeAimManager::OnClickAbandon() {
    if (moveFlag) return;
    // One way out: a second tap before the scene changes is ignored.
    moveFlag = true;
    EventCenter* hub = EventCenter::instance.get();
    if (GameTimeManager* time = hub ? hub->gameTimeManager.get() : nullptr) time->OnClickBack();
}

void GameChallengeAimManager::OnClickAgain() {
    if (moveFlag) return;
    // The same lock as in OnClickAbandon, so whichever of the two buttons is tapped first also
    // disables the other.
    moveFlag = true;
    EventCenter* hub = EventCenter::instance.get();
    if (GameTimeManager* time = hub ? hub->gameTimeManager.get() : nullptr) time->OnClickAgain();
}

// This tip is shown directly and does not pass through the queue of GameAimTipManager, so it
// neither waits for other tips nor is pushed down by them. If none can be spawned the challenge
// still runs, since every later refresh tests challengeAimTip first.
void GameChallengeAimManager::ShowChallengeAimTip(ChanllengeAim* model) {
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    engine::SceneObject* obj = pool ? pool->SpawnPrefabObj(GameOtherConstant::AimTips_3) : nullptr;
    ChallengeAimTip* tip = obj ? obj->GetComponent<ChallengeAimTip>() : nullptr;
    if (!tip) {
        if (obj) pool->DespawnPrefab(obj);
        engine::Log::Debug("GameChallengeAimManager: no challenge tip object");
        return;
    }
    obj->transform().SetLocalPosition({40.0f, 31.8f, 0});
    challengeAimTip = tip;
    EventCenter* hub = EventCenter::instance.get();
    tip->InitData(hub ? hub->gameAimTipManager.get() : nullptr, model);
    tip->ShowAimTips();
}

void GameChallengeAimManager::EnterChallengeCounter(int aimType) {
    auto* counter = dynamic_cast<CounterChanllengeAim*>(chanllengeAim.get());
    // Reports for another aim type, or arriving after the model is over, are dropped, so callers
    // need not know which challenge is being played.
    if (!counter || counter->aimType != aimType || counter->IsOver()) return;
    counter->AddCount();
    if (ChallengeAimTip* tip = challengeAimTip.get()) tip->RefreshCounterData();
    // Only a failure counter ends the game here. With a number of 3, the third report starts the
    // delayed failure, after the tip has been refreshed with that count. A success counter that
    // reaches its number is noticed by CheckFinish instead.
    if (dynamic_cast<CounterFailureChanllengeAim*>(counter) && counter->crtCount >= counter->GetNumber()) {
        engine::Ref<GameChallengeAimManager> self(this);
        engine::Timer(sceneObject(), Failure_Delay).OnComplete([self] {
            if (self) self->EndGameImmediately(Aim_Failure_Kind);
        });
    }
}

// The id is passed on to the model, and ExitChallengeTimer takes one as well, so callers should
// give the same id for the same thing when entering and leaving.
void GameChallengeAimManager::EnterChallengeTimer(int aimType, const std::string& id) {
    auto* timer = dynamic_cast<TimerChanllengeAim*>(chanllengeAim.get());
    if (!timer || timer->aimType != aimType || timer->IsOver()) return;
    engine::Log::Debug(" challenge aimType = {}", aimType);
    timer->Enter(id);
}

void GameChallengeAimManager::ExitChallengeTimer(int aimType, const std::string& id) {
    auto* timer = dynamic_cast<TimerChanllengeAim*>(chanllengeAim.get());
    if (!timer || timer->aimType != aimType || timer->IsOver()) return;
    timer->Exit(id);
}

void GameChallengeAimManager::BaseUpdate() {
    // The model stops advancing once the challenge has failed, so its timer cannot run on behind
    // the failure panel.
    if (chanllengeAim && !IsFailure) chanllengeAim->Excute(engine::Time::deltaTime());
    if (IsFailure)
        if (engine::SkeletonPlayer* skeleton = EffectSkeleton(resultEffectChi.get()))
            skeleton->Update(engine::Time::fixedDeltaTime());
}

void GameChallengeAimManager::EndGameImmediately(int kind) {
    // The first failure wins. If another one arrives during Failure_Delay, the delayed call finds
    // IsFailure set and returns, so the report and the failure count happen once and the first
    // kind decides the star.
    if (IsFailure) return;
    EventCenter* hub = EventCenter::instance.get();
    PlayerDataHooks::Report(ReportType::levelFailed, hub ? hub->GetCurLevel() : std::string(), "关卡失败");
    engine::Log::Warning("游戏失败了！！");
    if (GameManager* core = GameManager::instance.get()) core->AddFailureCount();
    IsFailure = true;
    ShowPart("Content/StartBtn", false);
    if (engine::SceneObject* title = sceneObject()->Find("Content/Title"))
        if (auto* image = title->GetComponent<engine::Image>())
            if (!spriteArray.empty() && spriteArray[0]) image->sprite = spriteArray[0];
    SetWord(sceneObject()->Find("Content/Title/TextImage"), "Challenge_TitleWord_2");
    // OnClick has normally released the game by now, so this pauses it again; if the panel is
    // still holding, it changes nothing.
    HoldGame();
    if (hub)
        if (GameEventManager* events = hub->gameEventManager.get())
            if (EventSleepManager* sleep = events->GetSmallManager<EventSleepManager>()) {
                // Ends the sleep event's tutorial request and hides the finger, so neither
                // competes with the failure panel.
                sleep->CloseNeedShowTutorial();
                if (GameTutorialManager* tutorial = hub->gameTutorialManager.get()) tutorial->HideFinger();
            }
    if (engine::SceneObject* content = contentObj.get()) content->SetActive(true);
    if (engine::SceneObject* bg = failureBG.get()) bg->SetActive(true);
    // Only the star that was lost gets its no mark: the customer star for Customer_Leave_Kind, the
    // aim star for any other kind.
    ShowPart(kind == Customer_Leave_Kind ? "Content/CustomerStar/No" : "Content/AimStar/No", true);
    // Blocks both failure buttons until the panel has popped up; the callback below clears it.
    moveFlag = true;
    engine::Ref<GameChallengeAimManager> self(this);
    // Shared by the animated path and the path without content, so the buttons are unlocked and
    // the failure part shown either way. Taps are accepted as soon as this runs, while the buttons
    // are still sliding in for 0.1 s.
    const auto popped = [self] {
        if (!self) return;
        self->moveFlag = false;
        if (engine::SceneObject* failure = self->failureObj.get()) failure->SetActive(true);
        engine::SceneObject* root = self->sceneObject();
        if (engine::SceneObject* abandon = root->Find("Content/Failure/Abandon"))
            engine::LocalMoveXTo(abandon->transform(), 419, 0.1f).SetUpdate(true);
        if (engine::SceneObject* again = root->Find("Content/Failure/Again"))
            engine::LocalMoveXTo(again->transform(), -330, 0.1f).SetUpdate(true);
        if (engine::SkeletonPlayer* skeleton = EffectSkeleton(self->resultEffectChi.get())) {
            // "Start" plays once and "Idle" is queued behind it in a loop. BaseUpdate advances
            // both.
            skeleton->SetAnimation(0, "Start", false);
            skeleton->AddAnimation(0, "Idle", true, 0);
        }
    };
    if (engine::SceneObject* content = contentObj.get()) {
        content->transform().SetLocalScale({0, 0, 1});
        engine::Sequence seq = engine::Sequence::Create();
        seq.Append(engine::ScaleTo(content->transform(), 1.2f, 0.15f));
        seq.Append(engine::ScaleTo(content->transform(), 1.0f, 0.1f));
        seq.SetUpdate(true).OnComplete(popped);
    } else {
        popped();
    }
}

bool GameChallengeAimManager::CheckFinish() const {
    // A success counter finishes as soon as its number is reached, without waiting for the level
    // to be ready to end.
    if (auto* success = dynamic_cast<const CounterSuccessChanllengeAim*>(chanllengeAim.get()))
        return success->crtCount >= success->GetNumber();
    // A failure counter must last until the level is ready to end while staying below its number:
    // with a number of 5, a count of 4 passes and 5 does not.
    if (auto* failure = dynamic_cast<const CounterFailureChanllengeAim*>(chanllengeAim.get()))
        return LevelReadyToEnd() && failure->crtCount < failure->GetNumber();
    // No time is compared here, because a timer aim that runs out reports through onFailure. With
    // no model at all, every cast gives null and the call ends in the error log and false.
    if (dynamic_cast<const TimerChanllengeAim*>(chanllengeAim.get())) return LevelReadyToEnd();
    engine::Log::Error(" 类型错误啦 ");
    return false;
}

std::string GameChallengeAimManager::ChallengeSceneIconName(int aimType) {
    int n = 1;
    switch (aimType) {
        case 42: n = 3; break;
        case 44: n = 4; break;
        case 46: n = 2; break;
        case 48: n = 5; break;
        // Aims without a scene picture of their own, such as 43 and 45, share ChallengeScene_1.
        default: break;
    }
    return fmt::format("ChallengeScene_{}", n);
}

engine::SpritePtr GameChallengeAimManager::GetChallengeSceneIcon(int aimType) {
    engine::SpritePackPtr pack = engine::Resources::Current().LoadSpritePack(Challenge_Scene_Pack);
    // A missing pack gives null, and ChangeChallengeIcon then leaves the picture already on the
    // panel.
    return pack ? pack->Find(ChallengeSceneIconName(aimType)) : nullptr;
}

engine::SpritePtr GameChallengeAimManager::GetChallengeEventIcon(int aimType) {
    engine::SpritePackPtr pack = engine::Resources::Current().LoadSpritePack(Challenge_Scene_Pack);
    return pack ? pack->Find(fmt::format("Challenge_EventPic_{}", aimType)) : nullptr;
}

void GameChallengeAimManager::ChangeChallengeIcon(int aimType) {
    engine::SceneObject* bg = sceneObject()->Find("Content/EventBG");
    if (!bg) return;
    if (auto* image = bg->GetComponent<engine::Image>())
        if (engine::SpritePtr sprite = GetChallengeSceneIcon(aimType)) image->sprite = sprite;
    engine::SceneObject* pic = bg->Find("EventPic");
    if (!pic) return;
    if (auto* image = pic->GetComponent<engine::Image>())
        if (engine::SpritePtr sprite = GetChallengeEventIcon(aimType)) image->sprite = sprite;
    // Nudges the event picture to suit the individual aim. Aim 43 keeps the position it already
    // has, whereas an unlisted aim is moved to the origin, so the two cases cannot be merged.
    switch (aimType) {
        case 42: pic->transform().SetLocalPosition({0, -4, 0}); break;
        case 43: break;
        case 45: pic->transform().SetLocalPosition({0, -7, 0}); break;
        case 46: pic->transform().SetLocalPosition({0, -12, 0}); break;
        case 48: pic->transform().SetLocalPosition({30, 0, 0}); break;
        default: pic->transform().SetLocalPosition({0, 0, 0}); break;
    }
}

}  // namespace bistro
