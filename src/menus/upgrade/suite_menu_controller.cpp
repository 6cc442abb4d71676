/*
 * Links the outfit menu's showing and hiding to the hub's navigation, and gives typed access to
 * its view and record. Outside the hub there is no navigation, and both events then do nothing but
 * log.
 */
#include "menus/upgrade/suite_menu_controller.h"

#include "engine/core/log.h"
#include "framework/mvc/mvc_model.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/upgrade/upgrade_utils.h"
#include "menus/upgrade/suite_menu_data.h"
#include "menus/upgrade/suite_menu_view.h"

namespace bistro {

void SuiteMenuController::OnShowedView() {
    GamePassManager* nav = UpgradeUtils::Navigation();
    if (!nav) {
        engine::Log::Debug("SuiteMenuController: shown outside the hub");
        return;
    }
    nav->EnabledAllButton();
    nav->EnabledOrDisabledTopbar(true);
}

void SuiteMenuController::OnHiddenView() {
    GamePassManager* nav = UpgradeUtils::Navigation();
    if (!nav) {
        engine::Log::Debug("SuiteMenuController: hidden outside the hub");
        return;
    }
    nav->EnabledAllButton();
    nav->EnabledOrDisabledTopbar(true);
    // Comes last, so the buttons and the top bar are already restored when the next view opens.
    nav->ShowViewAfterSuiteMenu();
}

SuiteMenuView* SuiteMenuController::GetView() const { return dynamic_cast<SuiteMenuView*>(view.get()); }

// Null until there is a model.
SuiteMenuOutputData* SuiteMenuController::Output() const { return model ? model->Output<SuiteMenuOutputData>() : nullptr; }

}  // namespace bistro
