// Holders of constants for the data layer and the input events; they hold none yet.
#pragma once

namespace bistro {

struct DataConstant {};

struct EventSystemConstant {};

}  // namespace bistro
