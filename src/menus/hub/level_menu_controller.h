// The controller of the level menu, the preview behind the hub's "ButtonStart". The hub opens it
// with ShowView(&LevelMenuInputData{month, passData}) and closes it with HideView(); when it has
// shown it unlocks the hub's buttons, runs the level-select tutorial triggers and shows the
// pending notices; when it has hidden it tells the navigation (GamePassManager::HideWindowDone).
#pragma once

#include <string>

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class LevelMenuModel;
class LevelMenuOutputData;
class LevelMenuView;

class LevelMenuController : public MVCController {
public:
    static inline const std::string TemplatePath = "prefabs/Pass/LevelMenu/LevelMenu";

    void OnShowedView() override;
    void OnHiddenView() override;

    // The menu's state, or null before it has first been shown.
    LevelMenuOutputData* Output() const;
    LevelMenuView* GetView() const;
    LevelMenuModel* GetModel() const;
    // The menu is open or opening (its content is active).
    bool IsShown() const;
};

}  // namespace bistro
