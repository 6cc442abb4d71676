/*
 * Drives animation on scene objects by first finding the component that can do the job, then
 * setting its parameters or fields. File-local lookups pick that component: some log an error when
 * it is absent, others quietly return null and leave the decision to the caller. Overloads that
 * take a component or leave out a name forward to a fuller one. Nothing is stored here between
 * calls, so all state lives in the engine components. Skeleton changes write the starting fields
 * first and call Initialize(true) last, so that the rebuild picks them up.
 */
#include "framework/utils/animation_utils.h"

#include <cmath>

#include "engine/anim/skeleton_animator.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "framework/cache/skeleton_data_asset_manager.h"

namespace bistro {

namespace {

std::string NameOf(const engine::SceneObject* obj) { return obj ? obj->name() : std::string("(none)"); }

// A skeleton that plays on its own, not one that follows an animator.
engine::SkeletonAnimation* OwnSkeleton(engine::SceneObject* obj) {
    if (!obj) return nullptr;
    // The list can also hold SkeletonAnimator components, which the cast filters out. Otherwise
    // PlayAnimation could set a clip on a skeleton whose poses come from an animator.
    for (auto* s : obj->GetComponents<engine::SkeletonAnimation>())
        if (!dynamic_cast<engine::SkeletonAnimator*>(s)) return s;
    return nullptr;
}

engine::SkeletonAnimator* AnimatorSkeleton(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonAnimator>() : nullptr;
}

engine::SkeletonGraphic* GraphicSkeleton(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

// The first of skeleton animation, skeleton animator, UI skeleton.
engine::SkeletonPlayer* AnySkeleton(engine::SceneObject* obj) {
    if (auto* s = OwnSkeleton(obj)) return s;
    if (auto* s = AnimatorSkeleton(obj)) return s;
    if (auto* s = GraphicSkeleton(obj)) return s;
    return nullptr;
}

// Accepts a null object, which is logged as "(none)". The operation is the public method's name,
// so the log line shows which call failed.
engine::Animator* AnimatorOf(engine::SceneObject* obj, const char* operation) {
    auto* a = obj ? obj->GetComponent<engine::Animator>() : nullptr;
    if (!a) engine::Log::Error("AnimationUtils::{}: {} has no animator", operation, NameOf(obj));
    return a;
}

engine::SkeletonGraphic* GraphicOf(engine::SceneObject* obj, const char* operation) {
    auto* g = GraphicSkeleton(obj);
    if (!g) engine::Log::Error("AnimationUtils::{}: {} has no UI skeleton", operation, NameOf(obj));
    return g;
}

// A miss is logged here, and the empty pointer still goes back to the caller.
engine::SkeletonDataPtr CachedAsset(const std::string& assetName) {
    auto data = SkeletonDataAssetManager::GetInstance()->GetSkeletonDataAsset(assetName);
    if (!data) engine::Log::Error("AnimationUtils: no skeleton data \"{}\" in the scene's cache", assetName);
    return data;
}

}  // namespace

float AnimationUtils::GetTimeByAnimationName(engine::SceneObject* obj, const std::string& animationName) {
    // The reverse of AnySkeleton's order: an object with both kinds reports the clip length of its
    // skeleton animator.
    if (auto* s = AnimatorSkeleton(obj)) return s->Duration(animationName);
    if (auto* s = OwnSkeleton(obj)) return s->Duration(animationName);
    engine::Log::Error("没有这个动画组件，获取动画时间错误！");
    return 0;
}

float AnimationUtils::CalReduceCD(float initCD, float reduceCDRate) {
    // Scaling by 10 around the floor keeps one decimal and never rounds up: (3.0, 25) gives 75 * 3
    // / 100 * 10 = 22.5, floored to 22, so 2.2. A cut of 100 or more ends at 0 through the next
    // line.
    float cd = std::floor((100 - reduceCDRate) * initCD / 100 * 10) / 10;
    return cd > 0 ? cd : 0;
}

void AnimationUtils::ReduceTimeByName(engine::SceneObject* obj, const std::string& animationName, float initCD,
                                      float reduceCDRate) {
    auto* s = OwnSkeleton(obj);
    if (!s) {
        engine::Log::Error("AnimationUtils::ReduceTimeByName: {} has no skeleton animation", NameOf(obj));
        return;
    }
    float cd = CalReduceCD(initCD, reduceCDRate);
    // A cool-down cut to nothing would make the clip infinitely fast; keep its speed instead.
    if (cd <= 0) {
        engine::Log::Error("AnimationUtils::ReduceTimeByName: {} {} s cut by {}% leaves no time", NameOf(obj),
                           initCD, reduceCDRate);
        return;
    }
    // Playing time is length divided by scale: a 4.4 s clip with a cool-down of 2.2 s gets scale
    // 2. The scale sits on the skeleton, not on the clip, so it also applies to clips played
    // later.
    s->timeScale = s->Duration(animationName) / cd;
}

void AnimationUtils::SwitchAnimation(engine::SceneObject* obj, int animationState) {
    SwitchAnimation(obj, AnimationConstant::Action, animationState);
}

void AnimationUtils::SwitchAnimation(engine::SceneObject* obj, const std::string& animationKey, int animationState) {
    auto* a = AnimatorOf(obj, "SwitchAnimation");
    // The null test must come first, as AnimatorOf has already logged a missing animator and
    // returned null.
    if (a && a->GetInteger(animationKey) != animationState) a->SetInteger(animationKey, animationState);
}

void AnimationUtils::SwitchAnimation(engine::Component* component, int animationState) {
    // A null component becomes a null object, so it ends in the logged "no animator" case instead
    // of a crash.
    SwitchAnimation(component ? component->sceneObject() : nullptr, animationState);
}

void AnimationUtils::SwitchAnimation(engine::Component* component, const std::string& animationKey,
                                     int animationState) {
    SwitchAnimation(component ? component->sceneObject() : nullptr, animationKey, animationState);
}

int AnimationUtils::GetAnimationState(engine::SceneObject* obj) {
    auto* a = AnimatorOf(obj, "GetAnimationState");
    // 0 is also the answer without an animator, so only the error line tells that apart from a
    // real state 0.
    return a ? a->GetInteger(AnimationConstant::Action) : 0;
}

void AnimationUtils::SwitchAnimationByTrigger(engine::SceneObject* obj, const std::string& triggerName) {
    // Unlike the integer and boolean switches, nothing is compared first: each call sets the
    // trigger.
    if (auto* a = AnimatorOf(obj, "SwitchAnimationByTrigger")) a->SetTrigger(triggerName);
}

void AnimationUtils::SwitchAnimationByTrigger(engine::Component* component, const std::string& triggerName) {
    SwitchAnimationByTrigger(component ? component->sceneObject() : nullptr, triggerName);
}

void AnimationUtils::SwitchAnimationByBool(engine::SceneObject* obj, bool flag) {
    SwitchAnimationByBool(obj, AnimationConstant::Action, flag);
}

void AnimationUtils::SwitchAnimationByBool(engine::SceneObject* obj, const std::string& triggerName, bool flag) {
    auto* a = AnimatorOf(obj, "SwitchAnimationByBool");
    if (a && a->GetBool(triggerName) != flag) a->SetBool(triggerName, flag);
}

void AnimationUtils::PlayAnimation(engine::SceneObject* obj) {
    PlayAnimation(obj, AnimationConstant::Animation_Play, false);
}

void AnimationUtils::PlayAnimation(engine::SceneObject* obj, const std::string& animationName, bool isLoop) {
    auto* s = OwnSkeleton(obj);
    if (!s) {
        engine::Log::Error("AnimationUtils::PlayAnimation: {} has no skeleton animation", NameOf(obj));
        return;
    }
    PlayAnimation(s, animationName, isLoop);
}

void AnimationUtils::PlayAnimation(engine::SkeletonAnimation* skeleton, const std::string& animationName,
                                   bool isLoop) {
    // Track 0 is the one track used here, so a new clip takes the place of the one set before. A
    // null skeleton is ignored without a log line.
    if (skeleton) skeleton->SetAnimation(0, animationName, isLoop);
}

void AnimationUtils::ReplaceAnimationClip(engine::Animator* animator, const std::string& motionName,
                                          const engine::AnimatorClip& animationClip) {
    if (animator) animator->OverrideClip(motionName, animationClip);
}

void AnimationUtils::SwiftAnimationFace(engine::SceneObject* obj, bool facingRight) {
    if (auto* s = AnySkeleton(obj)) s->flipX = facingRight;
}

void AnimationUtils::GamePauseAffectAnimation(engine::SceneObject* obj, bool affect) {
    // The skeleton animation wins: when the object also has an animator, that animator's update
    // mode stays untouched. An object with only a skeleton animator falls through to the animator
    // below.
    if (auto* s = OwnSkeleton(obj)) {
        s->pauseProof = !affect;
        return;
    }
    if (auto* a = obj ? obj->GetComponent<engine::Animator>() : nullptr) {
        a->updateMode = affect ? engine::Animator::UpdateMode::Normal : engine::Animator::UpdateMode::UnscaledTime;
        return;
    }
    engine::Log::Error("{} 调用错误", NameOf(obj));
}

void AnimationUtils::ChangeSkin(engine::SceneObject* obj, const std::string& skinName) {
    // The skin is only a starting value until Initialize(true) rebuilds the skeleton with it. An
    // object with no skeleton is skipped silently.
    if (auto* s = AnySkeleton(obj)) {
        s->initialSkinName = skinName;
        s->Initialize(true);
    }
}

bool AnimationUtils::IsExistSkin(engine::SceneObject* obj, const std::string& skinName) {
    auto* s = OwnSkeleton(obj);
    // Only a self-playing skeleton is asked. For a skeleton animator or UI skeleton the result is
    // true without a lookup, although ChangeSkin works on those too.
    return !s || s->HasSkin(skinName);
}

void AnimationUtils::ChangeAndFreezeAnimation(engine::SceneObject* obj, const std::string& assetName,
                                              const std::string& skinName, const std::string& animationName) {
    auto* g = GraphicOf(obj, "ChangeAndFreezeAnimation");
    if (!g) return;
    g->SetSkeletonData(CachedAsset(assetName));
    g->initialSkinName = skinName;
    g->startingAnimation = animationName;
    // An earlier call may have left the graphic frozen, so it is thawed while the new clip is set
    // up.
    g->freeze = false;
    g->Initialize(true);
    // A step of zero time poses the first frame without moving past it; freezing comes after, to
    // hold that pose.
    g->Update(0);
    g->freeze = true;
}

void AnimationUtils::ChangeSkeletonDataAssetBySkeletonGraphic(engine::SceneObject* obj, const std::string& assetName,
                                                              const std::string& animationName) {
    auto* g = GraphicOf(obj, "ChangeSkeletonDataAssetBySkeletonGraphic");
    if (!g) return;
    // The object is inactive while its data is swapped. It always ends active, even if it was
    // inactive before the call; without a UI skeleton its state is not touched.
    obj->SetActive(false);
    g->SetSkeletonData(CachedAsset(assetName));
    g->startingAnimation = animationName;
    g->startingLoop = true;
    g->Initialize(true);
    obj->SetActive(true);
}

void AnimationUtils::ChangeSkeletonDataAsset(engine::SceneObject* obj, const std::string& assetName,
                                             const std::string& skinName) {
    auto* s = AnimatorSkeleton(obj);
    if (!s) {
        engine::Log::Error("AnimationUtils::ChangeSkeletonDataAsset: {} has no skeleton animator", NameOf(obj));
        return;
    }
    // Data goes in before the skin name and the rebuild, since the skin is looked up in the new
    // data.
    s->SetSkeletonData(CachedAsset(assetName));
    s->initialSkinName = skinName;
    s->Initialize(true);
}

void AnimationUtils::PlaySkeletonGraphicAnimation(engine::SceneObject* obj, const std::string& animationName) {
    auto* g = GraphicOf(obj, "PlaySkeletonGraphicAnimation");
    if (!g) return;
    // startingLoop is not written, so the clip loops or not as the last setting left it, for
    // example true after ChangeSkeletonDataAssetBySkeletonGraphic.
    g->startingAnimation = animationName;
    g->Initialize(true);
}

void AnimationUtils::PlaySkeletonGraphicAnimation(engine::SceneObject* obj, const std::string& animationName,
                                                  bool loop) {
    auto* g = GraphicOf(obj, "PlaySkeletonGraphicAnimation");
    if (!g) return;
    g->startingAnimation = animationName;
    g->startingLoop = loop;
    g->Initialize(true);
    // Applies the first pose right away instead of waiting for the next update.
    g->Update(0);
}

}  // namespace bistro
