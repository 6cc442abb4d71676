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
    if (engine::SceneObject* first = AnimationObject()) starAnimation = first->GetComponent<engine::SkeletonAnimation>();
    if (!starAnimation) engine::Log::Debug("{}: the star's first child has no skeleton animation", name());
    Publish("OnDespawned", [this] { OnDespawned(); });
}

void Star::Start() {
    if (registered_ || held_) return;
    EventCenter* hub = EventCenter::instance.get();
    engine::SceneObject* anim = AnimationObject();
    if (!hub || !anim) return;
    hub->AddIgnoreTimeObj(EventCenter::Fever_Type, anim);
    registered_ = true;
}

void Star::OnDestroy() { aimTweener.Kill(); }

void Star::TakeAimManager() {
    if (gameAimManager) return;
    EventCenter* hub = EventCenter::instance.get();
    gameAimManager = hub ? hub->gameAimManager : engine::Ref<GameAimManager>();
    if (GameAimManager* aims = gameAimManager.get()) aimPosition = aims->GetBoxPosition().xy();
}

engine::SceneObject* Star::AnimationObject() const {
    engine::SceneObject* obj = sceneObject();
    return obj && obj->childCount() > 0 ? obj->GetChild(0) : nullptr;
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
    held_ = pool && pool->IsFlightHeld();
    aimTweener = engine::MoveTo(transform(), end, Move_Time)
                     .SetEase(engine::Ease::Linear)
                     .SetUpdate(!held_)
                     .OnComplete([this] { ArriveAimPosition(); });
    if (held_) OnPause();
}

void Star::ArriveAimPosition() {
    if (!flying_) return;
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
    if (registered_) {
        if (EventCenter* hub = EventCenter::instance.get())
            if (engine::SceneObject* anim = AnimationObject()) hub->RemoveTimeObj(EventCenter::Fever_Type, anim);
        registered_ = false;
    }
    aimTweener.SetUpdate(false);
}

void Star::OnResume() {
    held_ = false;
    if (!registered_) {
        if (EventCenter* hub = EventCenter::instance.get())
            if (engine::SceneObject* anim = AnimationObject()) {
                hub->AddIgnoreTimeObj(EventCenter::Fever_Type, anim);
                registered_ = true;
            }
    }
    aimTweener.SetUpdate(true);
}

}  // namespace bistro
