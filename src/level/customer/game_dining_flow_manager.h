// Moves the customers of a level from the street to the tables and back: lets a made wave in when the
// waiting line has room for all of it, drives every customer in the scene once per frame, seats
// customers or lines them up, calls the first of the line when a seat is freed, queues the orders and
// hands the oldest to a free waiter every fifth frame, and returns customers to the pool.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/base/base_base_behavior.h"
#include "level/customer/order.h"

namespace bistro {

class CustomerID;
class EventCenter;

class GameDiningFlowManager : public BaseBaseBehavior {
public:
    // Seconds of game time between two members of a wave entering.
    static constexpr float Enter_Interval_Time = 0.4f;

    // Every customer let in and not yet returned to the pool, in the order they were let in.
    std::vector<engine::Ref<CustomerID>> customerInSceneList;
    // Ids of the customers who have entered and not yet started to leave.
    std::vector<std::string> customerInDiningList;
    // Ids of the customers in the waiting line, first in line first.
    std::vector<std::string> waitingList;
    // Orders waiting for a waiter, oldest first.
    std::vector<OrderPtr> orderList;
    // Game time (scaled seconds) of the last summon check.
    float SummonCustomerTime = 0;
    engine::Ref<EventCenter> eventCenter;
    // A wave is entering (its members are still coming in one by one).
    bool flag = false;

    // Summoning: lets the oldest made wave in when the line has room for all of it.
    void CheckGenerateCustomerList();
    // One customer enters: a seat, or the end of the waiting line.
    void EnterToScene(CustomerID* customer);
    // Gives the customer a random free seat; false when none is free.
    bool FindASeat(const std::string& customerId);
    void AddCustomerToWaitingList(const std::string& customerId);
    void RemoveWaitingList(const std::string& customerId);
    // Every customer in line walks to its place (1, 2, ...).
    void SortWaitingList();
    // First id in line, or the empty text.
    std::string GetFirstCustomerFromWaitingList() const;
    // The first customer of the line takes a seat; without a free seat it keeps its place.
    void CallWaitingCustomer();
    int GetLeftWaittingCount() const;
    int GetWaitingCustomerCount() const { return static_cast<int>(waitingList.size()); }
    // The customers in line, in order (ids no longer in the scene are skipped).
    std::vector<CustomerID*> GetWaitingLineCustomer() const;

    void MakeOrder(const std::string& customerId, int seatId);
    // Also used by a falling-asleep waiter to give an order back.
    void AddOrder(OrderPtr order);
    // Hands the oldest waiting order to a free waiter, if both exist.
    void CheckOrderList();
    void CallWaiterToDo(const OrderPtr& order);
    void RemoveOrder(const OrderPtr& order);
    // The customer's waiting order, or null / removes it, if any.
    OrderPtr GetOrder(const std::string& customerId) const;
    void CleanOrder(const std::string& customerId);

    // First customer in the scene with that id, or null.
    CustomerID* GetCustomerInScene(const std::string& customerId) const;
    const std::vector<engine::Ref<CustomerID>>& GetCustomerInSceneList() const { return customerInSceneList; }
    // The id leaves the customers inside.
    void RemoveCustomer(const std::string& customerId);
    void RemoveCustomerInScene(const std::string& customerId);
    // Leaves the scene list and goes back to the customer pool; nothing for an unknown id.
    void DestoryCustomerInScene(const std::string& customerId);
    // No customer has entered without leaving.
    bool IsCustomerListEmpty() const { return customerInDiningList.empty(); }
    // Starts the customer's walk to its seat.
    void CustomerToSeat(CustomerID* customer);
    // Restores the waiting customers after the fever stage.
    void CheckAllCustomerEatWhenFerverEnd();

protected:
    void Awake() override;
    void Start() override;
    void BaseUpdate() override;
    void IntervalUpdate() override;

private:
    EventCenter* Hub() const;
    // The tutorial gates of the first level; false stops this summon.
    bool PassFirstLevelTutorialGates();
    void EnterLater(engine::Ref<CustomerID> customer, float delay, bool last);
};

}  // namespace bistro
