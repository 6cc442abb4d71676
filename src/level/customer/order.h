// An order waiting for a waiter: which customer ordered and at which seat. Shared between the dining
// flow's queue and the waiter that takes it, so that it can be found again by identity.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace bistro {

struct Order {
    std::string customerId;
    int seatId = -1;

    Order() = default;
    Order(std::string customerId, int seatId) : customerId(std::move(customerId)), seatId(seatId) {}

    const std::string& GetCustomerId() const { return customerId; }
    int GetSeatId() const { return seatId; }
};

using OrderPtr = std::shared_ptr<Order>;

}  // namespace bistro
