// A circle collider: radius in local units, scaled by the larger of its object's x and y scales.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Vec2 worldCenter() const;
    float worldRadius() const;

    bool ContainsPoint(Vec2 world) const override;
    bool IntersectRay(Vec2 origin, Vec2 dir, float maxDistance, float& t, Vec2& normal) const override;
    Rect bounds() const override;
};

}  // namespace engine
