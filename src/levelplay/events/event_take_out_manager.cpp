/*
 * Sends out a single delivery boy and keeps account of the starts he could not take. InitData must
 * come before StartEvent, which needs both the boy and a row. StartEvent either sends him or
 * raises unShowNum, and ShowUnShowTakeBoy pays back one owed start through StartEvent again.
 */
#include "levelplay/events/event_take_out_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "level/hub/event_center.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/takeout/take_out_boy.h"

namespace bistro {

void EventTakeOutManager::InitData(BigEventDataPtr passEventData) {
    data = std::dynamic_pointer_cast<const TakeOutEventData>(passEventData);
    if (!data) {
        engine::Log::Warning("EventTakeOutManager: the level's take-out row has no dish count; the boy orders one dish");
        auto one = std::make_shared<TakeOutEventData>();
        // Copies just the shared base part of the row, so its wave list survives although the dish
        // count is made up.
        if (passEventData) static_cast<BigEventData&>(*one) = *passEventData;
        one->foodNum = 1;
        data = one;
    }
    unShowNum = 0;
    engine::SceneObject* boyObj = sceneObject()->Find(Boy_Child);
    takeOutBoy = boyObj ? boyObj->GetComponent<TakeOutBoy>() : nullptr;
    if (TakeOutBoy* boy = takeOutBoy.get()) {
        boy->eventTakeOutManager = this;
        boy->FirstInit();
        boyObj->SetActive(false);
    } else {
        engine::Log::Error("EventTakeOutManager: the template has no \"{}\"", Boy_Child);
    }
}

void EventTakeOutManager::StartEvent() {
    TakeOutBoy* boy = takeOutBoy.get();
    if (!boy || !data) return;
    if (boy->IsOut()) {
        ++unShowNum;
        return;
    }
    boy->InitData(this, *data);
    boy->StartMove();
}

void EventTakeOutManager::ShowUnShowTakeBoy() {
    if (unShowNum <= 0) return;
    EventCenter* hub = EventCenter::instance.get();
    if (GameAimManager* aims = hub ? hub->gameAimManager.get() : nullptr)
        if (aims->IsReadyToGameOver()) {
            unShowNum = 0;
            return;
        }
    // Taken off before the call: if he is still out, StartEvent adds it back, so 2 owed go to 1
    // and return to 2.
    --unShowNum;
    StartEvent();
}

void EventTakeOutManager::EnterFever() {
    if (TakeOutBoy* boy = takeOutBoy.get())
        if (boy->IsOut()) boy->CloseBoxCollider(true);
}

void EventTakeOutManager::ExitFever() {
    // Patience is refilled only if he has begun to wait, not while he is still walking.
    if (TakeOutBoy* boy = takeOutBoy.get())
        if (boy->IsOut() && boy->isEntryWaitProcess) boy->RecoverPatient();
}

}  // namespace bistro
