// The controller of the settings, the screen behind the top bar's gear (the hub root's
// settingMenuController). It reports to the navigation when the board has slid in and out.
#pragma once

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class SettingMenuView;

class SettingMenuController : public MVCController {
public:
    static constexpr const char* Template_Path = "prefabs/Pass/SettingMenu/SettingMenu";

    // The hub's buttons unlocked.
    void OnShowedView() override;
    // Unlocked, and the screen queued behind the settings opened.
    void OnHiddenView() override;

    SettingMenuView* GetView() const;
};

}  // namespace bistro
