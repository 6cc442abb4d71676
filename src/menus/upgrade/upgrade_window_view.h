// The view of the upgrade window: the body slides in from below and out again, the tab bar marks
// the tab shown, the panels of the three tabs slide sideways on a tab change (the new one enters
// from the side away from the tab left), and the badges of a tab go out when the player leaves it
// or closes the window on it.
// Named children (uiList): "Content" (the sliding body), "Topbar" (one tab button per tab in tab
// order, named "TabButton_" and the tab number, each with a "TextImg"), "ChefPanel", "MenuPanel",
// "RestaurantPanel".
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class MVCController;
class UpgradeMenuOutputData;

class UpgradeWindowView : public MVCView {
public:
    static constexpr float Slide_Time = 0.2f;
    // The body's local height shown and below the screen.
    static constexpr float Body_Shown_Y = -40.0f;
    static constexpr float Body_Hidden_Y = -1900.0f;
    // A panel beside the visible area.
    static constexpr float Panel_Off_X = 1100.0f;
    static constexpr const char* Tab_Button_Prefix = "TabButton_";
    static constexpr const char* Tab_Word_Prefix = "UpgradeMenu_Word_";

    // The state the model keeps (not owned); null before the first opening.
    UpgradeMenuOutputData* outputData = nullptr;
    // A sideways tab slide runs.
    bool isScrolling = false;
    // Set by the template.
    engine::Ref<MVCController> chefPanelController;
    engine::Ref<MVCController> menuPanelController;
    engine::Ref<MVCController> restaurantPanelController;
    engine::SpritePtr barButtonNormal;    // "UpgradeMenu_BarButton_1"
    engine::SpritePtr barButtonSelected;  // "UpgradeMenu_BarButton_2"

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;

    // Bound to each tab button.
    void OnTopbarButtonClicked(engine::SceneObject* button);

    // Open or opening (a closing window no longer counts).
    bool IsShown() const { return shown_; }
    // The body is sliding in or out.
    bool IsMoving() const { return bodyTween_.IsActive(); }
    // The tab shown, 0 while closed.
    int ShownTab() const { return shown_ ? shownTab_ : 0; }

    // "ChefPanel", "MenuPanel", "RestaurantPanel" for tabs 1 to 3; "" otherwise.
    static const char* PanelName(int tab);
    // The badge a tab clears when it is left: "Chef", "Menu", "Restaurant"; "" otherwise.
    static const char* BadgeName(int tab);
    MVCController* TabController(int tab) const;
    engine::SceneObject* Panel(int tab) const;
    engine::SceneObject* TabButton(int tab) const;

private:
    void InitTopbar();
    void UpdateTopbar();
    void OnChangeTab();
    // The tab's controller rebuilds its panel; the badges of the tab left go out.
    void ShowPanel(int leftTab);
    void UnActiveRedPoint(int tab);
    void OnShowed();
    void OnHidden();
    engine::Tween Run(engine::Tween tween);

    bool shown_ = false;
    int shownTab_ = 0;
    engine::Tween bodyTween_;
    engine::Tween newPanelTween_;
    engine::Tween oldPanelTween_;
};

}  // namespace bistro
