/*
 * Brings the hub's bars back once the editor is hidden, and gives typed access to the view, model
 * and state that the base class holds untyped.
 */
#include "menus/collection/furniture_controller.h"

#include "engine/core/log.h"
#include "menus/collection/furniture_model.h"
#include "menus/collection/furniture_view.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"

namespace bistro {

void FurnitureController::OnHiddenView() {
    PassCenter* hub = PassCenter::Live();
    GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr;
    if (!nav) {
        engine::Log::Debug("FurnitureController: hidden outside the hub");
        return;
    }
    nav->ShowTopBar();
    nav->ShowAllButtons();
}

// The cast gives null when no view is set or it is of another type, so callers must check the
// result.
FurnitureView* FurnitureController::GetView() const { return dynamic_cast<FurnitureView*>(view.get()); }

FurnitureModel* FurnitureController::GetModel() const { return dynamic_cast<FurnitureModel*>(model.get()); }

FurnitureOutputData* FurnitureController::Output() const {
    FurnitureModel* m = GetModel();
    return m ? m->Output() : nullptr;
}

}  // namespace bistro
