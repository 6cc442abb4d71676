/*
 * Moves the thief through numbered states, frame by frame. On the way in the state number doubles
 * as the way-point index: MoveToAimPosition steps him straight from point to point, then
 * PathFinding takes him to his place, and UpdateState handles what follows a finished path. A
 * timer created in Awake runs the patience drain beside the states; UpdateState and the drain's
 * own tick restart it.
 */
#include "levelplay/events/thief/thief.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/base/character_constant.h"
#include "framework/base/common_constant.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/scene_move_utils.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/customer/patient_manager.h"
#include "level/floor/path_finding.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "levelplay/events/thief/event_thief_manager.h"
#include "levelplay/events/thief/rope_drag_and_drop.h"
#include "levelplay/events/thief/thief_constant.h"

namespace bistro {

void Thief::Awake() {
    InitData();
    gameThiefManager = sceneObject()->GetComponentInParent<EventThiefManager>();
    if (PathFinding* walker = GetPathFinding()) walker->characterType = CharacterConstant::Thief_Type;
    if (EventThiefManager* owner = gameThiefManager.get()) {
        const engine::Vec2 start = owner->GetWayPointsLocalPosition(0);
        transform().SetLocalPosition({start.x, start.y, 0});
    }
    // The timer is made once and found by its type afterwards; Reset, UpdateState and the rope's
    // PackThief reach it that way.
    auto drain = std::make_shared<Timer>(ThiefConstant::Reduce_Patient_Type, ThiefConstant::Reduce_Patient_Interval_Time);
    engine::Ref<Thief> self(this);
    drain->tick.Add([self] {
        if (Thief* thief = self.get()) thief->ReduceCustomerPatientOnSeat();
    });
    timerManager.AddTimer(drain);
}

void Thief::Reset(const EventChefDataPtr& row) {
    eventChefData = row;
    // Showing him comes first: if he has not woken yet this runs Awake, which supplies the manager
    // and the drain timer used below.
    sceneObject()->SetActive(true);
    arrived = false;
    isMoving = false;
    drainCount = 0;
    outSpeed = row ? row->outSpeed : 0.0f;
    SetInsideSpeed(row ? row->speed : 0.0f);
    if (PathFinding* walker = GetPathFinding()) walker->ResetRoleState();
    ReplaceAnimation(row ? row->times : 0);
    // He holds still in this state until the manager sets State_OutSide right after this call.
    myState = ThiefConstant::State_Init;
    timerManager.Reset(ThiefConstant::Reduce_Patient_Type);
    AnimationUtils::SwiftAnimationFace(animatorObj.get(), true);
    if (EventThiefManager* owner = gameThiefManager.get()) {
        const engine::Vec2 start = owner->GetWayPointsLocalPosition(0);
        transform().SetLocalPosition({start.x, start.y, 0});
    }
    // Undoes the "Info" layer he was given at the door in an earlier appearance.
    ChangeSortingLayer("Menu");
    ShowTip("");
    // PackThief switches the collider off when he is tied, so a new appearance has to turn it on
    // again.
    SetBoxCollider(true);
    SwiftAnimaition(ThiefConstant::Animation_Idle);
}

void Thief::ReplaceAnimation(int times) {
    engine::SceneObject* art = animatorObj.get();
    auto* animator = art ? art->GetComponent<engine::Animator>() : nullptr;
    if (times < 1 || times > 3) {
        engine::Log::Error("times ==== {},超过最大范围", times);
        return;
    }
    if (!animator) return;
    const char* motion = times == 3 ? ThiefConstant::Animation_Walk2_Str : ThiefConstant::Animation_Walk_Str;
    // times counts from 1, so 3 takes element 2, and it is the one value that replaces the Walk2
    // motion.
    AnimationUtils::ReplaceAnimationClip(animator, motion, walkAnimationClipArr[static_cast<size_t>(times - 1)]);
}

void Thief::Update() { BaseUpdate(); }

void Thief::BaseUpdate() {
    timerManager.UpdateAllTimerDeltaTime();
    // The branches exclude one another, so a state raised in MoveToAimPosition is acted on in the
    // next frame.
    if (myState >= ThiefConstant::State_OutSide && myState <= ThiefConstant::State_In_Door) {
        MoveToAimPosition(myState);
    } else if (myState == ThiefConstant::State_Go_To_Position) {
        // isMoving lets the path be asked for once; without it FindPath would be called anew each
        // frame.
        if (!isMoving) {
            isMoving = true;
            if (EventThiefManager* owner = gameThiefManager.get())
                if (PathFinding* walker = GetPathFinding()) {
                    const engine::Vec2 place = owner->GetWayPointsLocalPosition(ThiefConstant::State_Go_To_Position);
                    walker->FindPath(place.x, place.y, CommonConstant::Direction_Right);
                }
        }
    } else if (myState == ThiefConstant::State_Run) {
        if (PathFinding* walker = GetPathFinding()) walker->CheckRandomRun();
    }
    PathFindingUpdate();
    LayerUtils::CalAndSetupObjectOrder(sceneObject());
}

void Thief::MoveToAimPosition(int state) {
    EventThiefManager* owner = gameThiefManager.get();
    if (!owner) return;
    const engine::Vec2 aim = owner->GetWayPointsLocalPosition(state);
    // Arrival uses up the frame without a step. In state 3 he aims at way point 3; once there the
    // state becomes 4 and the next frame aims at point 4.
    if (SceneMoveUtils::IsArrived(this, aim)) {
        SwiftAnimaition(ThiefConstant::Animation_Idle);
        myState = state + 1;
        if (state == ThiefConstant::State_Door) {
            if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Door);
            ChangeSortingLayer("Info");
        }
        return;
    }
    SwiftAnimaition(ThiefConstant::Animation_Walk);
    const engine::Vec2 now = transform().localPosition().xy();
    // With equal x he moves straight up or down and keeps the way he faces.
    if (aim.x != now.x) AnimationUtils::SwiftAnimationFace(animatorObj.get(), aim.x > now.x);
    SceneMoveUtils::Move(this, aim, outSpeed);
}

void Thief::UpdateState() {
    if (myState == ThiefConstant::State_Yell) {
        // He reached his place, or a rope release failed: the rope waits and the drain starts over.
        if (EventThiefManager* owner = gameThiefManager.get()) owner->DisplayRopeObj(true);
        SwiftAnimaition(ThiefConstant::Animation_Idle);
        timerManager.Restart(ThiefConstant::Reduce_Patient_Type);
    } else if (myState == ThiefConstant::State_Run_End) {
        // The walker raised Run to Run_End at the path's end; setting it back makes BaseUpdate
        // call CheckRandomRun again, so he keeps running while the rope is held.
        myState = ThiefConstant::State_Run;
    }
}

bool Thief::IsDraining() const {
    const Timer* drain = timerManager.GetTimer(ThiefConstant::Reduce_Patient_Type);
    return drain && drain->IsStart();
}

void Thief::ReduceCustomerPatientOnSeat() {
    ++drainCount;
    EventCenter* hub = EventCenter::instance.get();
    SeatManager* seats = hub ? hub->seatManager.get() : nullptr;
    GameDiningFlowManager* flow = hub ? hub->gameDiningFlowManager.get() : nullptr;
    if (seats && flow)
        for (const std::string& id : seats->GetAllSeatCustomer()) {
            if (id.empty()) continue;
            // An id may have no customer in the scene, or one without a patience manager; such
            // seats are passed over.
            CustomerID* customer = flow->GetCustomerInScene(id);
            if (PatientManager* patience = customer ? customer->GetPatientManager() : nullptr)
                patience->AddPatientTime(ThiefConstant::Reduce_Patient_Value);
        }
    // One run of the timer gives one drain, and this starts the next. After 10 free seconds about
    // five have happened.
    timerManager.Restart(ThiefConstant::Reduce_Patient_Type);
}

void Thief::ShowTip(const std::string& animation) {
    engine::SceneObject* tip = tipObj.get();
    if (!tip) return;
    // An empty name hides the hint and returns below, so SetAnimation is not asked for a nameless
    // animation.
    tip->SetActive(!animation.empty());
    if (animation.empty()) return;
    if (auto* art = tip->GetComponent<engine::SkeletonAnimation>()) art->SetAnimation(0, animation, true);
}

void Thief::SetBoxCollider(bool on) {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

}  // namespace bistro
