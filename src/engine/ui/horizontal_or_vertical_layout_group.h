// Lays children out in a row (horizontal) or a column (vertical) with spacing between them.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Give children their layout sizes (else their own sizes stay).
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Share leftover space among the children (their flexible size is at least 1).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // Count children's local scale in their sizes.
    bool childScaleWidth = false;
    bool childScaleHeight = false;

    LayoutSizes GetLayoutSizes(int axis) const override;
    void ApplyLayout(int axis) override;
    void AppendSettings(std::vector<float>& out) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ChildSizes(const RectTransform& child, int axis, bool control, bool expand, float& min, float& pref,
                    float& flex) const;
    float ScaleOf(const RectTransform& child, int axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
