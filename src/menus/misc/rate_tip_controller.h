// The controller of the rate prompt (the hub root's rateTipController). Nothing in the game opens
// it; a caller shows it with ShowView. The prompt reports neither its showing nor its hiding.
#pragma once

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class RateTipView;

class RateTipController : public MVCController {
public:
    static constexpr const char* Template_Path = "prefabs/Pass/RateTip/RateTip";

    void OnShowedView() override {}
    void OnHiddenView() override {}

    RateTipView* GetView() const;
};

}  // namespace bistro
