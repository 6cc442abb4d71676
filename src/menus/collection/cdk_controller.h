// The controller of the gift-code and invitation window, reached as PassCenter's cdkController
// (the top bar's gift button, and the outfit menu's invite, redeem and share buttons, which first
// send "ShowExchangePage" for the redeem page). The account record's answers reach the window as
// messages to this controller. When the window has shown it unlocks the hub's buttons; when it
// has hidden it does the same and lets the hub open what was queued behind it.
#pragma once

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class CDKModels;
class CDKOutputData;
class CDKView;

class CDKController : public MVCController {
public:
    static constexpr const char* Template_Path = "prefabs/Pass/CDK/CDKWindow";
    static constexpr const char* Window_Name = "CDKWindow";

    void OnShowedView() override;
    void OnHiddenView() override;

    CDKView* GetView() const;
    CDKModels* GetModel() const;
    // The window's state, or null before it has first been shown.
    CDKOutputData* Output() const;
    // Open or opening (a closing window no longer counts).
    bool IsShown() const;

protected:
    // While the window exists the account record's answers come here.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bistro
