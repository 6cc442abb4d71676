/*
 * Creates an announcement from its numbered template, or takes an existing object, and plays it
 * over a masked and paused level. The Broad overloads all lead to the one taking an object and an
 * animation name, which raises the mask, starts the animation, pauses game time for its length and
 * leaves the clean-up to HideLater.
 */
#include "level/announce/animation_event_manager.h"

#include "level/announce/animation_event_constant.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "level/customer/customer_id.h"
#include "level/hub/event_center.h"
#include "level/hub/game_mask_manager.h"
#include "level/pause/game_time_manager.h"

namespace bistro {

namespace {

// Announcements draw over the mask, which is raised to just below them.
constexpr int Mask_Order = 22;

}  // namespace

void AnimationEventManager::BroadAnimationEvent(CustomerID* customer) {
    if (!customer) return;
    const uint8_t type = customer->GetAnimationEvent();
    if (type == AnimationEventConstant::No_Animation) return;
    Broad(type);
}

engine::SceneObject* AnimationEventManager::CreateAnimation(uint8_t type) {
    // Type 2 loads the template "prefabs/OperationPrefab/Event/EventAnimation_2".
    return CommonUtils::CreatObjectFromTemplate(sceneObject(),
                                                AnimationEventConstant::Template_Path + std::to_string(type));
}

engine::SceneObject* AnimationEventManager::Broad(uint8_t type) {
    return Broad(type, AnimationEventConstant::Animation_Name_Play);
}

engine::SceneObject* AnimationEventManager::Broad(uint8_t type, const std::string& animationName) {
    engine::SceneObject* obj = CreateAnimation(type);
    // Leaving here, before the other Broad runs, means that a type without a template neither
    // masks nor pauses the level.
    if (!obj) {
        engine::Log::Debug("AnimationEventManager: no announcement of type {}", type);
        return nullptr;
    }
    Broad(obj, animationName);
    return obj;
}

void AnimationEventManager::Broad(engine::SceneObject* obj) { Broad(obj, AnimationEventConstant::Animation_Name_Play); }

void AnimationEventManager::Broad(engine::SceneObject* obj, const std::string& animationName) {
    if (!obj) return;
    engine::Log::Debug("AnimationEventManager: {}", obj->name());
    if (GameMaskManager* mask = GameMaskManager::instance.get()) mask->ShowMapMask(Mask_Order);
    // A reused object was switched off by HideLater after its last showing, so it has to be made
    // active before it can play.
    obj->SetActive(true);
    AnimationUtils::PlayAnimation(obj, animationName, false);
    const float seconds = AnimationUtils::GetTimeByAnimationName(obj, animationName);
    EventCenter* hub = EventCenter::instance.get();
    if (GameTimeManager* time = hub ? hub->gameTimeManager.get() : nullptr)
        time->PauseTimeScale(seconds);
    else
        engine::Log::Debug("AnimationEventManager: no time manager to pause for {}", obj->name());
    StartRoutine(this, HideLater(obj));
}

// The announcement may be destroyed during the wait, so it is held by reference and looked up
// afterwards. The mask is taken down even when the object is gone, otherwise the level would stay
// covered.
engine::Routine AnimationEventManager::HideLater(engine::Ref<engine::SceneObject> obj) {
    // Game time stands still during the pause, so this runs Hide_Delay after play resumes.
    co_await engine::WaitSeconds(Hide_Delay);
    if (engine::SceneObject* o = obj.get()) o->SetActive(false);
    if (GameMaskManager* mask = GameMaskManager::instance.get()) mask->HideAndResetMapMask();
}

}  // namespace bistro
