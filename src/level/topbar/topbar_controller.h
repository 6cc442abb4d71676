// The controller of the bar across the top of the level screen: level gold, the day passing wave by
// wave, the letters of the fever word and the fever stage. Everything reaches it as messages.
#pragma once

#include <string>

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class TopbarOutputData;

class TopbarController : public MVCController {
public:
    // The bar's template; the hub's scene puts it on the level canvas.
    static inline const std::string TemplatePath = "prefabs/OperationPrefab/Topbar/Topbar";

    // False / 0 before the bar has been shown.
    bool IsInFever() const;
    bool IsFeverReady() const;
    int GetGoldCount() const;

    void OnShowedView() override {}
    void OnHiddenView() override {}

    // The bar's state, or null before it has been shown.
    TopbarOutputData* Output() const;
};

}  // namespace bistro
