/*
 * Forwards each query to FloorLinks, so the area keeps no customer list of its own.
 */
#include "level/floor/waiting_area.h"

#include "level/floor/floor_links.h"

namespace bistro {

std::vector<CustomerID*> WaitingArea::GetCustomerIdList() { return FloorLinks::WaitingLineCustomers(); }

}  // namespace bistro
