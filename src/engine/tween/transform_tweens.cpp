#include "engine/tween/transform_tweens.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {
Object* ObjectOf(Transform& t) { return t.sceneObject(); }

// A tween of one float read and written through the transform. The transform lives inside its
// object, and the link stops the tween before the object goes.
template <class Get, class Set>
Tween FloatTween(Transform& t, Get get, Set set, float end, float duration) {
    Transform* tr = &t;
    Tween tw = To([tr, get] { return get(*tr); }, [tr, set](float v) { set(*tr, v); }, end, duration);
    return tw.SetTarget(ObjectOf(t));
}

template <class Get, class Set>
Tween Vec3Tween(Transform& t, Get get, Set set, Vec3 end, float duration) {
    Transform* tr = &t;
    Tween tw = To([tr, get] { return get(*tr); }, [tr, set](Vec3 v) { set(*tr, v); }, end, duration);
    return tw.SetTarget(ObjectOf(t));
}

Vec3 WorldPos(Transform& t) { return t.position(); }
void SetWorldPos(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 LocalPos(Transform& t) { return t.localPosition(); }
void SetLocalPos(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
Vec3 LocalScale(Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }
Vec3 LocalRot(Transform& t) { return {t.localRotation(), 0, 0}; }
void SetLocalRot(Transform& t, Vec3 v) { t.SetLocalRotation(v.x); }
}  // namespace

Tween MoveTo(Transform& t, Vec3 end, float duration) { return Vec3Tween(t, WorldPos, SetWorldPos, end, duration); }
Tween MoveXTo(Transform& t, float x, float duration) {
    return FloatTween(
        t, [](Transform& tr) { return tr.position().x; },
        [](Transform& tr, float v) {
            Vec3 p = tr.position();
            p.x = v;
            tr.SetPosition(p);
        },
        x, duration);
}
Tween MoveYTo(Transform& t, float y, float duration) {
    return FloatTween(
        t, [](Transform& tr) { return tr.position().y; },
        [](Transform& tr, float v) {
            Vec3 p = tr.position();
            p.y = v;
            tr.SetPosition(p);
        },
        y, duration);
}

Tween LocalMoveTo(Transform& t, Vec3 end, float duration) { return Vec3Tween(t, LocalPos, SetLocalPos, end, duration); }
Tween LocalMoveXTo(Transform& t, float x, float duration) {
    return FloatTween(
        t, [](Transform& tr) { return tr.localPosition().x; },
        [](Transform& tr, float v) {
            Vec3 p = tr.localPosition();
            p.x = v;
            tr.SetLocalPosition(p);
        },
        x, duration);
}
Tween LocalMoveYTo(Transform& t, float y, float duration) {
    return FloatTween(
        t, [](Transform& tr) { return tr.localPosition().y; },
        [](Transform& tr, float v) {
            Vec3 p = tr.localPosition();
            p.y = v;
            tr.SetLocalPosition(p);
        },
        y, duration);
}

Tween ScaleTo(Transform& t, Vec3 end, float duration) { return Vec3Tween(t, LocalScale, SetLocalScale, end, duration); }
Tween ScaleTo(Transform& t, float uniform, float duration) { return ScaleTo(t, Vec3(uniform, uniform, uniform), duration); }
Tween ScaleXTo(Transform& t, float x, float duration) {
    return FloatTween(
        t, [](Transform& tr) { return tr.localScale().x; },
        [](Transform& tr, float v) {
            Vec3 s = tr.localScale();
            s.x = v;
            tr.SetLocalScale(s);
        },
        x, duration);
}
Tween ScaleYTo(Transform& t, float y, float duration) {
    return FloatTween(
        t, [](Transform& tr) { return tr.localScale().y; },
        [](Transform& tr, float v) {
            Vec3 s = tr.localScale();
            s.y = v;
            tr.SetLocalScale(s);
        },
        y, duration);
}

Tween RotateTo(Transform& t, float worldDegrees, float duration) {
    return FloatTween(
        t, [](Transform& tr) { return tr.rotation(); }, [](Transform& tr, float v) { tr.SetRotation(v); },
        worldDegrees, duration);
}
Tween LocalRotateTo(Transform& t, float degrees, float duration) {
    return FloatTween(
        t, [](Transform& tr) { return tr.localRotation(); }, [](Transform& tr, float v) { tr.SetLocalRotation(v); },
        degrees, duration);
}

namespace {
template <class Get, class Set>
Tween Swing(Transform& t, Get get, Set set, bool punch, Vec3 amount, float duration, int vibrato, float param,
            bool fadeOut) {
    Transform* tr = &t;
    auto g = [tr, get] { return get(*tr); };
    auto s = [tr, set](Vec3 v) { set(*tr, v); };
    Tween tw = punch ? Punch(g, s, amount, duration, vibrato, param) : Shake(g, s, duration, amount, vibrato, param, fadeOut);
    return tw.SetTarget(ObjectOf(t));
}
}  // namespace

Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Swing(t, LocalPos, SetLocalPos, false, strength, duration, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Swing(t, LocalScale, SetLocalScale, false, strength, duration, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& t, float duration, float strengthDegrees, int vibrato, float randomness, bool fadeOut) {
    return Swing(t, LocalRot, SetLocalRot, false, Vec3(strengthDegrees, 0, 0), duration, vibrato, randomness, fadeOut);
}
Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Swing(t, LocalPos, SetLocalPos, true, punch, duration, vibrato, elasticity, false);
}
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Swing(t, LocalScale, SetLocalScale, true, punch, duration, vibrato, elasticity, false);
}

}  // namespace engine
