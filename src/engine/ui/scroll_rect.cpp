/*
 * Moves a content rectangle behind a view by dragging, inertia, an elastic pull back to the edges,
 * or a position set by code. Bounds and positions are measured in the view's local space, and
 * Offset() gives the correction that closes a gap between content and view edges. Drag events
 * place the content directly; LateUpdate() estimates the velocity during the drag and, once it
 * ends, uses that velocity to coast or spring back. LateUpdate() also compares the result with the
 * last frame's and reports changes to listeners.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"

namespace engine {
namespace {

// A critically damped spring towards target (the well-known game-programming smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) by a polynomial, which stays stable for long time steps.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Do not overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// Turns an overshoot into a resisted one that grows ever more slowly and stays below the view
// size: 100 past the edge of a 100 long view shows as about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Falls back to this object's own rectangle when no viewport is set; null when there is neither.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds(Bounds& view, Bounds& cb) const {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    view = {};
    cb = {};
    if (!v) return;
    Rect vr = v->rect();
    view = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    if (!c) return;
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Affine2 toView = v->transform().WorldToLocal();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    // Takes the box around all four corners, since a rotated content is not aligned with the
    // view's axes.
    for (auto& w : corners) {
        Vec3 p = toView.Apply(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    Vec2 excess = view.size() - size;
    for (int a = 0; a < 2; ++a)
        if (At(excess, a) > 0) {
            // Grows the box away from the pivot: content 100 high at the top of a 300 high view
            // (50 to 150, pivot y 1) has excess 200, so its centre moves from 100 to 0 and the box
            // becomes -150 to 150. Offset() then finds no gap, and small content rests where its
            // pivot puts it.
            At(centre, a) -= At(excess, a) * (At(c->pivot, a) - 0.5f);
            At(size, a) = At(view.size(), a);
        }
    cb = {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::Offset(const Bounds& view, const Bounds& cb, Vec2 delta) const {
    Vec2 off{};
    if (movementType == MovementType::Unrestricted) return off;
    for (int a = 0; a < 2; ++a) {
        if (a == 0 ? !horizontal : !vertical) continue;
        float mn = At(cb.min, a) + At(delta, a), mx = At(cb.max, a) + At(delta, a);
        float maxOffset = At(view.max, a) - mx;
        float minOffset = At(view.min, a) - mn;
        // Negative when the content's low edge has moved inside the view: view 0 to 100, content 0
        // to 300 and a delta of 20 give -20. UpdateBounds() makes the content at least view-sized,
        // so a gap can open on one side at a time.
        if (minOffset < -0.001f) At(off, a) = minOffset;
        else if (maxOffset > 0.001f) At(off, a) = maxOffset;
    }
    return off;
}

Vec2 ScrollRect::ContentPos() const {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return {};
    return v->transform().InverseTransformPoint(c->transform().position()).xy();
}

void ScrollRect::SetContentPos(Vec2 p) {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return;
    Vec2 cur = ContentPos();
    // An axis that may not scroll keeps its present place, whatever the caller asks.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    Vec3 z = c->transform().position();
    Vec3 w = v->transform().TransformPoint({p.x, p.y, 0});
    c->transform().SetPosition({w.x, w.y, z.z});
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds view, cb;
    UpdateBounds(view, cb);
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        // The length that does not fit in the view. With content 300, view 100 and the content's
        // low edge 50 below the view's, the position is 50 / 200 = 0.25; 0 lines up the low edges
        // and 1 the high ones.
        float hidden = At(cb.size(), a) - At(view.size(), a);
        if (hidden <= 0.0001f) At(out, a) = At(view.min, a) > At(cb.min, a) + 0.0001f ? 1.0f : 0.0f;
        else At(out, a) = (At(view.min, a) - At(cb.min, a)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    Bounds view, cb;
    UpdateBounds(view, cb);
    float hidden = At(cb.size(), axis) - At(view.size(), axis);
    // Reverses normalizedPosition(): where the content's low edge must lie for this value. The
    // pivot then moves by the same distance as that edge. Values outside 0 to 1 are not clamped
    // here.
    float wantMin = At(view.min, axis) - value * hidden;
    Vec2 pos = ContentPos();
    float target = At(pos, axis) + wantMin - At(cb.min, axis);
    if (std::fabs(At(pos, axis) - target) > 0.01f) {
        At(pos, axis) = target;
        bool h = horizontal, v = vertical;
        horizontal = vertical = true;  // a position set by code moves that axis either way
        SetContentPos(pos);
        horizontal = h;
        vertical = v;
        At(velocity_, axis) = 0;
    }
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

// A press stops content that is still coasting, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    if (!v || !content) return;
    // From the press, so that the content stays under the finger from the first drag event.
    pointerStart_ = ui::ScreenToLocalPoint(*v, e.pressPosition);
    contentStart_ = ContentPos();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    if (!dragging_ || !v || !content) return;
    Bounds view, cb;
    UpdateBounds(view, cb);
    Vec2 local = ui::ScreenToLocalPoint(*v, e.position);
    // Measured from the start of the drag rather than added up per event, so the resistance
    // applied at the edges does not accumulate.
    Vec2 pos = contentStart_ + (local - pointerStart_);
    Vec2 cur = ContentPos();
    if (!horizontal) pos.x = cur.x;
    if (!vertical) pos.y = cur.y;
    // The bounds were taken at the current position, so only the step from there is passed as the
    // delta.
    Vec2 off = Offset(view, cb, pos - cur);
    // Puts the content back at the edge, which is all Clamped needs; Elastic then lets it out
    // again by the resisted amount.
    pos += off;
    if (movementType == MovementType::Elastic) {
        if (off.x != 0) pos.x -= RubberDelta(off.x, view.size().x);
        if (off.y != 0) pos.y -= RubberDelta(off.y, view.size().y);
    }
    SetContentPos(pos);
}

// The velocity is kept, so that LateUpdate() can carry the motion on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    if (!content || !viewRect()) return;
    Bounds view, cb;
    UpdateBounds(view, cb);
    // Unscaled time, so scrolling does not depend on the game's time scale.
    float dt = Application::Current().clock().unscaledDeltaTime;
    if (dt > 0) {
        Vec2 off = Offset(view, cb, {0, 0});
        if (!dragging_ && (off != Vec2{} || velocity_ != Vec2{})) {
            Vec2 pos = ContentPos();
            for (int a = 0; a < 2; ++a) {
                // Past an edge the spring takes over from inertia on that axis, starting from the
                // current velocity so that the motion has no jump.
                if (movementType == MovementType::Elastic && At(off, a) != 0) {
                    float speed = At(velocity_, a);
                    At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(off, a), speed, elasticity, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    At(velocity_, a) = speed;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of the frame rate: a
                    // rate of 0.25 halves the velocity in half a second, in however many frames.
                    At(velocity_, a) *= std::pow(decelerationRate, dt);
                    // Speeds below one unit per second are cut to zero, or the decay would go on
                    // without the content ever coming to rest.
                    if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
                    At(pos, a) += At(velocity_, a) * dt;
                } else {
                    At(velocity_, a) = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                Bounds v2, c2;
                UpdateBounds(v2, c2);
                pos += Offset(v2, c2, pos - ContentPos());
            }
            SetContentPos(pos);
            if (!horizontal) velocity_.x = 0;
            if (!vertical) velocity_.y = 0;
        }
        if (dragging_ && inertia) {
            // prevPos_ still holds the last frame's position here, so this must run before it is
            // updated below. The blend smooths uneven pointer input: at dt = 0.02 the new speed
            // counts for a fifth.
            Vec2 now = (ContentPos() - prevPos_) / dt;
            velocity_ = Vec2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
        }
    }
    Bounds v3, c3;
    UpdateBounds(v3, c3);
    Vec2 pos = ContentPos();
    // The bounds are compared as well as the position, so resizing the view or the content also
    // notifies. The first pass only records.
    if (!hasPrev_ || !(v3 == prevView_) || !(c3 == prevContent_) || !(pos == prevPos_)) {
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        hasPrev_ = true;
        // These values were measured before the listeners ran, so content moved by a listener
        // shows up as a change in the next frame.
        prevView_ = v3;
        prevContent_ = c3;
        prevPos_ = pos;
    }
}

}  // namespace engine
