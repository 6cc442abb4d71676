#include "levelplay/events/event_tip_controller.h"

#include "engine/core/log.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "shell/config/generation_data.h"

namespace bistro {

void EventTipController::ShowView(const MVCInputData* input) {
    EventCenter* hub = EventCenter::instance.get();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    const auto special = waves ? waves->GetSpecialEventData() : nullptr;
    if (!special) {
        engine::Log::Debug("EventTipController: the level placed no special wave; no news tip");
        return;
    }
    description_ = special->description;
    shown_ = true;
    if (hub) hub->PauseGame();
    if (view) MVCController::ShowView(input);
}

void EventTipController::HideView() {
    if (!shown_) return;
    shown_ = false;
    if (view) MVCController::HideView();
    if (EventCenter* hub = EventCenter::instance.get()) hub->ResumeGame();
}

}  // namespace bistro
