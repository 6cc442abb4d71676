/*
 * Opens and closes the stage through the base controller when there is a view, and otherwise
 * starts the top bar's countdown itself.
 */
#include "levelplay/fever/fever_controller.h"

#include "engine/core/log.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/topbar/topbar_controller.h"

namespace bistro {

void FeverController::ShowView(const MVCInputData* input) {
    // Set before either path, because StartWithoutStage may call HideView, which must have the
    // last word on it.
    shown_ = true;
    if (view) {
        MVCController::ShowView(input);
        return;
    }
    engine::Log::Debug("FeverController: no fever view; the countdown starts without a stage");
    StartWithoutStage();
}

void FeverController::HideView() {
    shown_ = false;
    if (view) MVCController::HideView();
}

void FeverController::StartWithoutStage() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (TopbarController* topbar = hub->topbarController.get()) {
            topbar->HandleMessage(Start_Fever_Message, "");
            return;
        }
    engine::Log::Warning("FeverController: no top bar to run the fever stage; it ends at once");
    // Hidden first, so IsShown is already false when the hub carries on with the closing.
    HideView();
    if (EventCenter* hub = EventCenter::instance.get()) hub->OnEndFever();
}

}  // namespace bistro
