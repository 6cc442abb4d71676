/*
 * Turns presses on the rope into changes of the thief's state: a press sets him running, a release
 * either ties him (PackThief) or puts him back to yelling (ResetData). held_ links the three
 * pointer handlers, so a drag or release without an accepted press does nothing. TakePlaces has to
 * come before the first Reset or Show, since both place the rope by the stored points.
 */
#include "levelplay/events/thief/rope_drag_and_drop.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "level/floor/path_finding.h"
#include "levelplay/events/thief/event_thief_manager.h"
#include "levelplay/events/thief/release_ray.h"
#include "levelplay/events/thief/thief.h"
#include "levelplay/events/thief/thief_constant.h"
#include "levelplay/events/thief/thief_drag_and_drop.h"

namespace bistro {

void RopeDragAndDrop::TakePlaces() {
    // Awake calls this again when the rope first wakes, and Reset may have moved it by then. From
    // x 5 the places are 5 and 15; taken anew at 15 they would be 15 and 25.
    if (placed_) return;
    placed_ = true;
    const engine::Vec3 at = transform().position();
    Init_Position = {at.x, at.y};
    Aim_Position = Init_Position + engine::Vec2{10, 0};
}

void RopeDragAndDrop::Awake() {
    TakePlaces();
    gameThiefManager = sceneObject()->GetComponentInParent<EventThiefManager>();
    if (EventThiefManager* owner = gameThiefManager.get())
        if (engine::SceneObject* thiefObj = owner->GetThiefObj()) thief = thiefObj->GetComponent<Thief>();
}

void RopeDragAndDrop::Reset() {
    slide_.Kill();
    held_ = false;
    transform().SetPosition({Aim_Position.x, Aim_Position.y, 0});
}

void RopeDragAndDrop::Show() {
    // A failed release comes back here through ResetData and UpdateState; the rope is still shown
    // then, so it does not slide in again.
    if (sceneObject()->activeSelf()) return;
    puttingAway_ = false;
    sceneObject()->SetActive(true);
    held_ = false;
    transform().SetPosition({Init_Position.x, Aim_Position.y, 0});
    slide_.Kill();
    slide_ = engine::MoveXTo(transform(), Aim_Position.x, Slide_Time).SetEase(engine::Ease::Linear);
}

void RopeDragAndDrop::OnPointerDown(engine::PointerEventData& /*e*/) {
    Thief* t = thief.get();
    // The rope waits for a thief who yells or runs; once he is tied it is on its way out.
    if (!t || puttingAway_ || t->GetMyState() < ThiefConstant::State_Yell) return;
    // PackThief leaves a tied thief in State_Yell, so the state test alone would let this press
    // through.
    if (const auto* tied = t->GetComponent<ThiefDragAndDrop>(); tied && tied->IsCanDrag) return;
    // A press during the slide-in ends it, or the tween would go on pulling the rope from the
    // finger.
    slide_.Kill();
    held_ = true;
    // Held, the rope sends him running about the room.
    t->SetState(ThiefConstant::State_Run);
    t->ShowTip(ThiefConstant::Animation_Tip_1);
}

void RopeDragAndDrop::OnDrag(engine::PointerEventData& e) {
    if (!held_) return;
    const engine::Vec2 at = CommonUtils::GetRulePosition(e.worldPosition(), Min_X, Max_X, Min_Y, Max_Y);
    transform().SetPosition({at.x, at.y, 0});
}

void RopeDragAndDrop::OnPointerUp(engine::PointerEventData& e) {
    if (!held_) return;
    held_ = false;
    // The ray starts at the pointer itself, not at the rope, which OnDrag may have held back at
    // the bounds.
    const engine::Vec3 p = e.worldPosition();
    EventThiefManager* owner = gameThiefManager.get();
    if (engine::SceneObject* target =
            release_ray::Target({p.x, p.y}, sceneObject(), "EventThief", owner ? owner->sceneObject() : nullptr)) {
        PackThief(target);
        puttingAway_ = true;
        engine::Ref<RopeDragAndDrop> self(this);
        engine::DelayedCall(this, Put_Away_Delay, [self] {
            if (RopeDragAndDrop* rope = self.get()) {
                rope->puttingAway_ = false;
                rope->Reset();
                rope->sceneObject()->SetActive(false);
            }
        });
        return;
    }
    ResetData();
}

void RopeDragAndDrop::PackThief(engine::SceneObject* thiefObj) {
    Thief* t = thiefObj ? thiefObj->GetComponent<Thief>() : nullptr;
    if (!t) t = thief.get();
    if (!t) return;
    t->ResetRoleState();
    // Yell ends the random running. UpdateState is not called here, as it would show the rope and
    // restart the drain that is stopped below.
    t->SetState(ThiefConstant::State_Yell);
    t->SwiftAnimaition(ThiefConstant::Animation_Packing);
    if (auto* drag = t->GetComponent<ThiefDragAndDrop>()) drag->InitData();
    t->SetBoxCollider(false);
    t->GetTimerManager().Stop(ThiefConstant::Reduce_Patient_Type);
    t->ShowTip(ThiefConstant::Animation_Tip_2);
}

void RopeDragAndDrop::ResetData() {
    Reset();
    Thief* t = thief.get();
    if (!t) return;
    t->ResetRoleState();
    t->SetState(ThiefConstant::State_Yell);
    // UpdateState acts on the state just set, so it must follow SetState.
    t->UpdateState();
    t->ShowTip("");
}

}  // namespace bistro
