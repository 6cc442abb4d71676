// The controller of the identity-verification prompt (the hub root's signController), the top-bar
// menu behind the hidden "SignButton". Nothing in the game opens it; once shown it reports to the
// navigation like the other top-bar screens.
#pragma once

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class SignView;

class SignController : public MVCController {
public:
    static constexpr const char* Template_Path = "prefabs/Pass/Sign/SignMenu";

    void OnShowedView() override;
    void OnHiddenView() override;

    SignView* GetView() const;
};

}  // namespace bistro
