// What a UI object asks of its layout: minimum, preferred and flexible sizes per axis, answered by
// the components on it (texts, images, layout groups, layout elements).
#pragma once

namespace engine {

class RectTransform;
class SceneObject;

// Sizes along one axis; a negative value says "no opinion".
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

// Implemented by components that have a size to offer to layout.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // axis 0: width, 1: height.
    virtual LayoutSizes GetLayoutSizes(int axis) const = 0;
    // Among the components of one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

namespace LayoutUtility {
float GetMinSize(const RectTransform& rt, int axis);
// At least the minimum size.
float GetPreferredSize(const RectTransform& rt, int axis);
float GetFlexibleSize(const RectTransform& rt, int axis);
// Is this object left out of its parent's layout group (inactive, or a layout element that ignores layout)?
bool IgnoresLayout(const SceneObject* obj);
}  // namespace LayoutUtility

}  // namespace engine
