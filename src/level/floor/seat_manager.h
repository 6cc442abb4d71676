// Numbers every seat of the level (1, 2, ... across the tables in the order scene building placed
// them), hands a uniformly random free seat to each arriving customer, assigns and releases seats,
// and drives the seated customers out at a blackout.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "level/floor/seat_constant.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class Seat;

class SeatManager : public engine::Component {
public:
    std::map<int, engine::Ref<Seat>> allSeatDict;

    // Numbers the seats of the tables under this object, in child order and seat order; called
    // once by scene building before the areas are registered. At most 255 seats.
    void InitSeat();

    // The seat of that id; null (logged) for an unknown id.
    Seat* GetSeat(int id) const;
    engine::SceneObject* GetSeatObject(int id) const;
    int GetSeatCount() const { return static_cast<int>(allSeatDict.size()); }
    // 0 free, 1 busy; busy for an unknown id.
    int GetSeatState(int id) const;
    // Assigns the seat to the customer (the state is unchanged); an owned seat is logged and
    // overwritten.
    void SetSeatState(int id, const std::string& customerId);
    // The seat's state (the customer passes CustomerOnSeat when it reaches the seat).
    void SetCustomerArrived(int id, SeatState state);
    // State Init, owner cleared; a seat without owner is logged and left as it is.
    void releaseSeat(Seat* seat);
    // Ids of the free seats, in id order.
    std::vector<int> GetFreeSeatList() const;
    // A free seat drawn uniformly (engine::Random), or Seat_Has_No_Seat.
    int GetRandomFreeSeat() const;
    // The owners of the owned seats (seated or still walking), in id order.
    std::vector<std::string> GetAllSeatCustomer() const;
    void CloseAllDishesBoxCollider(bool close);
    // Every seated customer leaves in anger; customers still walking to their seats go on.
    void DriveAllCustomerOnSeat();
};

}  // namespace bistro
