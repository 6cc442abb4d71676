// The cola event: on each listed wave a cola seller walks to her stop in front of the restaurant;
// there the restaurant pauses and the timing mini-game opens on the level canvas
// (EventColaWindow). When its turns are over she walks off and the restaurant runs again. The
// event gives no gold, aim or fever letter.
//
// Set-up: the component of the template "prefabs/OperationPrefab/Event/EventCola/EventColaManager",
// made by GameEventManager for a level whose big event is the cola; the window is made from
// "prefabs/OperationPrefab/Event/EventCola/EventColaWindow" under the level canvas.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "levelplay/events/common_event_manager.h"

namespace bistro {

class EventCenter;
class EventColaWindow;

class EventColaManager : public BigEventManager {
public:
    // The walker's way points (local): 0 her start (hidden), 1 her stop, 2 the exit.
    std::vector<engine::Ref<engine::SceneObject>> wayPointArray;
    engine::Ref<EventCenter> eventCenter;
    engine::Ref<EventColaWindow> eventColaWindow;
    engine::Ref<engine::SceneObject> colaObj;
    // The game's sign, a world figure of this event (given to the window).
    engine::Ref<engine::SceneObject> colaSignObj;
    // A game is open (from her arrival to the end of the last turn).
    bool IsShowing = false;

    // Builds the window.
    void InitData(BigEventDataPtr passEventData) override;
    // Unless a game is open, she walks (back) to her stop.
    void StartEvent() override;
    void EnterFever() override {}
    void ExitFever() override {}

    // She reached her stop: the level pauses and the game opens.
    void PlayEventColaGame();
    // The last turn is over: she walks off, the window closes and the level runs again.
    void StopEventCola();
    engine::Vec2 GetWayPointsLocalPosition(int index) const;
    engine::Vec2 GetLastAimPosition() const;
    bool IsEventShowing() const { return IsShowing; }
    void SetupShowing(bool showing) { IsShowing = showing; }

protected:
    void Start() override;
};

}  // namespace bistro
