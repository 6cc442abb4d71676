/*
 * Builds the opening and closing animations of windows as tween sequences: a pop that scales the
 * panel, or a slide that moves it, each joined by a fade of the canvas group. Every animation
 * stops the earlier tweens, sets up the group, joins its steps so they run side by side, and ends
 * in Finish, which sets owner, clock and callback. Panel and group may each be null; with neither,
 * the callback runs at once.
 */
#include "framework/mvc/view_animation.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace bistro {

namespace {

enum class Direction { Open, Close };

// Stops what the panel and the group were playing and readies the group for the new direction.
void Prepare(engine::SceneObject* panel, engine::CanvasGroup* group, Direction direction) {
    // Without this, an opening still in progress would go on writing the same scale or alpha as
    // the closing that follows it.
    if (panel) engine::KillTweensOf(panel);
    if (group) {
        engine::KillTweensOf(group);
        // A closing group stops taking input at once, yet it goes on blocking raycasts, so a click
        // during the fade does not land on what lies behind the window.
        group->interactable = direction == Direction::Open;
        group->blocksRaycasts = true;
    }
}

// Wraps the steps into one sequence owned by the panel (or the group), so that the next
// animation of the same panel finds and stops it.
engine::Tween Finish(engine::Sequence seq, engine::Object* owner, engine::SceneObject* link,
                     ViewAnimation::Options& options) {
    // The target is what KillTweensOf looks for when Prepare is next called on this panel.
    if (owner) seq.SetTarget(owner);
    if (link) seq.SetLink(link);
    seq.SetUpdate(options.unscaled);
    // The callback is moved into the sequence, so options.done must not be called after this.
    if (options.done) seq.OnComplete(std::move(options.done));
    return seq;
}

float Seconds(const ViewAnimation::Options& o, Direction d) {
    // Zero or a negative value selects the default of the direction; 0.5 is used as it stands.
    if (o.seconds > 0) return o.seconds;
    return d == Direction::Open ? ViewAnimation::kOpenSeconds : ViewAnimation::kCloseSeconds;
}

// Runs done at once when there is nothing to animate.
engine::Tween Nothing(ViewAnimation::Options& options) {
    // The callback runs inside the caller's own call, before the returned tween reaches it, so it
    // can't rely on that tween.
    if (options.done) options.done();
    return {};
}

engine::SceneObject* OwnerObject(engine::SceneObject* panel, engine::CanvasGroup* group) {
    // The panel is preferred; a group on its own lends its scene object, so the sequence still has
    // an owner.
    if (panel) return panel;
    return group ? group->sceneObject() : nullptr;
}

}  // namespace

engine::Tween ViewAnimation::PopIn(engine::SceneObject* panel, engine::CanvasGroup* group, Options options) {
    if (!panel && !group) return Nothing(options);
    Prepare(panel, group, Direction::Open);
    const float s = Seconds(options, Direction::Open);
    engine::Sequence seq = engine::Sequence::Create();
    if (panel) {
        // The start scale is set right away, not by the tween, so the panel isn't drawn at full
        // size before the first step.
        panel->transform().SetLocalScale({kPopScale, kPopScale, 1});
        // OutBack carries the scale slightly past 1 before it settles there.
        seq.Join(engine::ScaleTo(panel->transform(), engine::Vec3(1, 1, 1), s).SetEase(engine::Ease::OutBack));
    }
    if (group) {
        group->alpha = 0;
        // The fade takes four fifths of the time: in an animation of 0.5 seconds the group is
        // opaque at 0.4, while the scale still settles.
        seq.Join(engine::FadeTo(*group, 1, s * 0.8f).SetEase(engine::Ease::OutQuad));
    }
    return Finish(seq, OwnerObject(panel, group), OwnerObject(panel, group), options);
}

// Sets no start values, so closing a half-opened window continues from its present scale and
// alpha. The panel is left small and the group transparent; neither is deactivated here, which is
// left to the caller, for instance in done.
engine::Tween ViewAnimation::PopOut(engine::SceneObject* panel, engine::CanvasGroup* group, Options options) {
    if (!panel && !group) return Nothing(options);
    Prepare(panel, group, Direction::Close);
    const float s = Seconds(options, Direction::Close);
    engine::Sequence seq = engine::Sequence::Create();
    if (panel)
        seq.Join(engine::ScaleTo(panel->transform(), engine::Vec3(kPopScale, kPopScale, 1), s)
                     .SetEase(engine::Ease::InBack));
    if (group) seq.Join(engine::FadeTo(*group, 0, s).SetEase(engine::Ease::InQuad));
    return Finish(seq, OwnerObject(panel, group), OwnerObject(panel, group), options);
}

// shown is the resting position and offset the way from there to the starting point. With shown
// (0, 0) and offset (0, -300) the panel starts at (0, -300) and ends at (0, 0). The resting place
// is passed in because the panel's present position may be that of an interrupted slide.
engine::Tween ViewAnimation::SlideIn(engine::RectTransform* panel, engine::Vec2 shown, engine::Vec2 offset,
                                     engine::CanvasGroup* group, Options options) {
    engine::SceneObject* obj = panel ? panel->sceneObject() : nullptr;
    if (!obj && !group) return Nothing(options);
    Prepare(obj, group, Direction::Open);
    // The move tween is made on the RectTransform, while Prepare was given its scene object, so
    // tweens on the transform are stopped separately.
    if (panel) engine::KillTweensOf(panel);
    const float s = Seconds(options, Direction::Open);
    engine::Sequence seq = engine::Sequence::Create();
    if (panel) {
        panel->SetAnchoredPosition(shown + offset);
        seq.Join(engine::AnchorMoveTo(*panel, shown, s).SetEase(engine::Ease::OutCubic));
    }
    if (group) {
        group->alpha = 0;
        seq.Join(engine::FadeTo(*group, 1, s * 0.8f).SetEase(engine::Ease::OutQuad));
    }
    return Finish(seq, OwnerObject(obj, group), OwnerObject(obj, group), options);
}

engine::Tween ViewAnimation::SlideOut(engine::RectTransform* panel, engine::Vec2 shown, engine::Vec2 offset,
                                      engine::CanvasGroup* group, Options options) {
    engine::SceneObject* obj = panel ? panel->sceneObject() : nullptr;
    if (!obj && !group) return Nothing(options);
    Prepare(obj, group, Direction::Close);
    if (panel) engine::KillTweensOf(panel);
    const float s = Seconds(options, Direction::Close);
    engine::Sequence seq = engine::Sequence::Create();
    // Ends where SlideIn starts when both get the same shown and offset. The move begins at the
    // present position, so an interrupted opening turns back without a jump.
    if (panel) seq.Join(engine::AnchorMoveTo(*panel, shown + offset, s).SetEase(engine::Ease::InCubic));
    // Fades over the full time, unlike the opening, so the group turns fully transparent just as
    // the move ends.
    if (group) seq.Join(engine::FadeTo(*group, 0, s).SetEase(engine::Ease::InQuad));
    return Finish(seq, OwnerObject(obj, group), OwnerObject(obj, group), options);
}

}  // namespace bistro
