/*
 * Drives the window's slides from the record the model keeps. ShowView places the panels and
 * raises the body, and HideView lowers it; the ends of these slides send ShowedView and
 * HiddenView. A press on the tab bar only sends ChangeTab, and the panels move when HandleMessage
 * finds a new tab in the record. shownTab_ is the tab on screen and outputData->tabIndex the tab
 * wanted; the difference between them is what starts a sideways slide.
 */
#include "menus/upgrade/upgrade_window_view.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_constant.h"
#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_message.h"
#include "menus/hub/red_point_manager.h"
#include "menus/upgrade/upgrade_utils.h"
#include "menus/upgrade/upgrade_window_data.h"

namespace bistro {

namespace {

// Moves along x only, keeping y and z; a missing object is ignored.
void SetLocalX(engine::SceneObject* obj, float x) {
    if (!obj) return;
    engine::Vec3 p = obj->transform().localPosition();
    p.x = x;
    obj->transform().SetLocalPosition(p);
}

}  // namespace

// An unknown tab gives "" and not null, because Panel builds a std::string from the result.
const char* UpgradeWindowView::PanelName(int tab) {
    switch (tab) {
        case UpgradeMenuOutputData::Chef_Tab: return "ChefPanel";
        case UpgradeMenuOutputData::Menu_Tab: return "MenuPanel";
        case UpgradeMenuOutputData::Restaurant_Tab: return "RestaurantPanel";
        default: return "";
    }
}

// Tab 0, the value of preTabIndex before a change, falls to the default and gives "", which
// UnActiveRedPoint takes as nothing to clear.
const char* UpgradeWindowView::BadgeName(int tab) {
    switch (tab) {
        case UpgradeMenuOutputData::Chef_Tab: return RedPointManager::Group_Chef;
        case UpgradeMenuOutputData::Menu_Tab: return RedPointManager::Group_Menu;
        case UpgradeMenuOutputData::Restaurant_Tab: return RedPointManager::Group_Restaurant;
        default: return "";
    }
}

MVCController* UpgradeWindowView::TabController(int tab) const {
    switch (tab) {
        case UpgradeMenuOutputData::Chef_Tab: return chefPanelController.get();
        case UpgradeMenuOutputData::Menu_Tab: return menuPanelController.get();
        case UpgradeMenuOutputData::Restaurant_Tab: return restaurantPanelController.get();
        default: return nullptr;
    }
}

engine::SceneObject* UpgradeWindowView::Panel(int tab) const {
    const std::string name = PanelName(tab);
    return name.empty() ? nullptr : FindChildInDict(name);
}

engine::SceneObject* UpgradeWindowView::TabButton(int tab) const {
    engine::SceneObject* bar = FindChildInDict("Topbar");
    return bar ? bar->Find(fmt::format("{}{}", Tab_Button_Prefix, tab)) : nullptr;
}

// Links a slide to the window's scene object. The slides of the body and the panels all pass
// through here, and the caller keeps the result in a member so that a later slide can kill it.
engine::Tween UpgradeWindowView::Run(engine::Tween tween) {
    tween.SetLink(sceneObject());
    return tween;
}

void UpgradeWindowView::ShowView(MVCOutputData* record) {
    auto* data = dynamic_cast<UpgradeMenuOutputData*>(record);
    if (!data) {
        engine::Log::Error("UpgradeWindowView: shown without an upgrade window record");
        return;
    }
    // 1. The record; no slide runs.
    outputData = data;
    // isScrolling is normally cleared when the old panel's slide completes. That slide is killed
    // here, so the flag is reset by hand; left set, it would block the tab bar.
    newPanelTween_.Kill();
    oldPanelTween_.Kill();
    isScrolling = false;
    shown_ = true;
    shownTab_ = outputData->tabIndex;
    // 2. The tab buttons show their badges.
    if (RedPointManager* badges = UpgradeUtils::Badges()) badges->CheckRedPointGroup(RedPointManager::Group_Upgrade);
    // 3. The tab's panel in view, the others beside it.
    for (int tab = UpgradeMenuOutputData::Chef_Tab; tab <= UpgradeMenuOutputData::Restaurant_Tab; ++tab) {
        engine::SceneObject* panel = Panel(tab);
        if (!panel) continue;
        panel->SetActive(true);
        // The other panels all wait on the right, whatever their order; OnChangeTab moves a panel
        // to the correct side before it slides in.
        SetLocalX(panel, tab == shownTab_ ? 0.0f : Panel_Off_X);
    }
    // 4. The body comes up from below.
    if (engine::SceneObject* body = FindChildInDict("Content")) {
        engine::Vec3 p = body->transform().localPosition();
        // The body starts from the hidden height even if it was still on its way out, so an
        // opening plays the full slide from -1900 to -40.
        body->transform().SetLocalPosition({p.x, Body_Hidden_Y, p.z});
        body->SetActive(true);
        engine::Ref<UpgradeWindowView> self(this);
        // An unfinished closing slide must go first: its completion would call OnHidden and switch
        // off the body being shown.
        bodyTween_.Kill();
        bodyTween_ = Run(engine::LocalMoveYTo(body->transform(), Body_Shown_Y, Slide_Time)).OnComplete([self] {
            if (UpgradeWindowView* view = self.get()) view->OnShowed();
        });
    } else {
        engine::Log::Error("UpgradeWindowView: no Content to show");
    }
    // 5-7. The tab bar and the panel of the tab.
    InitTopbar();
    UpdateTopbar();
    // In a new record preTabIndex is 0, so this builds the panel of the tab and clears no badge.
    ShowPanel(outputData->preTabIndex);
}

void UpgradeWindowView::HideView() {
    // Cleared before the slide starts, so tab presses and tab changes are ignored while the window
    // closes. shownTab_ keeps its value because OnHidden still needs it.
    shown_ = false;
    engine::SceneObject* body = FindChildInDict("Content");
    // With no body to slide, the closing is reported at once, so whoever waits for HiddenView
    // still gets it.
    if (!body) {
        OnHidden();
        return;
    }
    engine::Ref<UpgradeWindowView> self(this);
    bodyTween_.Kill();
    bodyTween_ = Run(engine::LocalMoveYTo(body->transform(), Body_Hidden_Y, Slide_Time)).OnComplete([self] {
        if (UpgradeWindowView* view = self.get()) view->OnHidden();
    });
}

void UpgradeWindowView::OnShowed() { DispatchMessage(MVCMessage::ShowedView); }

void UpgradeWindowView::OnHidden() {
    if (engine::SceneObject* body = FindChildInDict("Content")) body->SetActive(false);
    DispatchMessage(MVCMessage::HiddenView);
    // The player has seen the tab the window closed on.
    UnActiveRedPoint(shownTab_);
}

void UpgradeWindowView::HandleMessage(const std::string& message, const std::string& /*parameter*/,
                                      MVCOutputData* record) {
    // The record is taken over before the message is handled, since OnChangeTab reads the new tab
    // from it and not from the parameter. If the model refused the parameter, tabIndex still
    // equals shownTab_ and nothing slides.
    if (auto* data = dynamic_cast<UpgradeMenuOutputData*>(record)) outputData = data;
    if (message == UpgradeMenuMessage::ChangeTab) OnChangeTab();
}

void UpgradeWindowView::OnTopbarButtonClicked(engine::SceneObject* button) {
    if (isScrolling || !shown_ || !outputData || !button) return;
    const int tab = UpgradeUtils::CellNumber(button->name());
    // A press on the current tab gives neither a sound nor a message.
    if (tab == outputData->tabIndex) return;
    UpgradeUtils::PlaySound(AudioConstant::Button);
    DispatchMessage(UpgradeMenuMessage::ChangeTab, std::to_string(tab));
}

void UpgradeWindowView::InitTopbar() {
    engine::SceneObject* bar = FindChildInDict("Topbar");
    if (!bar) return;
    // Child i belongs to tab i + 1, so the first button gets the word "UpgradeMenu_Word_1"; the
    // order of the children in the bar therefore matters.
    for (int i = 0; i < bar->childCount(); ++i)
        if (engine::SceneObject* word = bar->GetChild(i)->Find("TextImg"))
            SetFontPack(word, fmt::format("{}{}", Tab_Word_Prefix, i + 1));
}

void UpgradeWindowView::UpdateTopbar() {
    engine::SceneObject* bar = FindChildInDict("Topbar");
    if (!bar || !outputData) return;
    for (int i = 0; i < bar->childCount(); ++i) {
        auto* image = bar->GetChild(i)->GetComponent<engine::Image>();
        if (!image) continue;
        const engine::SpritePtr& sprite = i + 1 == outputData->tabIndex ? barButtonSelected : barButtonNormal;
        if (!sprite) continue;
        image->sprite = sprite;
        // Fits the button to the sprite just set, as the selected and normal sprites may differ in
        // size.
        image->SetNativeSize();
    }
}

void UpgradeWindowView::OnChangeTab() {
    if (!outputData || !shown_) return;
    const int tab = outputData->tabIndex;
    const int left = shownTab_;
    if (tab == left || !Panel(tab)) return;
    // 1. The bar.
    UpdateTopbar();
    // 2-4. The new panel enters from the side away from the tab left; the old one leaves to the
    // other side.
    engine::SceneObject* incoming = Panel(tab);
    engine::SceneObject* outgoing = Panel(left);
    // Going from tab 1 to 3 gives side 1: the new panel starts at 1100 and the old one leaves to
    // -1100. Going from 3 to 2 gives side -1 and mirrors both.
    const float side = tab > left ? 1.0f : -1.0f;
    newPanelTween_.Kill();
    oldPanelTween_.Kill();
    incoming->SetActive(true);
    SetLocalX(incoming, side * Panel_Off_X);
    newPanelTween_ = Run(engine::LocalMoveXTo(incoming->transform(), 0.0f, Slide_Time));
    engine::Ref<UpgradeWindowView> self(this);
    // isScrolling is set only when an old panel slides out, because only that slide's completion
    // clears it again.
    if (outgoing) {
        oldPanelTween_ = Run(engine::LocalMoveXTo(outgoing->transform(), -side * Panel_Off_X, Slide_Time))
                             .OnComplete([self] {
                                 if (UpgradeWindowView* view = self.get()) view->isScrolling = false;
                             });
        // 5. Presses on the tab bar wait for the slide.
        isScrolling = true;
    }
    // Updated after left was read, so the slide and the badge below still refer to the tab being
    // left.
    shownTab_ = tab;
    // 6. The new tab rebuilt; the tab left has been seen.
    ShowPanel(left);
}

void UpgradeWindowView::ShowPanel(int leftTab) {
    if (!outputData) return;
    // The tab's controller is shown without input; a tab without a controller is logged and the
    // badge of the tab left is still cleared.
    if (MVCController* tab = TabController(outputData->tabIndex)) tab->ShowView(nullptr);
    else engine::Log::Debug("UpgradeWindowView: tab {} has no controller", outputData->tabIndex);
    UnActiveRedPoint(leftTab);
}

void UpgradeWindowView::UnActiveRedPoint(int tab) {
    const std::string badge = BadgeName(tab);
    if (badge.empty()) return;
    if (RedPointManager* badges = UpgradeUtils::Badges()) badges->UnActiveRedPoint(badge, true);
}

}  // namespace bistro
