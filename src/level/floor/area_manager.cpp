/*
 * Keeps areas in a flat list of id and reference pairs, which Register fills and the getters scan.
 * AddSeatArea hands out ids by counting, while AddWaiterArea takes the id already on the area, so
 * both draw on one id space. The getters skip references that yield null and build a fresh
 * container on each call.
 */
#include "level/floor/area_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "level/floor/seat_area.h"

namespace bistro {

void AreaManager::Awake() {
    if (!instance) instance = this;
}

void AreaManager::Register(int id, CommonArea* area) {
    // A repeated id is overwritten in place, so the new area takes over the old one's position in
    // registration order.
    for (auto& [key, value] : allCommonAreaDict)
        if (key == id) {
            engine::Log::Error("AreaManager: area id {} registered twice; the later one replaces it", id);
            value = area;
            return;
        }
    allCommonAreaDict.emplace_back(id, area);
}

void AreaManager::AddSeatArea(const std::vector<engine::SceneObject*>& seatAreaObjects) {
    int number = 0;
    for (engine::SceneObject* obj : seatAreaObjects) {
        SeatArea* area = obj ? obj->GetComponent<SeatArea>() : nullptr;
        if (!area) {
            engine::Log::Error("AreaManager::AddSeatArea: \"{}\" is no seat area", obj ? obj->name() : "null");
            continue;
        }
        // Counting comes after the check, so a list of table, null, table gives ids 1 and 2,
        // without a gap.
        ++number;
        area->areaId = static_cast<uint8_t>(number);
        Register(number, area);
    }
}

void AreaManager::AddWaiterArea(engine::SceneObject* waiterAreaObject) {
    CommonArea* area = waiterAreaObject ? waiterAreaObject->GetComponent<CommonArea>() : nullptr;
    if (!area) {
        engine::Log::Error("AreaManager::AddWaiterArea: no area on the object");
        return;
    }
    Register(area->areaId, area);
}

std::vector<SeatArea*> AreaManager::GetAllSeatArea() const {
    std::vector<SeatArea*> out;
    for (const auto& [id, ref] : allCommonAreaDict)
        if (CommonArea* area = ref.get())
            if (area->GetAreaType() == CommonArea::SeatArea_Type)
                if (auto* seatArea = dynamic_cast<SeatArea*>(area)) out.push_back(seatArea);
    return out;
}

std::map<int, SeatArea*> AreaManager::GetAllSeatAreaDict() const {
    // Unlike the vector from GetAllSeatArea, this map iterates in ascending id, whatever the
    // registration order.
    std::map<int, SeatArea*> out;
    for (const auto& [id, ref] : allCommonAreaDict)
        if (CommonArea* area = ref.get())
            if (area->GetAreaType() == CommonArea::SeatArea_Type)
                if (auto* seatArea = dynamic_cast<SeatArea*>(area)) out[id] = seatArea;
    return out;
}

std::vector<CustomerID*> AreaManager::GetOnSeatCustomer() const {
    std::vector<CustomerID*> out;
    for (SeatArea* area : GetAllSeatArea())
        for (CustomerID* customer : area->GetCustomerIdList()) out.push_back(customer);
    return out;
}

}  // namespace bistro
