// One table with its seats: the seats in child order, the service points where a waiter stands to
// take an order, the dish and glass objects on the table, and the decorations whose skin follows
// the level's scene. Seats, service points, dishes and glasses are linked by the number after the
// last "_" of their names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "level/floor/common_area.h"

namespace bistro {

class BlockManager;
class Seat;

class SeatArea : public CommonArea {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> seatTransform;        // children: the seats
    engine::Ref<engine::SceneObject> severPointTransform;  // children: the service points
    engine::Ref<engine::SceneObject> deskTransform;        // the table: dish and glass objects, "Button"
    std::vector<engine::Ref<engine::SceneObject>> changSkinList;

    // Filled when the object is created.
    engine::Ref<BlockManager> blockManager;
    std::vector<engine::Ref<Seat>> seatList;
    std::map<int, engine::Ref<engine::SceneObject>> severPointDict;
    std::map<int, engine::Ref<engine::SceneObject>> dishObjectDict;
    std::map<int, engine::Ref<engine::SceneObject>> glassObjectDict;

    // The table is broken (set and cleared by the broken-table event).
    bool isBreakDown = false;

    uint8_t GetAreaType() const override { return SeatArea_Type; }
    std::vector<Seat*> GetSeatList() const;
    std::vector<engine::SceneObject*> GetBlockList() const;

    // The customer seated on that seat: null unless the seat's state is CustomerOnSeat.
    CustomerID* GetCustomer(const Seat* seat) const;
    // The same for the k-th seat of the table (k from 1); null for a seat the table lacks.
    CustomerID* GetCustomer(int position) const;
    // The seated customers, in seat order.
    std::vector<CustomerID*> GetCustomerIdList() override;
    // Some seat of the table is owned, whether its customer sits or still walks there.
    bool IsSomeOfOneCustomerOnSeat() const;

    // Decorations take the skin named after the level's scene template ("Scene_3"); one without
    // that skin is hidden; "Scene_3" also shows the child "ObjectList/Flower".
    void ChangeSkin(const std::string& sceneName);

    void DoOtherInitThing() override;

protected:
    // The first frame: the skins of the level's scene.
    void Start() override;
};

}  // namespace bistro
