/*
 * Passes the settings' showing and hiding on to the hub's navigation; hiding also names
 * ShowViewAfterSettingMenu as the report that follows the unlocking.
 */
#include "menus/misc/setting_menu_controller.h"

#include "menus/hub/game_pass_manager.h"
#include "menus/misc/hub_panel.h"
#include "menus/misc/setting_menu_view.h"

namespace bistro {

void SettingMenuController::OnShowedView() { HubScreenShown(); }

void SettingMenuController::OnHiddenView() { HubScreenHidden(&GamePassManager::ShowViewAfterSettingMenu); }

SettingMenuView* SettingMenuController::GetView() const { return dynamic_cast<SettingMenuView*>(view.get()); }

}  // namespace bistro
