// Base of the layout groups: arranges the active children of a rectangle inside its padding, and
// offers the size they need to its own parent's layout.
#pragma once

#include <vector>

#include "engine/core/draw_list.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset padding;
    TextAlign childAlignment = TextAlign::UpperLeft;

    // The children that take part: active, with a rectangle, not ignoring layout; in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* rectTransform() const;

protected:
    // 0 left/top, 0.5 centre, 1 right/bottom.
    float AlignmentOnAxis(int axis) const;
    // Where content of this size (without padding) starts along an axis, from the left or top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child along an axis at pos from the left (axis 0) or top (axis 1) edge; size < 0
    // keeps its size. Anchors of that axis close onto that edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1, float scale = 1);
    void AppendBaseSettings(std::vector<float>& out) const;
};

}  // namespace engine
