/*
 * Names the object coins fly to, sums the gold they bring and keeps one scaling flag per scale
 * object. The flag methods first fit the flags to scaleObj and then refuse a kind past the end.
 */
#include "level/wallet/game_wallet_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"

namespace bistro {

void GameWalletManager::Awake() { FitStates(); }

void GameWalletManager::FitStates() {
    // Resizing keeps the flags already there: growing from one object to three leaves flag 0 as it
    // was and adds two false ones.
    if (scaleObjState.size() != scaleObj.size()) scaleObjState.resize(scaleObj.size(), false);
}

engine::SceneObject* GameWalletManager::GetScaleTargetObj() const {
    // An empty list and a null first entry both fall through to the top bar's icon; later entries
    // are not tried.
    if (engine::SceneObject* target = scaleObj.empty() ? nullptr : scaleObj.front().get()) return target;
    // A scene that set no target: the top bar's gold icon is where coins belong.
    EventCenter* hub = EventCenter::instance.get();
    TopbarController* bar = hub ? hub->topbarController.get() : nullptr;
    if (engine::SceneObject* icon = bar ? bar->sceneObject()->Find("GoldBar/Coin") : nullptr) return icon;
    engine::Log::Debug("GameWalletManager: no target for the coins");
    return nullptr;
}

void GameWalletManager::AddGoldCount(int amount) { goldCount += amount; }

bool GameWalletManager::IsScaleIng(uint8_t kind) {
    FitStates();
    // With two objects, kinds 0 and 1 pass and 2 is refused.
    if (kind >= scaleObjState.size()) {
        engine::Log::Debug("GameWalletManager: no scale object of kind {}", kind);
        return false;
    }
    return scaleObjState[kind];
}

void GameWalletManager::SetScaleState(uint8_t kind, bool state) {
    FitStates();
    if (kind >= scaleObjState.size()) {
        engine::Log::Debug("GameWalletManager: no scale object of kind {}", kind);
        return;
    }
    scaleObjState[kind] = state;
}

}  // namespace bistro
