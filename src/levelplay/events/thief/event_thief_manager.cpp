#include "levelplay/events/thief/event_thief_manager.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "framework/ui/string_table.h"
#include "level/announce/animation_event_constant.h"
#include "level/announce/animation_event_manager.h"
#include "level/hub/event_center.h"
#include "levelplay/events/thief/event_car.h"
#include "levelplay/events/thief/event_thief_open.h"
#include "levelplay/events/thief/rope_drag_and_drop.h"
#include "levelplay/events/thief/thief.h"
#include "levelplay/events/thief/thief_constant.h"
#include "shell/config/event_chef_loader.h"
#include "shell/config/game_data_manager.h"

namespace bistro {

void EventThiefManager::Awake() {
    // The car waits at the street's start; until the first appearance nothing of the event shows.
    if (EventCar* car = eventCarObj ? eventCarObj->GetComponent<EventCar>() : nullptr) car->ResetToStart();
    // The rope wakes only when first shown, after it has been moved about: it takes its places now.
    if (RopeDragAndDrop* rope = ropeObj ? ropeObj->GetComponent<RopeDragAndDrop>() : nullptr) rope->TakePlaces();
    DisplayRopeObj(false);
    if (engine::SceneObject* thief = thiefObj.get()) thief->SetActive(false);
    if (engine::SceneObject* car = eventCarObj.get()) car->SetActive(false);
    ShowEventArea(false);
}

void EventThiefManager::InitData(BigEventDataPtr /*passEventData*/) {
    // The chef's warning and the drop zone's sign, in the player's language.
    ShowLabelTexts(sceneObject());
    eventChefLoader = GameDataManager::GetInstance().GetLoader<EventChefLoader>(EventChefLoader::File_Name);
    if (!eventChefLoader) engine::Log::Error("EventThiefManager: the thief table is not loaded; no thief comes");
}

void EventThiefManager::PlayOpening() {
    if (EventThiefOpen* open = eventThiefOpen.get()) open->StartGame();
}

void EventThiefManager::StartEvent() {
    ShowEventArea(true);
    if (isShowing) return;
    // An appearance the table has no row for cannot be played: it is skipped, and the level goes
    // on without a thief this time.
    EventChefDataPtr row = eventChefLoader ? eventChefLoader->GetEventChefData(crtTimes + 1) : nullptr;
    if (!row) {
        engine::Log::Warning("EventThiefManager: no thief row for appearance {}; this appearance is skipped", crtTimes + 1);
        return;
    }
    isShowing = true;
    ++crtTimes;
    if (EventCar* car = eventCarObj ? eventCarObj->GetComponent<EventCar>() : nullptr) car->ResetToStart();
    if (RopeDragAndDrop* rope = ropeObj ? ropeObj->GetComponent<RopeDragAndDrop>() : nullptr) rope->Reset();
    if (Thief* thief = thiefObj ? thiefObj->GetComponent<Thief>() : nullptr) {
        thief->Reset(row);
        thief->SetState(ThiefConstant::State_OutSide);
    }
    if (crtTimes == 1)
        if (EventCenter* hub = EventCenter::instance.get())
            if (AnimationEventManager* announce = hub->animationEventManager.get())
                announce->Broad(AnimationEventConstant::Thief_Animation);
}

engine::Vec2 EventThiefManager::GetWayPointsLocalPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(wayPointArray.size())) return {};
    const engine::SceneObject* point = wayPointArray[static_cast<size_t>(index)].get();
    return point ? point->transform().localPosition().xy() : engine::Vec2{};
}

engine::Vec2 EventThiefManager::GetLastAimPosition() const {
    return GetWayPointsLocalPosition(static_cast<int>(wayPointArray.size()) - 1);
}

EventThiefOpen* EventThiefManager::GetEventThiefOpen() const { return eventThiefOpen.get(); }

void EventThiefManager::ShowEventArea(bool show) {
    if (engine::SceneObject* area = eventArea.get()) area->SetActive(show);
}

void EventThiefManager::DisplayRopeObj(bool show) {
    engine::SceneObject* rope = ropeObj.get();
    if (!rope) return;
    if (!show) {
        rope->SetActive(false);
        return;
    }
    if (auto* drag = rope->GetComponent<RopeDragAndDrop>()) drag->Show();
}

}  // namespace bistro
