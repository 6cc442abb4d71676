/*
 * Flies a coin to its target and credits its amount. ShowAnimation starts a wait,
 * MoveToAimPosition the flight, and ArriveAimPosition pays the top bar and the wallet. flying_ is
 * true from launch to landing, so one launch cannot pay twice. held_ decides whether the wait and
 * the flight stop with the paused game or run on through it.
 */
#include "level/wallet/gold.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_message.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/game_wallet_manager.h"

namespace bistro {

void Gold::Awake() {
    if (engine::SceneObject* first = FlightAnimationHold::AnimationObject(sceneObject()))
        goldAnimation = first->GetComponent<engine::SkeletonAnimation>();
    if (!goldAnimation) engine::Log::Debug("{}: the coin's first child has no skeleton animation", name());
    Publish("OnDespawned", [this] { OnDespawned(); });
}

void Gold::Start() {
    // By default the coin's animation keeps moving while the game is paused; a coin set off while
    // the player's pause holds the flights joins the list when that pause ends.
    if (!held_) animationHold_.Join(sceneObject());
}

void Gold::OnDestroy() { KillTweens(); }

void Gold::KillTweens() {
    tweener1.Kill();
    tweener2.Kill();
}

void Gold::ShowAnimation(engine::SceneObject* target, int amount) {
    // A coin sent off again before it landed would lose the first amount; land it now instead.
    if (flying_) ArriveAimPosition(false);
    KillTweens();
    aimPosition = target;
    goldNum = amount;
    flying_ = true;
    if (!target) engine::Log::Debug("{}: a coin of {} without a target lands where it stands", name(), amount);
    if (engine::SkeletonAnimation* anim = goldAnimation.get()) anim->SetAnimation(0, Animation_Show, false);

    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    const bool holdNow = pool && pool->IsFlightHeld();
    // The timer must exist before the hold is applied below, because OnPause and OnResume switch
    // the tweens present at that moment.
    tweener1 = engine::Timer(sceneObject(), Wait_Time).SetUpdate(true).OnComplete([this] { MoveToAimPosition(); });
    // Both branches set held_, so a reused coin does not carry over the hold of an earlier flight.
    if (holdNow)
        OnPause();
    else
        OnResume();
}

void Gold::MoveToAimPosition() {
    if (!flying_) return;
    // The coin's own place is the default end, so a target lost during the wait still leads to a
    // landing and the payment.
    engine::Vec3 end = transform().position();
    if (engine::SceneObject* target = aimPosition.get()) end = target->transform().position();
    end.z = 0;
    // The end point is fixed when the flight starts; a target that moves later is not followed.
    tweener2 = engine::MoveTo(transform(), end, moveTime)
                   .SetEase(engine::Ease::InQuart)
                   .SetUpdate(!held_)
                   .OnComplete([this] { ArriveAimPosition(true); });
}

void Gold::ArriveAimPosition(bool returnToPool) {
    if (!flying_) return;
    // Cleared before the coin is returned, since the pool's despawn can lead to OnDespawned, which
    // would land a flying coin again.
    flying_ = false;
    KillTweens();
    const int amount = goldNum;
    if (EventCenter* hub = EventCenter::instance.get()) {
        if (TopbarController* bar = hub->topbarController.get())
            bar->HandleMessage(TopbarMessage::GetGold, std::to_string(amount));
        else
            engine::Log::Debug("{}: no top bar to take {} gold", name(), amount);
        if (GameWalletManager* wallet = hub->gameWalletManager.get()) wallet->AddGoldCount(amount);
    }
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Gold);
    // False when the coin is being sent off again or is already on its way back to the pool; it is
    // then paid for but not despawned here.
    if (!returnToPool) return;
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get())
        pool->DespawnPrefab(sceneObject());
    else
        sceneObject()->SetActive(false);
}

void Gold::OnDespawned() {
    // Returned by someone else before it landed: the customer's money still counts, once.
    if (flying_) ArriveAimPosition(false);
    KillTweens();
}

void Gold::OnPause() {
    // A coin paused during its wait has no flight tween yet; MoveToAimPosition reads this flag
    // when it makes one.
    held_ = true;
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->NoteFlightHeld(true);
    animationHold_.Leave(sceneObject());
    tweener1.SetUpdate(false);
    tweener2.SetUpdate(false);
}

void Gold::OnResume() {
    held_ = false;
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->NoteFlightHeld(false);
    // Also covers a coin whose Start skipped the list because it was held; for one already in the
    // list this changes nothing.
    animationHold_.Join(sceneObject());
    tweener1.SetUpdate(true);
    tweener2.SetUpdate(true);
}

}  // namespace bistro
