// Base of the floor's areas (a table with its seats, the waiters' area, the waiting line), each
// known to the area registry by its id.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class CustomerID;
class EventCenter;

class CommonArea : public engine::Component {
public:
    // The area types.
    static constexpr uint8_t SeatArea_Type = 1;
    static constexpr uint8_t WaiterArea_Type = 2;
    static constexpr uint8_t WaitingArea_Type = 3;

    uint8_t areaId = 0;

    // Called when the object is created, after the hub is found; nothing by default.
    virtual void DoOtherInitThing() {}
    // The customers of the area (empty where an area has none).
    virtual std::vector<CustomerID*> GetCustomerIdList() = 0;
    virtual uint8_t GetAreaType() const = 0;

    // The level hub, found by its tag when the area was created.
    template <class Hub = EventCenter>
    Hub* GetEventCenter() const {
        return eventCenterObject ? eventCenterObject->GetComponent<Hub>() : nullptr;
    }

protected:
    void Awake() override;

    engine::Ref<engine::SceneObject> eventCenterObject;
};

}  // namespace bistro
