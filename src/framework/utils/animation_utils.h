// The one place the game calls into the engine's animator and skeletal-animation runtime: playing
// and switching clips, facing, skins, data swaps, clip lengths and the pause switch that keeps
// flagged animations moving while the game is paused.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "framework/utils/animation_constant.h"

namespace bistro {

class AnimationUtils {
public:
    // Seconds of the clip, from the object's skeleton animator, else its skeleton animation; 0
    // (and an error line) when it has neither.
    static float GetTimeByAnimationName(engine::SceneObject* obj, const std::string& animationName);
    // Speeds the object's skeleton animation up so that the clip lasts CalReduceCD(initCD, rate).
    static void ReduceTimeByName(engine::SceneObject* obj, const std::string& animationName, float initCD,
                                 float reduceCDRate);
    // The cool-down cut by a percentage and truncated to tenths: (3.0, 25) gives 2.2; 0 when not
    // positive.
    static float CalReduceCD(float initCD, float reduceCDRate);

    // The animator's integer parameter, set only when it differs (so no transition restarts).
    static void SwitchAnimation(engine::SceneObject* obj, int animationState);
    static void SwitchAnimation(engine::SceneObject* obj, const std::string& animationKey, int animationState);
    static void SwitchAnimation(engine::Component* component, int animationState);
    static void SwitchAnimation(engine::Component* component, const std::string& animationKey, int animationState);
    static int GetAnimationState(engine::SceneObject* obj);
    static void SwitchAnimationByTrigger(engine::SceneObject* obj,
                                         const std::string& triggerName = AnimationConstant::Action);
    static void SwitchAnimationByTrigger(engine::Component* component,
                                         const std::string& triggerName = AnimationConstant::Action);
    // The animator's boolean parameter, set only when it differs.
    static void SwitchAnimationByBool(engine::SceneObject* obj, bool flag);
    static void SwitchAnimationByBool(engine::SceneObject* obj, const std::string& triggerName, bool flag);
    // A name without a flag would silently read as the flag true.
    static void SwitchAnimationByBool(engine::SceneObject* obj, const char* triggerName) = delete;

    // "Play" once on track 0 of the object's skeleton animation.
    static void PlayAnimation(engine::SceneObject* obj);
    static void PlayAnimation(engine::SceneObject* obj, const std::string& animationName, bool isLoop);
    static void PlayAnimation(engine::SkeletonAnimation* skeleton, const std::string& animationName, bool isLoop);
    // States whose motion is motionName play the clip instead.
    static void ReplaceAnimationClip(engine::Animator* animator, const std::string& motionName,
                                     const engine::AnimatorClip& animationClip);

    // Horizontal flip of the first of skeleton animation, skeleton animator, UI skeleton.
    static void SwiftAnimationFace(engine::SceneObject* obj, bool facingRight);
    // affect false: the animation keeps moving while the game is paused (a skeleton animation
    // advances by the pause-proof step, an animator runs on unscaled time); true: it stops with
    // the game again.
    static void GamePauseAffectAnimation(engine::SceneObject* obj, bool affect);
    // New starting skin on the first of skeleton animation, skeleton animator, UI skeleton,
    // shown at once.
    static void ChangeSkin(engine::SceneObject* obj, const std::string& skinName);
    // Whether the object's skeleton animation has that skin; true without one.
    static bool IsExistSkin(engine::SceneObject* obj, const std::string& skinName);
    // A still picture of the clip's first frame on the object's UI skeleton, from the cached data.
    static void ChangeAndFreezeAnimation(engine::SceneObject* obj, const std::string& assetName,
                                         const std::string& skinName, const std::string& animationName);
    static void ChangeSkeletonDataAssetBySkeletonGraphic(engine::SceneObject* obj, const std::string& assetName,
                                                         const std::string& animationName);
    static void ChangeSkeletonDataAsset(engine::SceneObject* obj, const std::string& assetName,
                                        const std::string& skinName);
    static void PlaySkeletonGraphicAnimation(engine::SceneObject* obj, const std::string& animationName);
    static void PlaySkeletonGraphicAnimation(engine::SceneObject* obj, const std::string& animationName, bool loop);
};

}  // namespace bistro
