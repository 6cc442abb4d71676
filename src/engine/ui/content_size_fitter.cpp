/*
 * Resizes its own rectangle, one axis per call, to the minimum or preferred size LayoutUtility
 * reports for it.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::ApplyLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = GetComponent<RectTransform>();
    // An unconstrained axis returns before any size is set, so it keeps the size it has.
    if (fit == FitMode::Unconstrained || !rt) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::AppendSettings(std::vector<float>& out) const {
    out.push_back(static_cast<float>(static_cast<int>(horizontalFit)));
    out.push_back(static_cast<float>(static_cast<int>(verticalFit)));
}

}  // namespace engine
