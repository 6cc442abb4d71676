/*
 * Tells the hub's navigation that a slide in or out has ended, and gives typed access to the view
 * and the record; with no navigation present the two events are only logged.
 */
#include "menus/upgrade/upgrade_window_controller.h"

#include "engine/core/log.h"
#include "framework/mvc/mvc_model.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/upgrade/upgrade_utils.h"
#include "menus/upgrade/upgrade_window_data.h"
#include "menus/upgrade/upgrade_window_view.h"

namespace bistro {

void UpgradeWindowController::OnShowedView() {
    if (GamePassManager* nav = UpgradeUtils::Navigation()) nav->ShowWindowDone();
    else engine::Log::Debug("UpgradeWindowController: shown outside the hub");
}

void UpgradeWindowController::OnHiddenView() {
    if (GamePassManager* nav = UpgradeUtils::Navigation()) nav->HideWindowDone();
    else engine::Log::Debug("UpgradeWindowController: hidden outside the hub");
}

// Null when there is no view or the view is of another type, so callers must check the result.
UpgradeWindowView* UpgradeWindowController::GetView() const { return dynamic_cast<UpgradeWindowView*>(view.get()); }

UpgradeMenuOutputData* UpgradeWindowController::Output() const {
    return model ? model->Output<UpgradeMenuOutputData>() : nullptr;
}

}  // namespace bistro
