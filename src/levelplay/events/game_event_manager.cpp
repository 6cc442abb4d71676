/*
 * Creates the level's big and small event managers from templates and passes the wave and fever
 * signals on to them. InitData reads the played level, turns each event type into a template path,
 * makes the object under this one and gives its manager the level's row. A step that fails leaves
 * the matching reference empty, and later calls skip an empty reference, so a level without events
 * needs no special case.
 */
#include "levelplay/events/game_event_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "framework/base/template_path_constant.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

namespace {

// The level is reached through the hub's wave manager, so that must be in place before InitData;
// otherwise the result is null and no event is made.
PassLevelDataPtr PlayedLevel() {
    EventCenter* hub = EventCenter::instance.get();
    if (GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr) return waves->GetPassLevelData();
    return nullptr;
}

}  // namespace

// A type not listed gives an empty path, which CreateEventObj takes as no event. A new type needs
// its case here or it is silently left out.
std::string GameEventManager::GetBigEventPath(int eventType) {
    switch (static_cast<BigEventType>(eventType)) {
        case BigEventType::Chef: return TemplatePathConstant::Event_Thief_Manager;
        case BigEventType::Cola: return TemplatePathConstant::Event_Cola_Manager;
        case BigEventType::TakeOut: return TemplatePathConstant::Event_TakeOut_Manager;
        case BigEventType::Parade: return TemplatePathConstant::Event_Parade_Manager;
        default: return {};
    }
}

std::string GameEventManager::GetSmallEventPath(int eventType) {
    switch (static_cast<SmallEventType>(eventType)) {
        case SmallEventType::Sleep: return TemplatePathConstant::Event_Sleep_Manager;
        case SmallEventType::Mouse: return TemplatePathConstant::Event_Mouse_Manager;
        case SmallEventType::FixDesk: return TemplatePathConstant::Event_FixDesk_Manager;
        case SmallEventType::Rabbit: return TemplatePathConstant::Event_Rabbit_Manager;
        case SmallEventType::PowerCut: return TemplatePathConstant::Event_PowerCut_Manager;
        case SmallEventType::DoubleMouse: return TemplatePathConstant::Event_Double_Mouse_Manager;
        default: return {};
    }
}

void GameEventManager::InitData() {
    // The two are independent: a big event that cannot be made does not keep the small one from
    // being set up.
    InitBigData();
    InitSmallData();
}

void GameEventManager::InitBigData() {
    PassLevelDataPtr level = PlayedLevel();
    if (!level || !level->passEventData) return;
    engine::SceneObject* obj = CreatBigEventManagerObj(level->passEventData->eventType);
    if (!obj) return;
    // The argument true extends the search to inactive children, so a template saved with its
    // manager switched off still works.
    bigEventManager = obj->GetComponentInChildren<BigEventManager>(true);
    if (BigEventManager* big = bigEventManager.get())
        big->InitData(level->passEventData);
    else
        engine::Log::Debug("GameEventManager: the big event template has no manager");
}

void GameEventManager::InitSmallData() {
    PassLevelDataPtr level = PlayedLevel();
    if (!level || !level->smallEventData) return;
    engine::SceneObject* obj = CreatSmallEventManagerObj(static_cast<int>(level->smallEventData->type));
    if (!obj) return;
    smallEventManager = obj->GetComponentInChildren<SmallEventManager>(true);
    if (SmallEventManager* small = smallEventManager.get())
        small->InitData(level->smallEventData);
    else
        engine::Log::Debug("GameEventManager: the small event template has no manager");
}

// Null means no event, whether from an empty path, a template that is not installed or a failed
// creation. Only the second is logged here.
engine::SceneObject* GameEventManager::CreateEventObj(const std::string& path) {
    if (path.empty()) return nullptr;
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Debug("GameEventManager: the event template {} is not installed", path);
        return nullptr;
    }
    engine::SceneObject* obj = engine::Resources::Current().Instantiate(path, sceneObject());
    if (!obj) return nullptr;
    // Position and scale are reset after parenting, so the event sits at this object's origin
    // whatever the template had stored.
    obj->transform().SetLocalPosition({0, 0, 0});
    obj->transform().SetLocalScale({1, 1, 1});
    return obj;
}

engine::SceneObject* GameEventManager::CreatBigEventManagerObj(int eventType) {
    return CreateEventObj(GetBigEventPath(eventType));
}

engine::SceneObject* GameEventManager::CreatSmallEventManagerObj(int eventType) {
    return CreateEventObj(GetSmallEventPath(eventType));
}

void GameEventManager::CheckBigEventShow(const BigEventData* passEventData, int curWave) {
    if (!passEventData) return;
    const auto& waves = passEventData->boNumberList;
    // The wave must be listed exactly: with waves 2 and 5, wave 5 starts the event and wave 3 does
    // not. A wave listed twice still starts it once per call.
    if (std::find(waves.begin(), waves.end(), curWave) == waves.end()) return;
    if (BigEventManager* big = bigEventManager.get()) big->StartEvent();
}

void GameEventManager::CheckBigEvent() {
    // Only the thief has an opening; it is not one of his listed appearances.
    if (BigEventManager* big = bigEventManager.get()) big->PlayOpening();
}

// Either event may be absent, so each is tested separately and the other still gets the signal.
void GameEventManager::EnterFever() {
    if (BigEventManager* big = bigEventManager.get()) big->EnterFever();
    if (SmallEventManager* small = smallEventManager.get()) small->EnterFever();
}

void GameEventManager::ExitFever() {
    if (BigEventManager* big = bigEventManager.get()) big->ExitFever();
    if (SmallEventManager* small = smallEventManager.get()) small->ExitFever();
}

}  // namespace bistro
