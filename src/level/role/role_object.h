// Base of every figure that walks on the restaurant floor (customers, waiters, event figures): an
// id, an integer state whose meaning is the derived class's, its own timers, the path-finding
// walker of its object and the tap button of its child "Button".
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/base/timer_manager.h"

namespace engine {
class Button;
}

namespace bistro {

class EventCenter;
class PathFinding;

class RoleObject : public engine::Component {
public:
    // The role's id; customers take a fresh one each time they leave the pool.
    std::string id;
    int myState = 0;
    // The figure strolls between random cells (idle waiters, the thief).
    bool randomRun = false;
    // A role-specific speed switch (waiters walk with their hurry animation while it is set).
    bool speedFlag = false;
    // Set by the walker when it reaches the end of its path; cleared by the role.
    bool arrived = false;
    // The animated picture: a skeleton with an animator whose integer "Action" picks the clip.
    // Set by the object's template.
    engine::Ref<engine::SceneObject> animatorObj;

    // Set-up, once, when the role's object is created (derived roles call it from Awake): finds
    // the hub by its tag, takes the walker of the same object, starts with no timers and wires the
    // child "Button" to MyOnClick. Missing parts are logged; the role then works without them.
    void InitData();

    // The role's per-frame work; the base does nothing.
    virtual void BaseUpdate() {}
    // Sets the state; no entry action runs (the derived class reacts on its next update).
    virtual void SwiftMyState(int state) { myState = state; }
    virtual void SwiftMyStateToNext() { myState += 1; }
    // Reaction to a tap on the figure; the base does nothing.
    virtual void MyOnClick() {}

    // What the walker asks of the role it moves. Arrival at the end of a path (waiters and the
    // thief react; the base does nothing):
    virtual void UpdateState() {}
    // Walk animation choices of waiters: held asleep by the sleep event / free for an order.
    virtual bool IsEnterEventSleep() const { return false; }
    virtual bool IsFree() const { return true; }
    // The class is WaiterID / CustomerID or derives from it (those classes answer true).
    virtual bool IsWaiter() const { return false; }
    virtual bool IsCustomer() const { return false; }

    // One step of the current walk (PathFinding::BaseUpdate).
    void PathFindingUpdate();
    // Stops the current walk; the figure stands.
    void ResetRoleState();

    int GetMyState() const { return myState; }
    void SetState(int state) { myState = state; }
    bool IsState(int state) const { return myState == state; }

    // Sets the animator's "Action" (only when it differs, so no transition restarts).
    void SwiftAnimaition(int animationState);
    // Seconds of that clip of the animated picture; 0 when it has none.
    float GetAnimationTime(const std::string& animationName);
    // The drawing layer of the animated picture's renderer.
    void ChangeSortingLayer(const std::string& layerName);

    // Speed of path-found walks inside the restaurant, in world units per frame.
    void SetInsideSpeed(float speed);
    float GetInsideSpeed() const;

    void SetArrived(bool on) { arrived = on; }
    bool IsArrived() const { return arrived; }
    void SetRandomRun(bool on) { randomRun = on; }
    bool IsRandomRun() const { return randomRun; }
    void SetSpeedFlag(bool on) { speedFlag = on; }
    bool IsSpeedFlag() const { return speedFlag; }

    engine::SceneObject* GetAnimatorObj() const { return animatorObj.get(); }
    TimerManager& GetTimerManager() { return timerManager; }
    PathFinding* GetPathFinding() const;
    engine::Button* GetButton() const;
    // The level hub found by InitData (null before, or in a scene without one).
    template <class Hub = EventCenter>
    Hub* GetEventCenter() const {
        return eventCenterObject ? eventCenterObject->GetComponent<Hub>() : nullptr;
    }

protected:
    TimerManager timerManager;
    engine::Ref<PathFinding> pathFinding;
    engine::Ref<engine::Button> button;
    // The object tagged "EventCenter".
    engine::Ref<engine::SceneObject> eventCenterObject;

private:
    int clickToken_ = 0;
};

}  // namespace bistro
