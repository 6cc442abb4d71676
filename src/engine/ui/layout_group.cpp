#include "engine/ui/layout_group.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const SceneObject* obj = sceneObject();
    for (int i = 0; i < obj->childCount(); ++i) {
        SceneObject* ch = obj->GetChild(i);
        if (LayoutUtility::IgnoresLayout(ch)) continue;
        if (auto* rt = ch->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale) {
    if (axis == 0) {
        child.anchorMin.x = 0;
        child.anchorMax.x = 0;
    } else {
        child.anchorMin.y = 1;
        child.anchorMax.y = 1;
    }
    if (size >= 0) {
        if (axis == 0) child.sizeDelta.x = size;
        else child.sizeDelta.y = size;
    } else {
        size = axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
    }
    Vec2 ap = child.anchoredPosition();
    if (axis == 0) ap.x = pos + size * child.pivot.x * scale;
    else ap.y = -pos - size * (1 - child.pivot.y) * scale;
    child.SetAnchoredPosition(ap);
}

void LayoutGroup::AppendBaseSettings(std::vector<float>& out) const {
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<float>(static_cast<int>(childAlignment))});
}

}  // namespace engine
