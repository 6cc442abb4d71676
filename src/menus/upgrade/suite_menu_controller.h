// The controller of the outfit menu (the dressing room), the top-bar screen behind "SuiteButton",
// reached as PassCenter's suiteMenuController. The hub opens and closes it without input; when it
// has shown it unlocks the hub's buttons, and when it has hidden it does so too and lets the
// navigation open what was queued behind it.
#pragma once

#include <string>

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class SuiteMenuView;
class SuiteMenuOutputData;

class SuiteMenuController : public MVCController {
public:
    static inline const std::string Template_Path = "prefabs/Pass/SuiteMenu/SuiteMenu";
    static inline const std::string Window_Name = "SuiteMenu";

    void OnShowedView() override;
    void OnHiddenView() override;

    SuiteMenuView* GetView() const;
    SuiteMenuOutputData* Output() const;
};

}  // namespace bistro
