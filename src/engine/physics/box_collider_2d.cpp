/*
 * Tests points and rays in the collider's local space, where the turned and scaled box is
 * axis-aligned, and carries the results back to world units. The bounds go the other way, from
 * local corners to world.
 */
#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

bool BoxCollider2D::ContainsPoint(Vec2 world) const {
    Vec3 p = transform().InverseTransformPoint({world.x, world.y, 0});
    // Half extents use the absolute size, so a negative size still gives a box. Edges count as
    // inside: size 2 by 1 with offset (1, 0) holds local x from 0 to 2.
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    return std::fabs(p.x - offset.x) <= hx && std::fabs(p.y - offset.y) <= hy;
}

bool BoxCollider2D::IntersectRay(Vec2 origin, Vec2 dir, float maxDistance, float& t, Vec2& normal) const {
    Affine2 inv = transform().WorldToLocal();
    Vec3 lo3 = inv.Apply({origin.x, origin.y, 0});
    Vec2 lo{lo3.x - offset.x, lo3.y - offset.y};
    // Local direction of a unit world direction: the ray parameter stays in world units.
    Vec2 ld = inv.ApplyVector(dir);
    float half[2] = {std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    float o[2] = {lo.x, lo.y}, d[2] = {ld.x, ld.y};
    // tmin and tmax hold the stretch of the ray inside the slabs tested so far. At scale 2, a ray
    // from world x -3 along +x starts at local -1.5 with step 0.5 and meets the face at local -0.5
    // at t = 2, the world distance.
    float tmin = 0, tmax = maxDistance;
    int enterAxis = -1;
    float enterSign = 0;
    for (int a = 0; a < 2; ++a) {
        // A ray parallel to this slab can't be divided by its direction; it misses unless it
        // already runs between the faces.
        if (std::fabs(d[a]) < 1e-12f) {
            if (o[a] < -half[a] || o[a] > half[a]) return false;
            continue;
        }
        float t1 = (-half[a] - o[a]) / d[a], t2 = (half[a] - o[a]) / d[a];
        float sign = -1;  // entering through the low side
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The strict test leaves enterAxis at -1 when the start is inside or on the entered face.
        if (t1 > tmin) {
            tmin = t1;
            enterAxis = a;
            enterSign = sign;
        }
        tmax = std::min(tmax, t2);
        // This also rejects a box behind the origin, whose negative t2 pulls tmax below 0.
        if (tmin > tmax) return false;
    }
    t = tmin;
    if (enterAxis < 0) {
        normal = -dir;  // the ray starts inside
        return true;
    }
    // Local face normals map to world through the inverse transpose.
    Vec2 ln = enterAxis == 0 ? Vec2{enterSign, 0} : Vec2{0, enterSign};
    Vec2 wn{inv.a * ln.x + inv.b * ln.y, inv.c * ln.x + inv.d * ln.y};
    float len = wn.Length();
    normal = len > 0 ? wn / len : -dir;
    return true;
}

// Takes the extremes of the four transformed corners, so a 2 by 2 box turned 45 degrees gives
// about 2.83 by 2.83.
Rect BoxCollider2D::bounds() const {
    Affine2 m = transform().LocalToWorld();
    float hx = size.x / 2, hy = size.y / 2;
    Vec2 pts[4] = {{offset.x - hx, offset.y - hy}, {offset.x - hx, offset.y + hy}, {offset.x + hx, offset.y + hy},
                   {offset.x + hx, offset.y - hy}};
    Vec3 p0 = m.Apply(pts[0]);
    float x0 = p0.x, x1 = p0.x, y0 = p0.y, y1 = p0.y;
    for (int i = 1; i < 4; ++i) {
        Vec3 p = m.Apply(pts[i]);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
