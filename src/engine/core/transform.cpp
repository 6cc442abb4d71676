/*
 * Builds local and world matrices for a tree of transforms and converts positions and rotations
 * between world and parent space. One counter, moves_, is shared by all transforms: a change to
 * any of them makes every kept matrix stale, and each is rebuilt when next read. Setters must
 * therefore call Moved() after changing a value.
 */
#include "engine/core/transform.h"

#include "engine/core/scene_object.h"

namespace engine {

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    // The inner offset passes through the outer map first: an outer scale of 2 with offset 10
    // takes an inner offset of 3 to 2 * 3 + 10 = 16.
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = o.tz * sz + tz;
    return r;
}

Affine2 Affine2::Inverse() const {
    Affine2 r;
    float det = a * d - b * c;
    if (det == 0) det = 1e-12f;  // a zero scale collapses the object; keep the map finite
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset is undone in the inverted axes: for scale 2 and offset 10, r.a is 0.5 and r.tx is
    // -5, so 16 maps back to 0.5 * 16 - 5 = 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    float s = sz == 0 ? 1e-12f : sz;
    r.sz = 1.0f / s;
    r.tz = -tz / s;
    return r;
}

Affine2 Affine2::TRS(Vec3 pos, float rotationDeg, Vec3 scale) {
    Affine2 m;
    float cs = 1, sn = 0;
    if (rotationDeg != 0) {
        float rad = rotationDeg * Mathf::Deg2Rad;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = pos.x;
    m.ty = pos.y;
    m.sz = scale.z;
    m.tz = pos.z;
    return m;
}

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    // moves_ starts at 1 and localAt_ at 0, so the first read always computes.
    if (localAt_ != moves_) {
        local_ = Affine2::TRS(localPosition_, localRotation_, localScale_);
        localAt_ = moves_;
    }
    return local_;
}

Affine2 Transform::LocalToWorld() const {
    if (worldAt_ != moves_) {
        // Folded from this object up to the root, in this order (floating point is not
        // associative: a parent's own world matrix times this one's would differ in the last bits).
        Affine2 m = LocalMatrix();
        for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
        world_ = m;
        worldAt_ = moves_;
    }
    return world_;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->LocalToWorld().Apply(localPosition_) : localPosition_;
}

float Transform::positionZ() const {
    const Transform* p = parent();
    if (!p) return localPosition_.z;
    // The depth rows of LocalToWorld and Apply alone, computed exactly as they compute them.
    float sz = p->localScale_.z, tz = p->localPosition_.z;
    // With local z 1, a parent at z 3 with scale 2 and a grandparent at z 5 with scale 10, tz
    // becomes 3 * 10 + 5 = 35 and sz 20, giving 1 * 20 + 35 = 55.
    for (const Transform* q = p->parent(); q; q = q->parent()) {
        tz = tz * q->localScale_.z + q->localPosition_.z;
        sz = q->localScale_.z * sz;
    }
    return localPosition_.z * sz + tz;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    const Vec3 local = p ? p->WorldToLocal().Apply(world) : world;
    if (Same(localPosition_, local)) return;
    localPosition_ = local;
    Moved();
}

float Transform::rotation() const {
    float r = localRotation_;
    for (Transform* p = parent(); p; p = p->parent()) r += p->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDeg) {
    Transform* p = parent();
    // World rotation is the plain sum of the angles up the tree, so the local one is what remains
    // after the parent's sum.
    const float local = p ? worldDeg - p->rotation() : worldDeg;
    if (Same(localRotation_, local)) return;
    localRotation_ = local;
    Moved();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale_);
    return s;
}

}  // namespace engine
