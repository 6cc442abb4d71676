// The rectangle of a UI object inside its parent's rectangle: anchors, pivot and size. The object's
// Transform stays the single truth for position: localPosition is the pivot's place in the
// parent's space (whose origin is the parent's pivot), anchoredPosition is derived from it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // The parent's rectangle in the parent's local space; zero-sized at the origin without one.
    Rect ParentRect() const;
    // The anchor reference point in the parent's local space.
    Vec2 AnchorReference() const;
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The size after anchors: parent size * (anchorMax - anchorMin) + sizeDelta.
    Vec2 size() const;
    // This object's rectangle in its own local space (x, y = lower-left, relative to the pivot).
    Rect rect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // Sets the size along one axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Changes the anchors keeping anchoredPosition (the object moves with its anchors, as the
    // anchors' owner expects); setting the fields directly keeps the object where it is instead.
    void SetAnchors(Vec2 min, Vec2 max);
    // Fills the parent: anchors 0..1, no size delta, centred.
    void Stretch();
    // Is a world point inside the rectangle (after the object's rotation and scale)?
    bool ContainsWorldPoint(Vec2 world) const;
};

}  // namespace engine
