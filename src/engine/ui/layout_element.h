// Overrides the sizes a UI object offers to its parent's layout group, or takes it out of layout.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_utility.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    // Negative: not set.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    LayoutSizes GetLayoutSizes(int axis) const override {
        if (axis == 0) return {minWidth, preferredWidth, flexibleWidth};
        return {minHeight, preferredHeight, flexibleHeight};
    }
    int layoutPriority() const override { return priority; }
};

}  // namespace engine
