// Sets the scale factor of a root canvas: constant, or from the screen size against a reference
// resolution, matching its width, its height or a blend of both.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height; in between blends them logarithmically.
    float matchWidthOrHeight = 0;

    float ComputeScaleFactor(Vec2 screen) const;
};

}  // namespace engine
