// The controller of the upgrade window, the preview behind the hub's "ButtonUpgrade" (chefs,
// recipes and kitchen devices in three tabs), reached as PassCenter's upgradeWindowController. The
// hub opens it without input and closes it; it tells the navigation when its slide in or out has
// ended (ShowWindowDone, HideWindowDone).
#pragma once

#include <string>

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class UpgradeWindowView;
class UpgradeMenuOutputData;

class UpgradeWindowController : public MVCController {
public:
    static inline const std::string Template_Path = "prefabs/Pass/UpgradeMenu/UpgradeMenu";
    static inline const std::string Window_Name = "UpgradeMenu";

    void OnShowedView() override;
    void OnHiddenView() override;

    UpgradeWindowView* GetView() const;
    // The window's state, or null before its first opening.
    UpgradeMenuOutputData* Output() const;
};

}  // namespace bistro
