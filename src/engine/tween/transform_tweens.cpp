/*
 * Builds tweens that move, scale, rotate, shake or punch a Transform. The public functions choose
 * a getter and setter pair and pass it to one of three helpers: TransformTween for whole values,
 * AxisTween for a single axis and Swing for shakes and punches. The helpers wrap the pair in
 * closures bound to the transform's address and give the tween the owning scene object as its
 * target. That target matters because the closures do not keep the transform alive.
 */
#include "engine/tween/transform_tweens.h"

#include <functional>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {
Object* ObjectOf(Transform& t) { return t.sceneObject(); }

// A tween of a value read and written through the transform. The transform lives inside its
// object, and the link stops the tween before the object goes.
template <class T, class Get, class Set>
Tween TransformTween(Transform& t, Get get, Set set, T end, float duration) {
    // The closures run after this function has returned, so they capture this pointer by value and
    // not the reference parameter.
    Transform* tr = &t;
    Tween tw = To(std::function<T()>([tr, get] { return get(*tr); }),
                  std::function<void(T)>([tr, set](T v) { set(*tr, v); }), end, duration);
    return tw.SetTarget(ObjectOf(t));
}

Vec3 WorldPos(Transform& t) { return t.position(); }
void SetWorldPos(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 LocalPos(Transform& t) { return t.localPosition(); }
void SetLocalPos(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
Vec3 LocalScale(Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }
// The angle travels in x so that Swing can treat rotation like position and scale; the setter
// ignores y and z.
Vec3 LocalRot(Transform& t) { return {t.localRotation(), 0, 0}; }
void SetLocalRot(Transform& t, Vec3 v) { t.SetLocalRotation(v.x); }

// One axis (0: x, 1: y) of a vector of the transform; the setter reads the vector afresh so
// the other axes keep whatever else wrote them.
Tween AxisTween(Transform& t, Vec3 (*get)(Transform&), void (*set)(Transform&, Vec3), int axis, float end,
                float duration) {
    // Returns a reference, so one lambda serves both reading and writing; any axis other than 0
    // means y.
    auto pick = [axis](Vec3& v) -> float& { return axis == 0 ? v.x : v.y; };
    return TransformTween<float>(
        t,
        [get, pick](Transform& tr) {
            Vec3 v = get(tr);
            // The lambda's return type is a plain float, so the value is copied out before v goes
            // away.
            return pick(v);
        },
        [get, set, pick](Transform& tr, float x) {
            // Thanks to this fresh read, an x tween and a y tween can run together: if the other
            // has set y to 7, writing x = 3 stores (3, 7) and the current z.
            Vec3 v = get(tr);
            pick(v) = x;
            set(tr, v);
        },
        end, duration);
}
}  // namespace

// Writes the whole vector, so unlike MoveXTo and MoveYTo it replaces whatever another tween wrote
// to any axis.
Tween MoveTo(Transform& t, Vec3 end, float duration) {
    return TransformTween<Vec3>(t, WorldPos, SetWorldPos, end, duration);
}
Tween MoveXTo(Transform& t, float x, float duration) { return AxisTween(t, WorldPos, SetWorldPos, 0, x, duration); }
Tween MoveYTo(Transform& t, float y, float duration) { return AxisTween(t, WorldPos, SetWorldPos, 1, y, duration); }

// Drives the position relative to the parent, where MoveTo drives the world position.
Tween LocalMoveTo(Transform& t, Vec3 end, float duration) {
    return TransformTween<Vec3>(t, LocalPos, SetLocalPos, end, duration);
}
Tween LocalMoveXTo(Transform& t, float x, float duration) {
    return AxisTween(t, LocalPos, SetLocalPos, 0, x, duration);
}
Tween LocalMoveYTo(Transform& t, float y, float duration) {
    return AxisTween(t, LocalPos, SetLocalPos, 1, y, duration);
}

Tween ScaleTo(Transform& t, Vec3 end, float duration) {
    return TransformTween<Vec3>(t, LocalScale, SetLocalScale, end, duration);
}
// Scales z as well: 2 becomes (2, 2, 2).
Tween ScaleTo(Transform& t, float uniform, float duration) {
    return ScaleTo(t, Vec3(uniform, uniform, uniform), duration);
}
Tween ScaleXTo(Transform& t, float x, float duration) {
    return AxisTween(t, LocalScale, SetLocalScale, 0, x, duration);
}
Tween ScaleYTo(Transform& t, float y, float duration) {
    return AxisTween(t, LocalScale, SetLocalScale, 1, y, duration);
}

// The end angle is passed on as given; nothing here picks the shorter way round, so the caller
// chooses the direction through the number.
Tween RotateTo(Transform& t, float worldDegrees, float duration) {
    return TransformTween<float>(
        t, [](Transform& tr) { return tr.rotation(); }, [](Transform& tr, float v) { tr.SetRotation(v); },
        worldDegrees, duration);
}
Tween LocalRotateTo(Transform& t, float degrees, float duration) {
    return TransformTween<float>(
        t, [](Transform& tr) { return tr.localRotation(); }, [](Transform& tr, float v) { tr.SetLocalRotation(v); },
        degrees, duration);
}

namespace {
// param is the elasticity for a punch and the randomness for a shake, and fadeOut reaches Shake
// alone. Punch takes the amount before the duration and Shake the reverse, so take care when
// changing either call.
template <class Get, class Set>
Tween Swing(Transform& t, Get get, Set set, bool punch, Vec3 amount, float duration, int vibrato, float param,
            bool fadeOut) {
    Transform* tr = &t;
    auto g = [tr, get] { return get(*tr); };
    auto s = [tr, set](Vec3 v) { set(*tr, v); };
    Tween tw = punch ? Punch(g, s, amount, duration, vibrato, param)
                     : Shake(g, s, duration, amount, vibrato, param, fadeOut);
    return tw.SetTarget(ObjectOf(t));
}
}  // namespace

// Shakes the local position, so it writes the same value as LocalMoveTo; run together, the two
// would overwrite each other.
Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Swing(t, LocalPos, SetLocalPos, false, strength, duration, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Swing(t, LocalScale, SetLocalScale, false, strength, duration, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& t, float duration, float strengthDegrees, int vibrato, float randomness, bool fadeOut) {
    // The strength goes into x because LocalRot keeps the angle there.
    return Swing(t, LocalRot, SetLocalRot, false, Vec3(strengthDegrees, 0, 0), duration, vibrato, randomness, fadeOut);
}
Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The final false fills the fadeOut parameter, which the punch branch does not use.
    return Swing(t, LocalPos, SetLocalPos, true, punch, duration, vibrato, elasticity, false);
}
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Swing(t, LocalScale, SetLocalScale, true, punch, duration, vibrato, elasticity, false);
}

}  // namespace engine
