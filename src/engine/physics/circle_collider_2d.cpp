/*
 * Treats the shape as a true circle in world space, with the centre transformed and one radius for
 * both axes, so the point and ray tests need no local coordinates.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

Vec2 CircleCollider2D::worldCenter() const { return transform().TransformPoint({offset.x, offset.y, 0}).xy(); }

float CircleCollider2D::worldRadius() const {
    Vec3 s = transform().lossyScale();
    return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::ContainsPoint(Vec2 world) const {
    float r = worldRadius();
    Vec2 d = world - worldCenter();
    return d.x * d.x + d.y * d.y <= r * r;
}

// Solves t*t + 2*b*t + cc = 0, which holds only for a unit dir. From 5 units left of a circle of
// radius 1, aiming right, b is -5, cc is 24 and disc is 1, so the hit is at 4.
bool CircleCollider2D::IntersectRay(Vec2 origin, Vec2 dir, float maxDistance, float& t, Vec2& normal) const {
    Vec2 c = worldCenter();
    float r = worldRadius();
    Vec2 m = origin - c;
    float cc = m.x * m.x + m.y * m.y - r * r;
    // An origin inside or on the edge hits at once, with the normal facing back along the ray.
    if (cc <= 0) {
        t = 0;
        normal = -dir;
        return true;
    }
    float b = m.x * dir.x + m.y * dir.y;
    if (b > 0) return false;  // outside and pointing away
    float disc = b * b - cc;
    if (disc < 0) return false;
    float hit = -b - std::sqrt(disc);
    if (hit > maxDistance) return false;
    t = std::max(0.0f, hit);
    Vec2 p = origin + dir * t - c;
    float len = p.Length();
    normal = len > 0 ? p / len : -dir;
    return true;
}

Rect CircleCollider2D::bounds() const {
    Vec2 c = worldCenter();
    float r = worldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace engine
