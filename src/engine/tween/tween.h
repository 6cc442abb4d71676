// Tweens: values moved over time towards an end value, and sequences of them. The TweenManager
// owns them; callers keep a Tween handle, which reads empty once the tween is killed.
//
// Timing, exactly:
//  - A tween counts time from the frame after the one it was made in (made between frames: from
//    the next frame on). It passes its end on the first frame whose accumulated time reaches the
//    end (within 1e-5 s per second of length, so Tick(1/60) x 12 ends a 0.2 s tween on the 12th
//    frame), and the rest of that frame's time goes on: into the next loop, into the next step
//    of its sequence.
//  - Scaled tweens advance by the frame's scaled delta, unscaled ones (SetUpdate(true)) by the
//    real delta; both times the tween's own time scale. SetUpdate switches a running tween.
//  - A delay comes only before the first loop; a pause keeps the tween where it stands.
//  - Start values are read when the tween leaves its delay (relative ends are added then).
//  - Default ease: kDefaultEase (OutQuad) for value tweens; Linear for sequences, shakes,
//    punches and timers.
//
// Life: a tween is linked to its target (the transform's object for the transform shortcuts,
// the object given to SetTarget, or SetLink's object). When the link is destroyed (or marked for
// destruction) the tween dies silently: no callback runs and its setter is not called again.
// Deactivation does not stop a tween unless its link says LinkMode::PauseWhileInactive.
//
// Callbacks: OnUpdate, OnStepComplete (each loop), OnComplete then OnKill at the end of a
// finished auto-killed tween. Kill() runs OnKill only; Complete() and Kill(true) jump to the end
// as one long step (callbacks crossed on the way run), then OnComplete, then OnKill. Goto and
// Rewind place the tween silently.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class Object;
class SceneObject;

namespace detail {
struct TweenAccess;
}

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays back to the start, the ease mirrored
    Incremental,  // each loop goes on from where the last ended (sequences: like Restart)
};

enum class LinkMode {
    KillOnDestroy,       // dies with the linked object
    PauseWhileInactive,  // also stands still while the object is inactive in the hierarchy
};

// A handle to a tween; cheap to copy. Every call on an empty handle does nothing.
class Tween {
public:
    Tween() = default;

    // Alive: not killed (a finished tween kept by SetAutoKill(false) is still alive).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Seconds played after the delay: over all loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity when looping forever); delay not included.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;
    Object* Target() const;

    // Settings; each answers the same handle so calls chain.
    Tween& SetEase(Ease ease);
    // loops: how many times to play (1 once, -1 forever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // true: advances on real time, also at time scale 0. Allowed on a running tween.
    Tween& SetUpdate(bool unscaled);
    Tween& SetTimeScale(float scale);
    // false: a finished tween stays alive (paused at its end) to be played again.
    Tween& SetAutoKill(bool autoKill);
    // The end value is an offset from the start value (read when the tween starts).
    Tween& SetRelative(bool relative = true);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    // The object KillTweensOf finds this tween by; also its link unless SetLink names another.
    Tween& SetTarget(Object* target);
    Tween& SetLink(SceneObject* obj, LinkMode mode = LinkMode::KillOnDestroy);

    Tween& OnStart(std::function<void()> fn);   // once, when it first leaves its delay
    Tween& OnPlay(std::function<void()> fn);    // each time it starts playing (also the first)
    Tween& OnPause(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);  // after each change of value
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnRewind(std::function<void()> fn);  // played backwards back to its start
    Tween& OnKill(std::function<void()> fn);

    // Controls.
    Tween& Pause();
    Tween& Play();
    Tween& TogglePause();
    Tween& PlayForward();
    Tween& PlayBackwards();
    // Back to the start (start values applied) and playing again.
    Tween& Restart(bool includeDelay = true);
    // Back to the start, paused.
    Tween& Rewind(bool includeDelay = true);
    // To a time after the delay (loops included), paused unless andPlay.
    Tween& Goto(float seconds, bool andPlay = false);
    // To the end (an endless loop: the end of the current loop), running the end callbacks.
    void Complete();
    void Kill(bool complete = false);

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(core) {}
    std::shared_ptr<detail::TweenCore> Lock() const;

    std::weak_ptr<detail::TweenCore> core_;

    friend class Sequence;
    friend struct detail::TweenAccess;
};

// A timeline of tweens, intervals and callbacks, itself a tween. Build it before it first
// advances; a tween put into a sequence must be fresh (never advanced) and is then driven only
// by the sequence (its own controls, update mode and time scale do nothing). What breaks these
// rules is refused with a warning (a refused tween keeps running on its own). Steps looping
// forever play once; a step whose link dies is dropped and the rest goes on. Callbacks at a
// time run when the play head passes it, either way; Linear is the default ease of its time.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the current end.
    Sequence& Append(Tween t);
    // At the start of the last thing added.
    Sequence& Join(Tween t);
    // Everything moves later by t's length; t goes first.
    Sequence& Prepend(Tween t);
    Sequence& Insert(float at, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    friend struct detail::TweenAccess;
};

// Tweens of a value reached through a getter and a setter; no target unless SetTarget is called.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue, float duration);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);

// Shakes a value around where it stands when the shake starts and ends exactly there.
// vibrato: swings per second; randomness (0..180 degrees) turns each swing's direction from the
// opposite of the last; fadeOut shrinks the swings towards the end. Random draws come from
// engine::Random. Strength is per axis.
Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, Vec3 strength,
            int vibrato = 10, float randomness = 90, bool fadeOut = true);
// Swings from where the value stands towards start + punch and back, ending exactly at the
// start; elasticity (0..1) is how far each swing goes past the start on the way back.
Tween Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration,
            int vibrato = 10, float elasticity = 1);

// A tween that changes nothing: a timer that lives, dies and is killed with its target.
Tween Timer(Object* target, float seconds);

}  // namespace engine

#include "engine/tween/transform_tweens.h"
