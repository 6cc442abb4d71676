// The level's pool of small flying and table objects: coins, stars, dishes, food, aim tips, the fever
// letter and ingredient pieces. It also holds whether the player's pause holds the flights of coins
// and stars, so that a coin or star set off during that pause waits too.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "framework/pool/common_pooled_manager.h"

namespace bistro {

class GameOtherObjectManager : public CommonPooledManager {
public:
    // The first manager made while no live one existed; empty where no level scene holds one.
    static engine::Ref<GameOtherObjectManager> instance;

    std::string GetPoolName() override { return "GameOtherObjectManager"; }
    // The templates of GameOtherConstant, in table order.
    void AddPrefabs() override;

    // Every pooled ingredient piece (objects whose name holds "FoodMaterial") goes to the fever's
    // drawing layer (isUp false) or back (true).
    void ChangeFoodMaterialLayer(bool isUp);

    // The player's pause (and the fever view's) holding coins and stars: every coin and star under
    // the pool, in child order, gets OnPause / OnResume, and coins and stars set off while the hold
    // lasts start held.
    void PauseGlodAndStar();
    void OnResumeGlodAndStar();
    bool IsFlightHeld() const { return flightHeld_; }
    // Coins and stars held or released one by one report it here, so that the hold is known also
    // when the hub walks the pool's children itself.
    void NoteFlightHeld(bool held) { flightHeld_ = held; }

protected:
    // The one-instance rule: only the manager that becomes instance registers its templates.
    void Awake() override;
    // On a notch layout every pooled object of this manager sits 2 units higher.
    void Start() override;
    void OnDestroy() override;

private:
    bool flightHeld_ = false;
};

}  // namespace bistro
