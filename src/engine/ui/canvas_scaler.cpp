/*
 * Turns a screen size into a canvas scale factor, falling back to 1 for unusable sizes.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms keeps doubling and halving symmetric: ratios 2 and 0.5 at m = 0.5 give
    // exp2(0) = 1, where a plain average gives 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine
