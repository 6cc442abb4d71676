/*
 * Works out a UI rectangle on demand from anchors, pivot, size delta and the parent's rectangle,
 * caching nothing. size() asks ParentRect(), which asks the parent's rect(), so a query climbs the
 * hierarchy until there is no parent or it has no RectTransform. Positions are read and written on
 * the Transform, as offsets from AnchorReference().
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/scene_object.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    SceneObject* p = sceneObject()->parent();
    if (!p) return {};
    if (auto* prt = p->GetComponent<RectTransform>()) return prt->rect();
    return {};
}

Vec2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    float minX = pr.x + pr.width * anchorMin.x, maxX = pr.x + pr.width * anchorMax.x;
    float minY = pr.y + pr.height * anchorMin.y, maxY = pr.y + pr.height * anchorMax.y;
    // The pivot picks the point between the anchors: in a 200 wide parent with a centred pivot (x
    // from -100 to 100), anchors 0 and 1 with pivot 0.25 give x = -50.
    return {minX + (maxX - minX) * pivot.x, minY + (maxY - minY) * pivot.y};
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 lp = transform().localPosition();
    Vec2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec2 ref = AnchorReference();
    Vec3 lp = transform().localPosition();
    transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

Vec2 RectTransform::size() const {
    Rect pr = ParentRect();
    return {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Affine2 m = transform().LocalToWorld();
    out[0] = m.Apply({r.x, r.y, 0});
    out[1] = m.Apply({r.x, r.yMax(), 0});
    out[2] = m.Apply({r.xMax(), r.yMax(), 0});
    out[3] = m.Apply({r.xMax(), r.y, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Rect pr = ParentRect();
    // With anchors 0 and 1 in a 200 wide parent, a width of 150 is stored as a delta of -50.
    if (axis == 0)
        sizeDelta.x = s - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = s - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, because it is measured from the reference point they define.
    Vec2 ap = anchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(ap);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    return rect().Contains({local.x, local.y});
}

}  // namespace engine
