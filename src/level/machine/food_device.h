// A food machine of the kitchen (a drinks machine, say): a tap makes one item after the machine's
// production time; the item is a serving item placed at the machine, and no new item is made until
// that one is used. An empty machine whose item a customer waits for starts pulsing after 15 s.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/base/timer.h"
#include "shell/config/scene_data.h"

namespace bistro {

class FoodDevice : public engine::Component {
public:
    static constexpr float Tip_Time = 15.0f;
    static constexpr const char* Clock_Animation = "Play";
    // Named children of the machine template.
    static constexpr const char* Machine_Child = "Machine";
    static constexpr const char* Item_Child = "Item";
    static constexpr const char* Clock_Child = "ClockAnimation";
    static constexpr const char* Food_Child = "FoodPosition";
    static constexpr const char* Button_Child = "Button";

    DeviceDataPtr deviceData;
    int crtLevel = 1;
    int foodId = 0;
    // Set from the template's children when the machine wakes.
    engine::Ref<engine::SceneObject> machineObj;
    engine::Ref<engine::SceneObject> itemObj;
    engine::Ref<engine::SceneObject> clockObj;
    engine::Ref<engine::SceneObject> foodTransform;
    bool isStart = false;
    // Items made and not yet used: 0 or 1.
    int num = 0;
    // Open orders of this item among waiting customers, kept by the food managers.
    int orderNum = 0;
    Timer tipTimer{Tip_Time};
    bool isTip = false;
    engine::Sequence shakeSequence;

    void InitData(DeviceDataPtr data, int level);
    void OnClick();
    // 0 at level 1, else the record's cut in percent for that level.
    int GetReduceCD(int level) const;
    // Seconds one item takes at the machine's level, cut to tenths, never below 0.
    float GetProductionTime() const;
    void CheckShake();
    void StopShake();
    void StartShake();
    // The machine's item was used (served, binned or taken away).
    void ReduceNum();
    engine::Vec2 GetFoodPosition() const;
    void ShowClock();
    void FinishFood();
    void ShowFood();
    void EmptyFood();

    const DeviceDataPtr& GetDeviceData() const { return deviceData; }
    int GetCrtLevel() const { return crtLevel; }
    bool IsMaxNum() const { return num > 0; }
    void AddNum() {
        if (num <= 0) num = 1;
    }
    void StartTipTimer() { tipTimer.Restart(); }
    void AddOrderNum() {
        ++orderNum;
        CheckShake();
    }
    void ReduceOrderNum() {
        --orderNum;
        StopShake();
    }
    void CheckCancelShake() { StopShake(); }

    int GetFoodId() const { return foodId; }
    int GetCookPosition() const { return deviceData ? deviceData->cookPositionId : 0; }
    // The serving item this machine made and that is not used yet; null when none.
    engine::SceneObject* GetHeldItem() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetSkin(engine::SceneObject* obj, const std::string& skin);
    // The item made is gone from the level without having been used by a customer, the bin or the
    // take-out boy (an angel took it): the machine is free again.
    void CheckHeldItemGone();

    engine::Ref<engine::SceneObject> heldItem_;
    uint32_t heldItemEpoch_ = 0;
    engine::Ref<engine::Component> heldItemPart_;
    engine::Tween punch_;
    // Production without a clock picture runs on this timer instead.
    Timer productionTimer_{0};
    bool clockDriven_ = false;
};

}  // namespace bistro
