/*
 * Connects a walking figure to the parts around it: InitData looks up the hub object, the walker
 * and the tap button once, and the other methods forward to them. Walker and picture are held as
 * refs and tested on each call, so a figure lacking one skips that work. A tap travels from the
 * button's onClick through the listener to the virtual MyOnClick.
 */
#include "level/role/role_object.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/base/tag_constant.h"
#include "framework/utils/animation_utils.h"
#include "level/floor/path_finding.h"

namespace bistro {

void RoleObject::InitData() {
    eventCenterObject = engine::Application::Current().scenes().FindWithTag(TagConstant::Event_Center);
    if (!eventCenterObject) engine::Log::Debug("RoleObject \"{}\": no object tagged EventCenter", name());

    pathFinding = GetComponent<PathFinding>();
    if (!pathFinding) engine::Log::Error("RoleObject \"{}\": no PathFinding on the object", name());

    // A fresh manager replaces the old one, so timers must be added after InitData, not before.
    timerManager = TimerManager{};

    engine::SceneObject* child = sceneObject()->Find("Button");
    engine::Button* tap = child ? child->GetComponent<engine::Button>() : nullptr;
    if (!tap) {
        engine::Log::Debug("RoleObject \"{}\": no tap button on a child \"Button\"", name());
        return;
    }
    // A repeated call first removes the listener of the earlier one; otherwise a single tap would
    // run MyOnClick twice. Token 0 means that nothing has been wired yet.
    if (button && clickToken_ != 0) button->onClick.RemoveListener(clickToken_);
    button = tap;
    // The role may be destroyed while the button lives on in a destroy sweep; the ref guards it.
    engine::Ref<RoleObject> self(this);
    clickToken_ = tap->onClick.AddListener([self] {
        if (RoleObject* role = self.get()) role->MyOnClick();
    });
}

PathFinding* RoleObject::GetPathFinding() const { return pathFinding.get(); }
engine::Button* RoleObject::GetButton() const { return button.get(); }

void RoleObject::PathFindingUpdate() {
    if (PathFinding* walker = pathFinding.get()) walker->BaseUpdate();
}

void RoleObject::ResetRoleState() {
    if (PathFinding* walker = pathFinding.get()) walker->ResetRoleState();
}

void RoleObject::SwiftAnimaition(int animationState) {
    if (engine::SceneObject* obj = animatorObj.get()) AnimationUtils::SwitchAnimation(obj, animationState);
}

// The 0 for a missing picture reads as a clip of no length, so a wait built on it ends at once.
float RoleObject::GetAnimationTime(const std::string& animationName) {
    engine::SceneObject* obj = animatorObj.get();
    if (!obj) return 0;
    return AnimationUtils::GetTimeByAnimationName(obj, animationName);
}

void RoleObject::ChangeSortingLayer(const std::string& layerName) {
    engine::SceneObject* obj = animatorObj.get();
    if (!obj) return;
    // The picture may be a skeleton, a plain sprite or both on one object; whichever is present
    // gets the layer.
    if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) skeleton->sortingLayerName = layerName;
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) sprite->sortingLayerName = layerName;
}

void RoleObject::SetInsideSpeed(float speed) {
    if (PathFinding* walker = pathFinding.get()) walker->SetSpeed(speed);
}

float RoleObject::GetInsideSpeed() const {
    const PathFinding* walker = pathFinding.get();
    return walker ? walker->GetSpeed() : 0.0f;
}

}  // namespace bistro
