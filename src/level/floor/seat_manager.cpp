/*
 * Keeps an ordered table from id to seat: InitSeat fills it, and the lookups, the free-seat draw
 * and the blackout sweep read it. A customer takes a seat in two steps: SetSeatState stores its id
 * as the owner, and SetCustomerArrived later changes the seat's state. releaseSeat ends the
 * ownership. Because the table is ordered by id, the lists built from it come out in id order.
 */
#include "level/floor/seat_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "level/customer/customer_id.h"
#include "level/customer/patient_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_area.h"

namespace bistro {

void SeatManager::InitSeat() {
    // Cleared first, so that numbering again leaves no seat of an earlier run under an old id.
    allSeatDict.clear();
    int counter = 0;
    engine::SceneObject* root = sceneObject();
    for (int i = 0; i < root->childCount(); ++i) {
        SeatArea* area = root->GetChild(i)->GetComponent<SeatArea>();
        if (!area) continue;
        for (Seat* seat : area->GetSeatList()) {
            if (counter == 255) {
                // Seat ids are bytes: a 256th seat would take id 0 and overwrite nothing useful.
                engine::Log::Error("SeatManager: more than 255 seats; seat \"{}\" and the rest get no id",
                                   seat->name());
                // Leaves only the loop over this table's seats. Later tables are still visited,
                // and each one that has seats logs its first seat and stops again, so ids 1 to 255
                // stay as assigned.
                break;
            }
            // Raised before use, so ids begin at 1: with two tables of 4 seats, the second table's
            // first seat gets id 5.
            ++counter;
            seat->InitData(area, static_cast<uint8_t>(counter));
            allSeatDict[counter] = seat;
        }
    }
    engine::Log::Debug("SeatManager: {} seats, last id {}", allSeatDict.size(), counter);
}

Seat* SeatManager::GetSeat(int id) const {
    auto it = allSeatDict.find(id);
    Seat* seat = it == allSeatDict.end() ? nullptr : it->second.get();
    if (!seat) engine::Log::Debug("SeatManager: no seat {}", id);
    return seat;
}

engine::SceneObject* SeatManager::GetSeatObject(int id) const {
    Seat* seat = GetSeat(id);
    return seat ? seat->sceneObject() : nullptr;
}

int SeatManager::GetSeatState(int id) const {
    Seat* seat = GetSeat(id);
    // An unknown id counts as busy, so a caller looking for a free seat does not choose one that
    // does not exist.
    return seat ? seat->GetState() : SeatConstant::Seat_Busy_State;
}

void SeatManager::SetSeatState(int id, const std::string& customerId) {
    Seat* seat = GetSeat(id);
    if (!seat) return;
    if (!seat->customerId.empty())
        engine::Log::Error(" 座位上已经有人，seatCustomerId = {}", seat->customerId);
    seat->customerId = customerId;
}

void SeatManager::SetCustomerArrived(int id, SeatState state) {
    if (Seat* seat = GetSeat(id)) seat->SetSeatState(state);
}

void SeatManager::releaseSeat(Seat* seat) {
    if (!seat) return;
    if (seat->customerId.empty()) {
        engine::Log::Error(" 释放座位出错啦, 座位没人 不用释放");
        return;
    }
    seat->Reset();
}

std::vector<int> SeatManager::GetFreeSeatList() const {
    std::vector<int> out;
    for (const auto& [id, ref] : allSeatDict)
        if (const Seat* seat = ref.get(); seat && seat->isFree()) out.push_back(id);
    return out;
}

int SeatManager::GetRandomFreeSeat() const {
    const std::vector<int> free = GetFreeSeatList();
    if (free.empty()) return SeatConstant::Seat_Has_No_Seat;
    // The index must stay below the list's size: with free ids 2, 5 and 7 it may be 0, 1 or 2, and
    // index 1 gives seat 5.
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

std::vector<std::string> SeatManager::GetAllSeatCustomer() const {
    std::vector<std::string> out;
    for (const auto& [id, ref] : allSeatDict)
        if (const Seat* seat = ref.get(); seat && seat->IsCustomerOnSeat()) out.push_back(seat->customerId);
    return out;
}

void SeatManager::CloseAllDishesBoxCollider(bool close) {
    for (const auto& [id, ref] : allSeatDict)
        if (Seat* seat = ref.get()) seat->CloseBoxCollider(close);
}

void SeatManager::DriveAllCustomerOnSeat() {
    // Leaving frees seats and may seat waiting customers at once, so the seated ones are taken
    // first: a customer called in from the line is not driven out with them.
    std::vector<std::pair<engine::Ref<Seat>, engine::Ref<CustomerID>>> seated;
    for (const auto& [id, ref] : allSeatDict) {
        Seat* seat = ref.get();
        if (!seat || !seat->IsSeatState(SeatState::CustomerOnSeat)) continue;
        CustomerID* customer = seat->GetCustomer();
        if (!customer) {
            engine::Log::Error(" bug ");
            continue;
        }
        seated.emplace_back(seat, customer);
    }
    // The references are read again for each entry, because one customer's leaving may destroy a
    // customer or seat collected for a later turn.
    for (const auto& [seatRef, customerRef] : seated) {
        CustomerID* customer = customerRef.get();
        Seat* seat = seatRef.get();
        if (!customer) continue;
        customer->HideDishObject();
        if (seat) seat->ClearFood();
        if (PatientManager* patience = customer->GetPatientManager())
            patience->leaveDiningRoom();
        else
            engine::Log::Error("SeatManager: customer \"{}\" has no patience to leave with", customer->id);
    }
}

}  // namespace bistro
