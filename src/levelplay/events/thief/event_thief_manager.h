// The thief event: before the level starts a chef walks on and warns the player (EventThiefOpen);
// on each listed wave a thief comes in from the street and drains the seated customers' patience
// until the player ties him up with the rope and drags him into the drop zone, where a police car
// fetches him. Each appearance of the level takes the speeds of its row of the "eventChef" table;
// an appearance without a row is skipped (logged). The event touches no aim or challenge.
//
// Set-up: the component of the template "prefabs/OperationPrefab/Event/EventThief/EventThiefManager",
// made by GameEventManager for a level whose big event is the thief. Its children: the way points,
// the thief, the rope, the car, the drop zone and the opening.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "levelplay/events/common_event_manager.h"

namespace bistro {

class EventChefLoader;
class EventThiefOpen;

class EventThiefManager : public BigEventManager {
public:
    // Way points (by local position): 0 the street start, where the car waits; 1 outside, also the
    // height a released thief drops to; 2 the entry of the door; 3 the door; 4 just inside; 5 his
    // place in the room; the last: where the car drives off to.
    std::vector<engine::Ref<engine::SceneObject>> wayPointArray;
    engine::Ref<engine::SceneObject> thiefObj;
    engine::Ref<engine::SceneObject> ropeObj;
    engine::Ref<engine::SceneObject> eventCarObj;
    // The drop zone: its collider's object name holds "EventArea".
    engine::Ref<engine::SceneObject> eventArea;
    engine::Ref<EventThiefOpen> eventThiefOpen;
    // Appearances so far in this level.
    int crtTimes = 0;
    // An appearance is under way (from his start until the car has left).
    bool isShowing = false;
    std::shared_ptr<const EventChefLoader> eventChefLoader;

    // Takes the "eventChef" rows.
    void InitData(BigEventDataPtr passEventData) override;
    // The opening at the level's start.
    void PlayOpening() override;
    // Shows the drop zone; unless an appearance is under way, the next one starts.
    void StartEvent() override;
    void EnterFever() override {}
    void ExitFever() override {}

    engine::Vec2 GetWayPointsLocalPosition(int index) const;
    engine::Vec2 GetLastAimPosition() const;
    float GetReleasePositionY() const { return GetWayPointsLocalPosition(1).y; }
    engine::SceneObject* GetThiefObj() const { return thiefObj.get(); }
    engine::SceneObject* GetEventCarObj() const { return eventCarObj.get(); }
    EventThiefOpen* GetEventThiefOpen() const;
    void SetupIsShowing(bool showing) { isShowing = showing; }
    void ShowEventArea(bool show);
    void DisplayRopeObj(bool show);

protected:
    void Awake() override;
};

}  // namespace bistro
