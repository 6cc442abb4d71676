// Home of helpers shared by the waiters; none are needed yet.
#pragma once

namespace bistro {

class WaiterUtils {};

}  // namespace bistro
