// One customer of a level: a pooled walking role spawned with its wave, let in by the dining flow,
// walking through the door to a seat or into the waiting line, ordering through a waiter, waiting
// for its dishes with limited patience, eating, paying and walking out (or flying out after a
// big-success dish). Its per-frame handler runs one state of the customer's life each frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "level/customer/patient_manager.h"
#include "level/role/role_object.h"
#include "shell/config/customer_data.h"
#include "shell/config/generation_data.h"

namespace bistro {

class CustomerFoodManager;
class Seat;

class CustomerID : public RoleObject {
public:
    // Seat id; -1 while the customer has none.
    int mySeat = -1;
    // Walking speed outside the restaurant and through the door (world units per frame).
    float outSpeed = 0;
    // A mark of game time (scaled seconds), 0 when unset; used at the door and while eating.
    float timeR = 0;
    // The end of the meal has been handled.
    bool makeDishesSwitch = false;
    // Place 1-4 in the waiting line while walking there, 0 otherwise.
    int waitingNum = 0;
    CustomerDataPtr customerData;
    engine::Ref<PatientManager> patientManager;
    // Children "Shadow", "SpecialEffect", "ComboEffect", "CoinWord", "OrderStyle" (the order
    // bubble) and "Talk" (the talk bubble).
    engine::Ref<engine::SceneObject> shadow;
    engine::Ref<engine::SceneObject> specialEffect;
    engine::Ref<engine::SceneObject> comboEffectObj;
    engine::Ref<engine::SceneObject> coinWordOBj;
    engine::Ref<engine::SceneObject> orderStyleObj;
    engine::Ref<engine::SceneObject> talkObj;
    // The customer's orders and served dishes; made with the customer object, set up at each spawn.
    std::unique_ptr<CustomerFoodManager> customerFoodManager;
    // The wave the customer came with (1 = first).
    int boNumber = 0;
    // The door has been opened on the way in.
    bool flag = false;
    // Taps so far in this life, for alternating the tap sound.
    int audioCount = 0;
    // World x bounds set by the template: at or left of the first the order bubble is shifted
    // right, at or right of the second it is shifted left.
    std::array<float, 2> positonX{6.0f, 26.0f};
    bool isSpecialCustomer = false;

    CustomerID();
    ~CustomerID() override;

    // Prepares a freshly spawned customer: record, orders, patience and wave number; placed at
    // way point 0 in state 0. Everything a previous life left behind is cleared.
    void InitCustomerData(CustomerDataPtr data, const CustomerGroupData& member, int waveNumber);

    // The per-frame state handler (driven by the dining flow while the customer is in the scene).
    void BaseUpdate() override;
    // Plays "Customer_1" on even taps and "Customer_2" on odd ones, counting from 0 each life.
    void MyOnClick() override;
    bool IsCustomer() const override { return true; }

    // Back to the start of a life: no seat, state 0 at way point 0, standing, facing left, upright.
    void Reset();
    // Puts the figure, its shadow, its special effect and its patience bar on that drawing layer.
    void ChangeLayerLevel(const std::string& layerName);

    // The waiter has taken the order: the bubble shows, the customer waits for food.
    void EnterWaitForFood();
    // Starts walking out from the seat.
    void LeaveDiningRoom();
    // Hides the dish, frees the seat and calls the next customer, then LeaveDiningRoom.
    void LeaveDiningAndCall();
    // Frees the seat and, unless a broken table keeps it, calls the first waiting customer.
    void ReleaseAndCallNextCustomer();
    // Leaves the list of customers inside, then the aim manager checks for the end of the level.
    void ReleaseResource();
    // False exactly when the fix-desk event breaks the freed seat's table now.
    bool IsCanCallNextWave(Seat* seat);
    // Satisfaction, star, aim tips, coin and fever letter of a served customer.
    void SucceedReward();

    // The flight after a big-success meal.
    void FlyDueBigFood();
    void Fly();
    void FlyUp();
    void FlyOver();
    // 1 when the customer's world x is below the room's middle, else -1.
    int GetFlyDirection() const;
    float GetFlyX() const;

    // The seat's dish and big glass hidden / the dish shown, when the customer has a seat.
    void HideDishObject();
    void ShowDishObject();
    void ShowSpeicalEffect(bool show);
    // Shifts the order bubble toward the room's middle near the side walls.
    void CheckOrderStyle();
    // At a table with another seat, the order bubbles grow away from the neighbour's seat.
    void PlaceOrderBubbles();
    // The seat, or null while the customer has none.
    Seat* GetSeat() const;

    // 4 s in the first-level tutorial and on the last wave, else 8 s.
    float GetEatFoodTime() const;
    float GetHappyFoodTime() const;
    // The extra sitting after the meal: 1.25 s on the last wave, else 2.5 s.
    float GetEatHappyExtraTime() const;
    bool IsLastBoNumber() const;
    bool IsFirstBoNumer() const;
    // 0 on a challenge level whose first aim is 48 (no customer may leave), else the record's.
    int GetCustomerDataOfImpatientTime() const;

    uint8_t GetRoleType() const;
    uint8_t GetGender() const;
    uint8_t GetAnimationEvent() const;

    int GetMySeatId() const { return mySeat; }
    void SetMySeatId(int seatId) { mySeat = seatId; }
    PatientManager* GetPatientManager() const { return patientManager.get(); }
    CustomerFoodManager* GetCustomerFoodManager() const { return customerFoodManager.get(); }
    const CustomerDataPtr& GetCustomerData() const { return customerData; }
    int GetBoNumber() const { return boNumber; }
    bool IsSpeicalCustomer() const { return isSpecialCustomer; }
    engine::Vec2 GetWayPointsLocalPosition(int index) const;

    // Clears the plate, marks the meal handled, sends a star and makes the customer leave angry.
    void FinishCustomer();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void UpdateWaitingOutSide();
    void UpdateEnterScene();
    void UpdateEnterMap();
    void UpdateInMap();
    void UpdateGetToSeat();
    void UpdateMakeOrder();
    void UpdateEatFood();
    void UpdateExitMap();
    void UpdateExitDoor();
    void UpdateExitScene();
    // The end of the meal, once, when the eating time has passed.
    void FinishMeal();
    // Walks toward a way point at a speed; answers whether it is there.
    bool WalkTo(int wayPoint, float speed);
    void OpenDoor();
    bool IsFirstLevelTutorial() const;
    bool IsFirstPassLevel() const;
    bool IsPowerCut() const;
    void ShowFlyWord();

    // The power cut's angry leave is started once per arrival.
    bool powerCutLeave_ = false;
};

}  // namespace bistro
