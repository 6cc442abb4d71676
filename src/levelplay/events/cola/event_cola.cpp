/*
 * Moves the cola walker through a small state machine, advanced once per frame. SetupStart shows
 * her and sets state 1. Each arrival adds one to the state, and the manager's StopEventCola ends
 * the wait at her stop. State 4 lasts until the next update, when Reset puts her back hidden at
 * way point 0, ready for another SetupStart.
 */
#include "levelplay/events/cola/event_cola.h"

#include "engine/core/transform.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/scene_move_utils.h"
#include "level/hub/layer_utils.h"
#include "levelplay/events/cola/event_cola_constant.h"
#include "levelplay/events/cola/event_cola_manager.h"

namespace bistro {

void EventCola::Awake() {
    InitData();
    gameColaManager = sceneObject()->GetComponentInParent<EventColaManager>();
    Reset();
}

void EventCola::Reset() {
    myState = EventColaConstant::State_Init;
    if (EventColaManager* owner = gameColaManager.get()) {
        const engine::Vec2 start = owner->GetWayPointsLocalPosition(0);
        transform().SetLocalPosition({start.x, start.y, 0});
    }
    sceneObject()->SetActive(false);
}

void EventCola::SetupStart() {
    sceneObject()->SetActive(true);
    outSpeed = EventColaConstant::DEFAULT_SPEED;
    myState = EventColaConstant::State_OutSide;
}

void EventCola::Update() { BaseUpdate(); }

void EventCola::BaseUpdate() {
    switch (myState) {
        case EventColaConstant::State_OutSide: MoveToAimPosition(1); break;
        case EventColaConstant::State_Play_Game: CheckShowEvent(); break;
        case EventColaConstant::State_Leave: MoveToAimPosition(2); break;
        case EventColaConstant::State_In_Aim: Reset(); break;
        default: break;
    }
    LayerUtils::CalAndSetupObjectOrder(sceneObject());
}

void EventCola::MoveToAimPosition(int index) {
    EventColaManager* owner = gameColaManager.get();
    if (!owner) return;
    const engine::Vec2 aim = owner->GetWayPointsLocalPosition(index);
    if (SceneMoveUtils::IsArrived(this, aim)) {
        SwiftAnimaition(0);
        // Relies on the state constants being consecutive: arriving at the stop turns 1 into 2,
        // arriving at the exit turns 3 into 4.
        myState += 1;
        return;
    }
    SwiftAnimaition(1);
    const engine::Vec2 now = transform().localPosition().xy();
    // With equal x there is no side to face, so she keeps the facing she had.
    if (aim.x != now.x) AnimationUtils::SwiftAnimationFace(animatorObj.get(), aim.x > now.x);
    SceneMoveUtils::Move(this, aim, outSpeed);
}

void EventCola::CheckShowEvent() {
    EventColaManager* owner = gameColaManager.get();
    // Polled every frame while she stands here; the manager's showing flag keeps an open game from
    // being started again.
    if (owner && !owner->IsEventShowing()) owner->PlayEventColaGame();
}

}  // namespace bistro
