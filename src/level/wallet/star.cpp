/*
 * Flies a star on a linear tween to the aims' box and adds one finished customer to the aim
 * manager when the flight ends. The flying_ flag is raised when a flight begins and lowered by
 * whichever end comes first: landing, a new send-off or a return to the pool from elsewhere. Both
 * ending methods test it before they count, so a flight counts at most once.
 */
#include "level/wallet/star.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "level/hub/event_center.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/aims/game_aim_manager.h"

namespace bistro {

void Star::Awake() {
    TakeAimManager();
    if (engine::SceneObject* first = FlightAnimationHold::AnimationObject(sceneObject()))
        starAnimation = first->GetComponent<engine::SkeletonAnimation>();
    if (!starAnimation) engine::Log::Debug("{}: the star's first child has no skeleton animation", name());
    Publish("OnDespawned", [this] { OnDespawned(); });
}

void Star::Start() {
    // A star sent off while flights are held already has held_ set by MoveToAim, so its animation
    // must not join here and start moving during the pause.
    if (!held_) animationHold_.Join(sceneObject());
}

void Star::OnDestroy() { aimTweener.Kill(); }

void Star::TakeAimManager() {
    if (gameAimManager) return;
    EventCenter* hub = EventCenter::instance.get();
    gameAimManager = hub ? hub->gameAimManager : engine::Ref<GameAimManager>();
    if (GameAimManager* aims = gameAimManager.get()) aimPosition = aims->GetBoxPosition().xy();
}

void Star::ShowAnimation() {
    if (engine::SkeletonAnimation* anim = starAnimation.get()) anim->SetAnimation(0, Animation_Show, false);
}

void Star::MoveToAim() {
    // A star sent off again before it landed still counts its first customer.
    if (flying_) ArriveAimPosition();
    TakeAimManager();
    flying_ = true;
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::StarStart);
    const engine::Vec3 end(aimPosition.x, aimPosition.y, 0);
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    // A star can be sent off while the pool holds all flights. Its tween then starts on game time,
    // and OnPause below takes the animation out as well.
    held_ = pool && pool->IsFlightHeld();
    aimTweener = engine::MoveTo(transform(), end, Move_Time)
                     .SetEase(engine::Ease::Linear)
                     .SetUpdate(!held_)
                     .OnComplete([this] { ArriveAimPosition(); });
    if (held_) OnPause();
}

void Star::ArriveAimPosition() {
    if (!flying_) return;
    // Lowered before the star goes back to the pool. If the return raises OnDespawned, that method
    // finds no flight and does not count the same customer again.
    flying_ = false;
    aimTweener.Kill();
    if (GameAimManager* aims = gameAimManager.get())
        aims->AddFinishCount();
    else
        engine::Log::Debug("{}: no aim manager to count the served customer", name());
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get())
        pool->DespawnPrefab(sceneObject());
    else
        sceneObject()->SetActive(false);
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::StarEnd);
}

void Star::OnDespawned() {
    // Returned by someone else before it landed: the served customer still counts, once.
    if (!flying_) return;
    flying_ = false;
    aimTweener.Kill();
    if (GameAimManager* aims = gameAimManager.get()) aims->AddFinishCount();
}

void Star::OnPause() {
    held_ = true;
    animationHold_.Leave(sceneObject());
    aimTweener.SetUpdate(false);
}

void Star::OnResume() {
    held_ = false;
    animationHold_.Join(sceneObject());
    aimTweener.SetUpdate(true);
}

}  // namespace bistro
