#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The value of the highest-priority components that have an opinion; among equals, the largest.
float Property(const RectTransform& rt, int axis, int which, float fallback) {
    int bestPriority = -1000000;
    float best = fallback;
    bool any = false;
    for (const auto& c : rt.sceneObject()->components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        LayoutSizes s = e->GetLayoutSizes(axis);
        float v = which == 0 ? s.min : which == 1 ? s.preferred : s.flexible;
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (!any || p > bestPriority) {
            bestPriority = p;
            best = v;
            any = true;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform& rt, int axis) { return Property(rt, axis, 0, 0); }

float GetPreferredSize(const RectTransform& rt, int axis) {
    return std::max(GetMinSize(rt, axis), Property(rt, axis, 1, 0));
}

float GetFlexibleSize(const RectTransform& rt, int axis) { return Property(rt, axis, 2, 0); }

bool IgnoresLayout(const SceneObject* obj) {
    if (!obj->activeInHierarchy()) return true;
    for (LayoutElement* e : obj->ComponentsOf<LayoutElement>())
        if (!e->destroying() && e->isActiveAndEnabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace LayoutUtility
}  // namespace engine
