/*
 * Hands out new identifiers by passing the call to the engine.
 */
#include "engine/core/guid.h"
#include "framework/utils/common_utils.h"

namespace bistro {

std::string CommonUtils::GetGuid() { return engine::NewGuid(); }

}  // namespace bistro
