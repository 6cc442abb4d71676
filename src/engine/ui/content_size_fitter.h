// Sizes its own rectangle to the minimum or preferred size of what is on it (a layout group, a text).
#pragma once

#include "engine/ui/layout_rebuilder.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void ApplyLayout(int axis) override;
    void AppendSettings(std::vector<float>& out) const override;
    bool controlsOwnSize() const override { return true; }
};

}  // namespace engine
