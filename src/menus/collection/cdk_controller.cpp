/*
 * Ties the gift-code window to the hub and to the account record. While the controller lives,
 * PlayerUserData holds a hook that returns it, so the record has a way to reach the window. The
 * shown and hidden callbacks restore the hub's controls, and the typed accessors give null when
 * their part is absent.
 */
#include "menus/collection/cdk_controller.h"

#include "engine/core/log.h"
#include "menus/collection/cdk_data.h"
#include "menus/collection/cdk_models.h"
#include "menus/collection/cdk_view.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "shell/save/player_user_data.h"

namespace bistro {

namespace {

GamePassManager* Nav() {
    PassCenter* hub = PassCenter::Live();
    return hub ? hub->gamePassManager.get() : nullptr;
}

}  // namespace

void CDKController::Awake() {
    MVCController::Awake();
    engine::Ref<CDKController> self(this);
    // Holds a Ref and looks the controller up at call time; a raw pointer would dangle once the
    // window is destroyed.
    PlayerUserData::giftCodeController = [self]() -> MVCController* { return self.get(); };
}

void CDKController::OnDestroy() {
    // Only this window's own hook goes: a newer window may have taken over already.
    if (PlayerUserData::giftCodeController && PlayerUserData::giftCodeController() == this)
        PlayerUserData::giftCodeController = nullptr;
}

void CDKController::OnShowedView() {
    GamePassManager* nav = Nav();
    if (!nav) {
        engine::Log::Debug("CDKController: shown outside the hub");
        return;
    }
    nav->EnabledAllButton();
    nav->EnabledOrDisabledTopbar(true);
}

void CDKController::OnHiddenView() {
    GamePassManager* nav = Nav();
    if (!nav) {
        engine::Log::Debug("CDKController: hidden outside the hub");
        return;
    }
    nav->EnabledAllButton();
    nav->EnabledOrDisabledTopbar(true);
    // Comes after the unlocking, so that a lock set by a view opened here is not undone.
    nav->ShowViewAfterGiftMenu();
}

CDKView* CDKController::GetView() const { return dynamic_cast<CDKView*>(view.get()); }

CDKModels* CDKController::GetModel() const { return dynamic_cast<CDKModels*>(model.get()); }

CDKOutputData* CDKController::Output() const {
    CDKModels* m = GetModel();
    return m ? m->Output() : nullptr;
}

bool CDKController::IsShown() const {
    CDKView* v = GetView();
    return v && v->IsShown();
}

}  // namespace bistro
