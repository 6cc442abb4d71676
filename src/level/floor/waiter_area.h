// The waiters' area; it holds no customers.
#pragma once

#include "level/floor/common_area.h"

namespace bistro {

class WaiterArea : public CommonArea {
public:
    std::vector<CustomerID*> GetCustomerIdList() override { return {}; }
    uint8_t GetAreaType() const override { return WaiterArea_Type; }
};

}  // namespace bistro
