// A serving item the player hands to a customer (a chef's dish or a machine's item): it is pressed,
// dragged and released over a target, or tapped to select it and then a target is tapped, and it
// flies there. The two item kinds say what serving them means through the virtual steps below.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_handlers.h"

namespace bistro {

class CustomerID;
class EventCenter;
class GameComboManager;
class TakeOutBoy;

// The combo word's phases: rising and fading in, holding, rising and fading out.
enum class FoodComboState { None = 0, Up1 = 1, Idle = 2, Up2 = 3 };

class CommonFood : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    static inline const engine::Vec3 Scale_Small{0.7f, 0.7f, 0.7f};
    static inline const engine::Vec3 Scale_Lager{1, 1, 1};
    static inline const engine::Vec3 Scale_Big{1.3f, 1.3f, 1.3f};
    // How far (strictly) from the bin an item must be released to be thrown away.
    static constexpr float Bin_Range_X = 5.5f;
    static constexpr float Bin_Range_Y = 4.0f;
    static constexpr float Fly_Time = 0.5f;
    static constexpr float Back_To_Pool_Time = 2.0f;

    // Served: takes no more input until enabled again.
    bool flag = false;
    bool touchEnabled = true;
    engine::Ref<EventCenter> eventCenter;
    engine::Ref<GameComboManager> comboManager;
    engine::Vec2 initPosition{};
    // The picture (set in the template) and its skin.
    engine::Ref<engine::SceneObject> animatorObj;
    std::string skinName;
    int goldNum = 0;

    // The combo word: "ComboWord" with "ComboWord-Main", "Num_1", "Num_2".
    engine::Ref<engine::SceneObject> comboWordEffectObj;
    engine::Ref<engine::SceneObject> comboWordObj;
    engine::Ref<engine::SceneObject> mainObj;
    engine::Ref<engine::SceneObject> numObj_1;
    engine::Ref<engine::SceneObject> numObj_2;
    bool comboflag = false;
    float distance = 0;
    float timer = 0;
    FoodComboState comboState = FoodComboState::None;
    // The count the word shows (0 when hidden).
    int shownCombo = 0;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // ---- What the item kind does ----
    virtual void OnPointerDownSuccess() = 0;
    virtual void OnPointerUpSuccess(CustomerID* customer) = 0;
    virtual void ResetStateDoOtherThing() = 0;
    virtual engine::Vec2 GetAimPosition(CustomerID* customer, engine::SceneObject* target) = 0;
    virtual bool CheckOtherCondition(CustomerID* customer) = 0;
    virtual std::string GetInitLayer() = 0;
    virtual std::string GetOnUpLayer() = 0;
    virtual void DoOtherEnable() = 0;
    virtual void EnterGarbage() = 0;
    virtual void PlaceFoodOnDishes(CustomerID* customer) = 0;
    virtual void FeedAngel(engine::SceneObject* /*angel*/, int /*gold*/) {}
    // Hands the item to the take-out boy; answers whether he took it.
    virtual bool FeedTakeOutBoy(TakeOutBoy* boy) = 0;
    // Whether the boy would take the item.
    virtual bool TryFeedTakeOutBoy(TakeOutBoy* boy) = 0;
    // The food id this item stands for (the dish's, or the machine's item).
    virtual int GetServeFoodId() const = 0;

    // Takes the hub and its combo manager.
    void Init();
    // Back home, on the picture's initial layer.
    void ResetStateByInit();
    void ResetState();
    void SetupInitPosition(engine::Vec2 at) { initPosition = at; }
    void DoSelect();
    void DoUnSelect();
    // Whether the item may fly to that target.
    bool CheckCanFeed(engine::SceneObject* target);
    // Waiting for food and the item is among its open orders.
    bool CheckCustomer(CustomerID* customer);
    // The item reached a target, by drop or by flight.
    void DoHitLogic(engine::SceneObject* target);
    // The selected item flies to the target, then reaches it.
    void DoFlyToTarget(engine::SceneObject* target);
    void MakeCustomerToEat(CustomerID* customer, engine::SceneObject* target);
    // The customer of a dish slot "..._<n>": the n-th seat's seated customer of the slot's table.
    static CustomerID* GetCustomer(engine::SceneObject* dishSlot);
    // The table slot of a seated customer's seat; null while it is not seated.
    static engine::SceneObject* SlotOfSeated(CustomerID* customer);
    // The boy of a target whose name holds "TakeOutBoy" (on it or above it), or null.
    static TakeOutBoy* GetTakeOutBoy(engine::SceneObject* target);

    void CheckAndShowComboWord();
    void ResetWord();
    // Back to the level's pool (or put away when the item was not made by it).
    void BackToPool(float delay = 0);
    // A tap is a release inside the rectangle the item had when pressed.
    bool IsInsidePressRect(engine::Vec2 world) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    bool IsFeverPaused() const;
    void SetCollidersEnabled(bool on);
    void SetPictureLayer(const std::string& layer);
    void SetWordAlpha(float alpha);
    float WordAlpha() const;

    // The rectangle of the pressed item (centre and half size, world units).
    engine::Vec2 pressCentre_{};
    engine::Vec2 pressHalf_{};
    bool pressed_ = false;
};

}  // namespace bistro
