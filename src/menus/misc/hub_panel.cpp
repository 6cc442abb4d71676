/*
 * Slides a hub panel vertically with one tween at a time, and passes a screen's showing or hiding
 * on to the navigation of the live hub. With no live hub or no navigation the reports do nothing.
 */
#include "menus/misc/hub_panel.h"

#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"

namespace bistro {

namespace {

GamePassManager* Navigation() {
    PassCenter* hub = PassCenter::Live();
    return hub ? hub->gamePassManager.get() : nullptr;
}

}  // namespace

void PanelSlide::To(engine::SceneObject* panel, float y, float seconds, std::function<void()> done) {
    // Runs before the null check, so a null panel still stops the slide in progress, and the new
    // done is dropped.
    tween_.Kill();
    if (!panel) return;
    tween_ = engine::LocalMoveYTo(panel->transform(), y, seconds).OnComplete(std::move(done));
    tween_.SetLink(panel);
}

void HubScreenShown() {
    if (GamePassManager* nav = Navigation()) {
        nav->EnabledAllButton();
        nav->EnabledOrDisabledTopbar(true);
    }
}

void HubScreenHidden(void (GamePassManager::*report)()) {
    HubScreenShown();
    if (GamePassManager* nav = Navigation()) (nav->*report)();
}

}  // namespace bistro
