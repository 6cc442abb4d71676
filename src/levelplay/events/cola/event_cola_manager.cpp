/*
 * Links the walker, the mini-game window and the level's pause. InitData builds the window once,
 * StartEvent sends the walker in, and she calls PlayEventColaGame on reaching her stop. The window
 * calls StopEventCola after its last turn, which sends her off again. IsShowing is the shared flag
 * that pairs each pause with one resume.
 */
#include "levelplay/events/cola/event_cola_manager.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "framework/base/template_path_constant.h"
#include "level/hub/event_center.h"
#include "levelplay/events/cola/event_cola.h"
#include "levelplay/events/cola/event_cola_constant.h"
#include "levelplay/events/cola/event_cola_window.h"

namespace bistro {

void EventColaManager::Start() { eventCenter = EventCenter::instance.get(); }

void EventColaManager::InitData(BigEventDataPtr /*passEventData*/) {
    eventCenter = EventCenter::instance.get();
    EventCenter* hub = eventCenter.get();
    engine::SceneObject* canvas = hub ? hub->canvasTransform.get() : nullptr;
    engine::SceneObject* window =
        canvas ? engine::Resources::Current().Instantiate(TemplatePathConstant::Event_Cola_Window, canvas) : nullptr;
    eventColaWindow = window ? window->GetComponentInChildren<EventColaWindow>(true) : nullptr;
    if (EventColaWindow* game = eventColaWindow.get()) {
        // The sign has to be handed over before InitData, which reads the length of its opening
        // animation to time the first turn. A sign already set on the window is kept.
        if (!game->colaEventObj) game->colaEventObj = colaSignObj;
        game->InitData(this);
    } else {
        engine::Log::Error("EventColaManager: the cola window could not be made; no cola game in this level");
    }
}

void EventColaManager::StartEvent() {
    // A wave that comes while a game is open is dropped, not queued; otherwise the walker would be
    // set walking under the open window.
    if (IsShowing) return;
    if (EventCola* walker = colaObj ? colaObj->GetComponent<EventCola>() : nullptr) walker->SetupStart();
}

void EventColaManager::PlayEventColaGame() {
    EventColaWindow* game = eventColaWindow.get();
    if (!game || IsShowing) return;
    IsShowing = true;
    // The window is made active before StartGame because its timers advance in its own Update.
    game->sceneObject()->SetActive(true);
    game->StartGame();
    // One counted hold of the level for the whole game; released when it closes.
    if (EventCenter* hub = EventCenter::instance.get()) hub->PauseGame();
}

void EventColaManager::StopEventCola() {
    // A second call does nothing, so the walker's state is not advanced twice and the level's hold
    // is not released twice.
    if (!IsShowing) return;
    IsShowing = false;
    if (EventCola* walker = colaObj ? colaObj->GetComponent<EventCola>() : nullptr) walker->SwiftMyStateToNext();
    if (EventColaWindow* game = eventColaWindow.get()) game->sceneObject()->SetActive(false);
    if (EventCenter* hub = EventCenter::instance.get()) hub->ResumeGame();
}

engine::Vec2 EventColaManager::GetWayPointsLocalPosition(int index) const {
    // An index out of range, like an empty entry below, gives (0, 0).
    if (index < 0 || index >= static_cast<int>(wayPointArray.size())) return {};
    const engine::SceneObject* point = wayPointArray[static_cast<size_t>(index)].get();
    return point ? point->transform().localPosition().xy() : engine::Vec2{};
}

engine::Vec2 EventColaManager::GetLastAimPosition() const {
    // Three way points give index 2, the exit; an empty list gives index -1 and so (0, 0).
    return GetWayPointsLocalPosition(static_cast<int>(wayPointArray.size()) - 1);
}

}  // namespace bistro
