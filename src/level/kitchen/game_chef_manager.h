// The level's chefs as the rest of the level sees them: the bonus sums of the player's working
// chefs, and the calls the hub, the pause, the fever and the closing make. The chef buttons and
// cooking themselves are the kitchen's; until a level has chef buttons these calls only switch the
// chefs' ignore-pause list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class GameChefManager : public engine::Component {
public:
    // The chef button objects of the level, made by InitChefData.
    std::vector<engine::Ref<engine::SceneObject>> chefObjList;
    // The chefs were hidden at closing.
    bool chefsHidden = false;
    // The chef buttons are held by a pop-up or the player's pause.
    bool chefsPaused = false;
    bool inFever = false;

    // Sums over the player's working chefs (uncapped; the cook-position table caps them).
    int GetAllChefReduceCD() const;
    int GetAllChefReduceFoodMaterialCD() const;
    int GetAllChefWheelSuccessProbability() const;

    void InitChefData();
    // Kind 3 of the hub's ignore-pause lists obeys / ignores the pause; the chef buttons are held.
    void PauseChefWhenGetItem();
    void ResumeChefWhenGetItem();
    void HideAllChefWhenGameEnd();
    // Closes the chef information panel that is open, if any (before the results show).
    void CancelCrtChefInfoObj();
    // The chef information panel that is open, set by the chef buttons.
    engine::Ref<engine::SceneObject> crtChefInfoObj;
    void OnStartFever();
    void OnEndFever();
    // The chef that waits for an ingredient of that material slot, or null.
    engine::SceneObject* NeedFoodMaterialChef(int materialPosition) const;
    bool IsNeedFoodMaterialChef(int materialPosition) const { return NeedFoodMaterialChef(materialPosition) != nullptr; }
};

}  // namespace bistro
