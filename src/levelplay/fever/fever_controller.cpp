#include "levelplay/fever/fever_controller.h"

#include "engine/core/log.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"

namespace bistro {

void FeverController::ShowView(const MVCInputData* input) {
    shown_ = true;
    if (view) {
        MVCController::ShowView(input);
        return;
    }
    engine::Log::Debug("FeverController: no fever view; the stage starts without its opening");
    StartFever();
}

void FeverController::HideView() {
    shown_ = false;
    if (view) MVCController::HideView();
}

void FeverController::OnShowedView() { StartFever(); }

void FeverController::StartFever() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (TopbarController* topbar = hub->topbarController.get()) {
            topbar->HandleMessage(Start_Fever_Message, "");
            return;
        }
    // Without a top bar to count the stage down nothing would ever end it.
    engine::Log::Warning("FeverController: no top bar to run the fever stage; it ends at once");
    HideView();
    if (EventCenter* hub = EventCenter::instance.get()) hub->OnEndFever();
}

}  // namespace bistro
