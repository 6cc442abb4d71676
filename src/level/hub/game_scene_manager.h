// Puts the level into the scene from its record and layout: the scene picture with the decorations
// of the level's decoration level, the tables and seats, the food machines the waves order and the
// ingredient fields of the dishes; keeps the blocking pieces for the walk grid and runs the season
// effect over the scene. The pool of the placed objects.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/base/timer.h"
#include "framework/pool/common_pooled_manager.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/scene_data.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

class CommonField;
class FoodDevice;
class SceneObjectShowManager;

class GameSceneManager : public CommonPooledManager {
public:
    static constexpr float SceneEffct_Interval_Time = 20.0f;
    static constexpr int Max_Device_Count = 2;
    static constexpr int Max_Field_Count = 2;

    PassLevelDataPtr passLevelData;
    // Parent of every table and seat; carries the SeatManager. Set in the scene.
    engine::Ref<engine::SceneObject> seatListObj;
    std::vector<engine::Ref<engine::SceneObject>> otherObjectBlockList;
    // Food id to machine, in placing order.
    std::vector<std::pair<int, engine::Ref<FoodDevice>>> allDeviceDict;
    // Field id to field, in placing order.
    std::vector<std::pair<int, engine::Ref<CommonField>>> allFoodField;
    engine::Ref<engine::SceneObject> sceneEffectObj;
    Timer sceneEffectTimer{SceneEffct_Interval_Time};
    std::array<engine::Vec3, 2> foodFieldPosition{{{29, 4, 0}, {2.5f, 4, 0}}};
    std::array<engine::Vec3, 2> devicePosition{{{16.5f, 30, 0}, {29.5f, 26, 0}}};
    engine::Ref<SceneObjectShowManager> sceneObjectShowManager;
    std::map<int, std::string> kind2Name;

    std::string GetPoolName() override { return "GameSceneManager"; }
    void AddPrefabs() override;
    // The template name of a layout kind; empty for an unknown kind.
    std::string GetPrefabName(int kind) const;

    // The scene picture of the level under the view root, its decorations thinned to the level's.
    void InitSceneObject(const PassLevelDataPtr& level, engine::SceneObject* viewRoot);
    void CreatSceneObject();
    void CreatAllSeatArea(const LayoutData& layout);
    std::vector<engine::SceneObject*> CreatSeatArea(const SceneObjectData& entry);
    void CreatDeviceObejct();
    void CreatOtherObject(const SceneObjectData& entry);
    void CreatCommonField(const FoodMenuInfo& dish, int materialPosition, int reduceMaterialCD);
    void CheckBlockObj(engine::SceneObject* obj);
    std::vector<engine::SceneObject*> GetOtherObjectBlockList() const;
    FoodDevice* GetDevice(int foodId) const;
    const std::vector<std::pair<int, engine::Ref<FoodDevice>>>& GetAllFoodDevice() const { return allDeviceDict; }
    CommonField* GetFoodField(int fieldId) const;
    bool IsExistFoodField() const { return !allFoodField.empty(); }
    bool IsExitSceneEffect() const { return static_cast<bool>(sceneEffectObj); }
    void PauseSceneEffet();
    void ResumeSceneEffect();
    void RestartSeceneEffect();
    // Every machine cook position (above 10) the level's remaining waves order, first met first.
    std::vector<int> GetDeviceCookPositionIdList() const;

    // The season effect once the first frame has run; for tests that build a manager by hand.
    void SetupSceneEffect();

protected:
    void Start() override;
    void Update() override;

private:
    const PassLevelData* Level() const;
};

}  // namespace bistro
