// The thief of one appearance: he steps in from the street through the door, walks to his place in
// the room and yells; while he is free every seated customer whose patience runs loses a second of
// it every two seconds. While the rope is held he runs about the room. The row of his appearance
// gives his speeds and walk.
#pragma once

#include <array>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "level/role/role_object.h"
#include "shell/config/event_data.h"

namespace bistro {

class EventThiefManager;

class Thief : public RoleObject {
public:
    engine::Ref<EventThiefManager> gameThiefManager;
    EventChefDataPtr eventChefData;
    // Step length on the way in, units per frame.
    float outSpeed = 0;
    // The walk to his place has been started.
    bool isMoving = false;
    // The hint over him ("Tip1", "Tip2").
    engine::Ref<engine::SceneObject> tipObj;
    // The walk of his first, second and third appearance.
    std::array<engine::AnimatorClip, 3> walkAnimationClipArr;
    // Drains carried out in this appearance (each took a second from every waiting seated guest).
    int drainCount = 0;

    // A new appearance with that row: shown at the street start, state 0, drain stopped, hint
    // hidden, collider on.
    void Reset(const EventChefDataPtr& row);
    // The appearance's walk: 1 and 2 their clips in "Walk", 3 its clip in "Walk2"; any other value
    // is logged and changes nothing.
    void ReplaceAnimation(int times);
    // The walker reached the end of a path (it has raised the state by one already).
    void UpdateState() override;
    // The drain's end: every seated customer's running patience loses a second; the drain restarts.
    void ReduceCustomerPatientOnSeat();
    // Steps towards way point [state] by outSpeed; arrived: idle and the next state.
    void MoveToAimPosition(int state);
    // The hint: "Tip1" / "Tip2", or hidden (empty name).
    void ShowTip(const std::string& animation);
    void SetBoxCollider(bool on);
    // The drain is running.
    bool IsDraining() const;

    void BaseUpdate() override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace bistro
