// Immediate-mode debug buttons for builds that are not release builds: each call draws a labelled
// button over everything this frame and answers true when it was tapped (pressed and released
// inside it) in this frame's input. Rectangles are x, y, width, height in screen pixels measured
// from the top left corner, y going down. Release builds draw nothing and answer false.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class DebugGui {
public:
    static bool Button(const Rect& rect, const std::string& label);
};

}  // namespace engine
