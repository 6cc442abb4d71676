// One chef at the pass: tapped to open its dish menu, it cooks the chosen dish behind a progress
// bar or on the timing wheel, then holds the finished dish until it is served, binned or given
// away. During fever it keeps a random dish ready for the angels.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "level/kitchen/cook_position.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

class GameChefManager;
class GameFoodManager;
class TimingWheel;

class ChefRoleButton : public engine::Component {
public:
    engine::Ref<GameChefManager> gameChefManager;
    engine::Ref<GameFoodManager> gameFoodManager;

    int id = 0;
    PlayerChefInfoPtr chefInfo;
    bool isCanUseChef = false;
    bool isFirst = true;
    bool isSelect = false;
    // Dishes of this chef cooking or waiting to be served; never below 0.
    int count = 0;
    ChefCookPositionPtr crtChefCookPosition;
    engine::Ref<engine::SceneObject> foodObj;
    // Ingredient id to the ingredient piece the chef holds.
    std::map<int, engine::Ref<engine::SceneObject>> foodMaterialDict;
    // The waiting dish remembered over the fever stage.
    CookPositionPtr cookPosition;
    int foodState = -1;
    // The animation state last set (ChefConstant).
    int animationState = 0;

    // What the chef holds: the last dish it made (food id, state, position, gold as paid).
    struct HeldDish {
        int foodId = -1;
        int state = -1;
        int position = 0;
        int gold = 0;
    };
    HeldDish heldDish;

    engine::Tween loadingTweener;
    engine::Tween cookCDTweener;

    // Parts of the template, found by name on Awake.
    engine::Ref<engine::SceneObject> animatorObj;
    engine::Ref<engine::SceneObject> leafEffectObj;
    engine::Ref<engine::SceneObject> foodMenuPanel;
    engine::Ref<engine::SceneObject> loadingBG;
    engine::Ref<engine::SceneObject> wheelPanel;
    engine::Ref<engine::SceneObject> foodMeterialPanel;
    engine::Ref<engine::SceneObject> foodFieldTipPanel;
    engine::Ref<engine::SceneObject> button;

    // The folder of the kitchen's own chef skeletons, used when the scene's skeleton cache has no
    // skeleton of the chef's name with the chef's skin.
    static constexpr const char* Chef_Skeleton_Folder = "Level/Chef/";

    void InitData(int id, PlayerChefInfoPtr chef);
    // The chef's skeleton (ChefData.skeleton) with its skin (ChefData.skin as text) on "Animation".
    void InitSkillRoleAnimator();
    void InitFoodMenuButtonArray();
    void SetupCanUse();
    void SetupNotCanUseKsill() { isCanUseChef = false; }

    void OnClick();
    bool IsCookFood() const;
    bool IsCanOnClick() const;
    bool IsMaxCount() const { return count > 0; }
    void CookFoodMenu(const ChefCookPositionPtr& dish);
    bool CheckAndReduceFoodMaterial(const ChefCookPositionPtr& dish);
    void Cook(const ChefCookPositionPtr& dish);
    void StrartFoodObj(const ChefCookPositionPtr& dish);
    void ShowLoading(const ChefCookPositionPtr& dish, float time);
    void GeneratFoodMenu(const FoodMenuInfoPtr& dish, const ChefCookPositionPtr& position);
    int GetCookFoodState(const FoodMenuInfoPtr& dish) const;
    // The bar rule: big success (1) when the total b is above the draw r (1..100), else success (2).
    static int BarFoodState(float total, int draw);
    void ShowFoodDishObj(int foodId, int state, int position, int gold);

    // The dish left the chef (served, binned, given away).
    void OnDishLeft();
    void ReduceCount();
    void AddCount() { ++count; }
    void PlayChefAnimation(int state);
    void CreateFood(const CookPositionPtr& position, int state);
    void ClearFood();
    void CancelCookFood();

    // Fever.
    void CheckFeverFood();
    void RecordFood();
    void RestoreFood();
    bool IsFeverState() const;
    void HidePanelWhenFever();

    // The timing wheel.
    void ShowWheel(const CookPositionPtr& dish, float cookTime);
    void OnClickWheel();
    int GetWheelFoodState() const;
    void ShowFoodByWheel(int foodId, int state, int gold);
    void HideWheelPanel();
    void CancelWheel();
    bool IsWheelIng() const;
    TimingWheel* GetWheel() const;

    // Ingredients.
    bool IsHasFoodMaterial(int materialId) const { return foodMaterialDict.count(materialId) != 0; }
    void AddFoodMaterial(int materialId, engine::SceneObject* piece);
    void RemoveFoodMaterial(int materialId) { foodMaterialDict.erase(materialId); }
    engine::SceneObject* GetFoodMaterial(int materialId) const;
    void DeSpwanFoodMaterial() { foodMaterialDict.clear(); }
    // Plays "Appear" (and hides the menu) or "Disappear" once on the ingredient tip.
    void ShowFoodFieldTipPanel(bool show);
    bool IsFoodFieldTipShown() const;
    // World position of the ingredient slot of that index ("FoodMeterialPanel/Slot_<index>"); the
    // chef's own position when the template has no such slot.
    engine::Vec3 GetFoodMaterailPosition(int slot) const;

    void ShowMenu(bool show);
    bool IsMenuShown() const;
    void OnPause();
    void OnResume();
    void HideChef();

protected:
    void Awake() override;
    void Update() override;

private:
    void KillCookTweens();
    void CompleteBarDish();
    // The tip's chain: Appear shows the panel and, once played, the ingredient and then the Idle
    // loop; Disappear hides the ingredient and, once played, the panel.
    void PlayFoodFieldTip(const char* animation);
    void OnFoodFieldTipPlayed(uint32_t serial);
    uint32_t tipSerial_ = 0;
    engine::RoutineHandle delayInit_;
};

}  // namespace bistro
