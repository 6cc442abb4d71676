// The waiting line outside the door as an area: its customers are those of the dining flow's line.
#pragma once

#include "level/floor/common_area.h"

namespace bistro {

class WaitingArea : public CommonArea {
public:
    // The customers of the waiting line, in line order.
    std::vector<CustomerID*> GetCustomerIdList() override;
    uint8_t GetAreaType() const override { return WaitingArea_Type; }
};

}  // namespace bistro
