// The controllers of the upgrade window's three tabs: the chef tab, the recipe tab and the device
// tab. The window shows a tab's controller without input each time the tab comes into view, so
// the tab rebuilds its data and its cells from the player's data; the tabs report nothing back.
#pragma once

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class ChefPanelController : public MVCController {
public:
    void OnShowedView() override {}
    void OnHiddenView() override {}
};

class MenuPanelController : public MVCController {
public:
    void OnShowedView() override {}
    void OnHiddenView() override {}
};

class RestaurantPanelController : public MVCController {
public:
    void OnShowedView() override {}
    void OnHiddenView() override {}
};

}  // namespace bistro
