// A rectangle collider: size and offset in local units, turned and scaled with its object.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    bool ContainsPoint(Vec2 world) const override;
    bool IntersectRay(Vec2 origin, Vec2 dir, float maxDistance, float& t, Vec2& normal) const override;
    Rect bounds() const override;
};

}  // namespace engine
