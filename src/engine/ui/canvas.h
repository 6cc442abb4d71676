// Canvases. (Being written: declaration seam only.)
#pragma once
#include "engine/core/component.h"
namespace engine {
class Canvas : public Component {};
}  // namespace engine
