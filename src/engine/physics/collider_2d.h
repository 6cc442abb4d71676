// Base of the 2D colliders: a shape in its object's local space, offset from the object's origin.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Body2D;

class Collider2D : public Component {
public:
    Vec2 offset{};
    bool isTrigger = false;

    // Does this collider (enabled, on an active object) hold the world point?
    bool OverlapPoint(Vec2 world) const;
    // The shape test alone, ignoring whether the collider is enabled.
    virtual bool ContainsPoint(Vec2 world) const = 0;
    // The first point along a ray from origin in unit direction dir within maxDistance: t is the
    // distance (0 when the origin is inside) and normal the surface normal there.
    virtual bool IntersectRay(Vec2 origin, Vec2 dir, float maxDistance, float& t, Vec2& normal) const = 0;
    // The world box around the shape.
    virtual Rect bounds() const = 0;
    // The body on this object or above it, if any.
    Body2D* attachedBody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
