// Position, rotation (degrees about z) and scale of a scene object, local to its parent.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

// A 2D affine map with a separate depth offset: p' = M * p + t, z' = z * sz + tz.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // column-major 2x2: x' = a*x + c*y, y' = b*x + d*y
    float tx = 0, ty = 0;
    float sz = 1, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z * sz + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;  // this after o
    Affine2 Inverse() const;
    static Affine2 TRS(Vec3 pos, float rotationDeg, Vec3 scale);
};

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject* sceneObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (Same(localPosition_, p)) return;
        localPosition_ = p;
        Moved();
    }
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float deg) {
        if (Same(localRotation_, deg)) return;
        localRotation_ = deg;
        Moved();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (Same(localScale_, s)) return;
        localScale_ = s;
        Moved();
    }

    Vec3 position() const;  // world
    float positionZ() const;  // position().z, without the x and y
    void SetPosition(Vec3 world);
    float rotation() const;  // world, degrees
    void SetRotation(float worldDeg);
    Vec3 lossyScale() const;

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    // Some transform moved or some object changed its parent: the kept matrices are stale.
    static void Moved() { ++moves_; }

private:
    // Setting a value to what it already is, bit for bit, moves nothing: the matrices kept for every
    // transform stay valid (canvases and layout set theirs again on every pass).
    static bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    static bool Same(Vec3 a, Vec3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

    SceneObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    // The matrices as computed when moves_ had the value kept beside them: while nothing moves (as
    // while a frame is drawn) each is computed once, the same way, and read again.
    static inline uint64_t moves_ = 1;
    mutable uint64_t localAt_ = 0, worldAt_ = 0;
    mutable Affine2 local_, world_;
};

}  // namespace engine
