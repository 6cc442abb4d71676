// The row of up to three working chefs at the pass: builds the chef buttons at level start, keeps
// the current chef and the backdrop behind an open menu, sums the working chefs' bonuses, and
// passes the pause, the fever and the closing on to every chef.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "level/kitchen/cook_position.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

class ChefRoleButton;

class GameChefManager : public engine::Component {
public:
    static constexpr const char* ChefRoleButton_Path = "prefabs/OperationPrefab/Chef/ChefRoleButton";
    static constexpr const char* FoodMenuButton_Path = "prefabs/OperationPrefab/Chef/FoodMenuButton";
    // The backdrop made when the scene has no "BlackBG" of its own.
    static constexpr const char* BlackBG_Path = "prefabs/OperationPrefab/Chef/BlackBG";
    // World position of the chef row at the kitchen pass when the scene has no "ChefList".
    static constexpr float Chef_List_X = 7.5f;
    static constexpr float Chef_List_Y = 25.0f;

    // The chef button objects of the level, made by InitChefData.
    std::vector<engine::Ref<engine::SceneObject>> chefObjList;
    std::map<int, engine::Ref<ChefRoleButton>> allChefButtonDict;
    engine::Ref<ChefRoleButton> crtChefButton;
    // The backdrop behind an open chef menu, with its input catcher (a tap on it closes the menu);
    // the child "BlackBG" when not set, else made from BlackBG_Path.
    engine::Ref<engine::SceneObject> blackBG;
    // Parent of the chef buttons; the child "ChefList" when not set (else this object).
    engine::Ref<engine::SceneObject> chefListTransform;
    float chefPosition[3] = {0.9f, 10.0f, 19.1f};
    float foodMenu[3] = {2.5f, 0.0f, -2.5f};
    float arrowMenu[3] = {-0.8f, 0.0f, 0.8f};
    // The chefs were hidden at closing.
    bool chefsHidden = false;
    // The chef buttons are held by a pop-up or the player's pause.
    bool chefsPaused = false;
    bool inFever = false;

    // Sums over the player's working chefs, each capped at what the kitchen takes (30, 30, 15).
    int GetAllChefReduceCD() const;
    int GetAllChefReduceFoodMaterialCD() const;
    int GetAllChefWheelSuccessProbability() const;

    void InitChefData();
    void InitFoodMenuArrowPostion();
    ChefRoleButton* CreatChefButton(int index, const PlayerChefInfoPtr& chef);
    ChefRoleButton* GetSkillRoleButton(int id) const;
    ChefRoleButton* GetFirstSkillRoleButton() const { return GetSkillRoleButton(0); }
    void SetupCrtSkillButton(ChefRoleButton* chef);
    // Shows or hides the backdrop.
    void SetBackdrop(bool on);
    bool IsBackdropShown() const;
    // Switches the backdrop's input catcher (its colliders) without hiding it.
    void IsEnableForBlackBG(bool on);
    void OnClickCancelInfoObj();
    void CancelAllChef();
    // Sets up one dish button of a chef's menu (the dish button's own InitData when it has one).
    void SetupFoodMenuButton(engine::SceneObject* item, ChefRoleButton* chef, const ChefCookPositionPtr& dish);
    // Puts the four-dish background on a menu's "InfoBG".
    void UseFourDishBackground(engine::SceneObject* infoBG);

    // Kind 3 of the hub's ignore-pause lists obeys / ignores the pause; the chefs' cooking tweens
    // follow.
    void PauseChefWhenGetItem();
    void ResumeChefWhenGetItem();
    void HideAllChefWhenGameEnd();
    // Deselects the current chef (menu and ingredient tip hidden), if any.
    void CancelCrtChefInfoObj();
    // The chef information panel that is open, set by the chef buttons.
    engine::Ref<engine::SceneObject> crtChefInfoObj;
    void OnStartFever();
    void OnEndFever();
    // The chefs that do not hold that ingredient, in row order.
    std::vector<ChefRoleButton*> NeedFoodMaterialChefs(int materialId) const;
    // The first chef that does not hold that ingredient, or null.
    engine::SceneObject* NeedFoodMaterialChef(int materialId) const;
    bool IsNeedFoodMaterialChef(int materialId) const { return NeedFoodMaterialChef(materialId) != nullptr; }

protected:
    void OnDestroy() override;

private:
    // The row whose hook Dishes::onLeaveChef holds.
    static inline const GameChefManager* leaveHookOwner_ = nullptr;
};

}  // namespace bistro
