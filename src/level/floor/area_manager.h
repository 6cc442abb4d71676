// The registry of the floor's areas by id: the tables with their seats (numbered 1, 2, ... in the
// order scene building placed them) and which customers sit at them.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class CommonArea;
class CustomerID;
class SeatArea;

class AreaManager : public engine::Component {
public:
    // The level's registry: the first one created while none lives.
    static inline engine::Ref<AreaManager> instance;

    // Area id to area, in registration order.
    std::vector<std::pair<int, engine::Ref<CommonArea>>> allCommonAreaDict;

    // Numbers the seat areas 1, 2, ... in list order, stores each number in the area's areaId and
    // registers it (once, by scene building, after the seats are numbered). An object without a
    // SeatArea is logged and skipped; its number is not used.
    void AddSeatArea(const std::vector<engine::SceneObject*>& seatAreaObjects);
    // Registers the object's area under the areaId it already has.
    void AddWaiterArea(engine::SceneObject* waiterAreaObject);

    // The registered seat areas, in registration order.
    std::vector<SeatArea*> GetAllSeatArea() const;
    std::map<int, SeatArea*> GetAllSeatAreaDict() const;
    // The customers seated at any table (those still walking to their seats are left out), tables
    // in registration order.
    std::vector<CustomerID*> GetOnSeatCustomer() const;

protected:
    void Awake() override;

private:
    void Register(int id, CommonArea* area);
};

}  // namespace bistro
