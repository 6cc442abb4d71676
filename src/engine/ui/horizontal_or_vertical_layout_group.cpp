/*
 * Sizes and places children one after another along the main axis and side by side on the other.
 * GetLayoutSizes adds the children up along the main axis and takes the largest across it.
 * ApplyLayout calls it again for the main axis to decide how far children grow or shrink, and both
 * read each child through ChildSizes and ScaleOf, so measuring and placing agree.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    bool use = axis == 0 ? childScaleWidth : childScaleHeight;
    if (!use) return 1;
    Vec3 s = child.transform().localScale();
    return axis == 0 ? s.x : s.y;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool control, bool expand,
                                                 float& min, float& pref, float& flex) const {
    // A child that isn't controlled counts with its present size as both minimum and preferred, so
    // it can't shrink; force-expand can still give it a wider slot.
    if (!control) {
        min = axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flex = std::max(flex, 1.0f);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetLayoutSizes(int axis) const {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True for the axis across the line of children: the height of a row (vertical_ false, axis 1)
    // or the width of a column (vertical_ true, axis 0).
    bool alongOther = vertical_ ^ (axis == 1);
    float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(*c, axis, control, expand, min, pref, flex);
        float sc = ScaleOf(*c, axis);
        min *= sc;
        pref *= sc;
        flex *= sc;
        if (alongOther) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPref = std::max(pref + combinedPadding, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop added a gap after each child, one more than there are between them. An empty group
    // added none, so nothing is taken off.
    if (!alongOther && !children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    totalPref = std::max(totalMin, totalPref);
    return {totalMin, totalPref, totalFlex};
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = axis == 0 ? self->rect().width : self->rect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float align = AlignmentOnAxis(axis);
    bool alongOther = vertical_ ^ (axis == 1);
    auto children = LayoutChildren();
    if (alongOther) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* c : children) {
            float min, pref, flex;
            ChildSizes(*c, axis, control, expand, min, pref, flex);
            float sc = ScaleOf(*c, axis);
            // A flexible child may fill the inner size, others stop at their preferred size. With
            // size 200 and padding 20, a child of minimum 30 and preferred 80 gets 80, or 180 when
            // flexible. The inner max calls keep the upper bound at or above min, as std::clamp
            // requires.
            float required = std::clamp(inner, min, flex > 0 ? std::max(min, size) : std::max(min, pref));
            float start = StartOffset(axis, required * sc);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required, sc);
            } else {
                // The child keeps its own size and is aligned inside its slot: 80 in a slot of
                // 180, centred at scale 1, starts 50 further in.
                float own = axis == 0 ? c->sizeDelta.x : c->sizeDelta.y;
                SetChildAlongAxis(*c, axis, start + (required - own) * align * sc, -1, sc);
            }
        }
        return;
    }
    LayoutSizes total = GetLayoutSizes(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the whole line is aligned as a block; its padding is
        // taken off first. Otherwise the surplus is split by flexible size: 300 available, 200
        // preferred and a flexible total of 2 give 50 per unit.
        if (total.flexible == 0) pos = StartOffset(axis, total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else flexMultiplier = surplus / total.flexible;
    }
    // How far the group is from its minimum (0) to its preferred size (1): 150 between 100 and 200
    // gives 0.5. The test avoids dividing by zero when both are equal.
    float minMaxLerp = 0;
    if (total.min != total.preferred) minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(*c, axis, control, expand, min, pref, flex);
        float sc = ScaleOf(*c, axis);
        float childSize = Mathf::Lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize, sc);
        } else {
            float own = axis == 0 ? c->sizeDelta.x : c->sizeDelta.y;
            SetChildAlongAxis(*c, axis, pos + (childSize - own) * align * sc, -1, sc);
        }
        // childSize is unscaled, so scale comes in here, just as it did in the totals.
        pos += childSize * sc + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    AppendBaseSettings(out);
    out.insert(out.end(), {spacing, vertical_ ? 1.0f : 0.0f, childControlWidth ? 1.0f : 0.0f,
                           childControlHeight ? 1.0f : 0.0f, childForceExpandWidth ? 1.0f : 0.0f,
                           childForceExpandHeight ? 1.0f : 0.0f, childScaleWidth ? 1.0f : 0.0f,
                           childScaleHeight ? 1.0f : 0.0f});
}

}  // namespace engine
