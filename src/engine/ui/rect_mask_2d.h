// Clips the drawing and the pointer hits of its children to its rectangle, without a graphic.
#pragma once

#include "engine/core/component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
