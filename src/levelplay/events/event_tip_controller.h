// The news tip of a level's special wave: a pop-up with the special wave's description that holds
// the game while it is open. Reached as the hub's eventTipController.
#pragma once

#include <string>

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class EventTipController : public MVCController {
public:
    // Shows the tip of the level's special wave; nothing when the level placed none.
    void ShowView(const MVCInputData* input = nullptr) override;
    void HideView() override;
    void OnShowedView() override {}
    void OnHiddenView() override {}

    // The text the tip shows (the special wave's description).
    const std::string& GetDescription() const { return description_; }
    bool IsShown() const { return shown_; }

private:
    std::string description_;
    bool shown_ = false;
};

}  // namespace bistro
