/*
 * Carries tweens through time. Elapsed seconds become a place (which loop, how far into it,
 * whether finished), the place is shown as a value or as positions of a sequence's steps, and the
 * callbacks crossed are run. Advancing, completing, rewinding and jumping all lead to Render, with
 * Startup once before the first one. A sequence places its steps through ChildGoto, which renders
 * them in turn, so nesting is plain recursion. Callbacks and setters may kill or control a tween
 * midway, so code that carries on after one checks Alive first, and controls called during a pass
 * are kept in `pending` for RunPending.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine::detail {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// A step that crosses more loop ends than this (a tiny loop and a long frame) shows only the
// last of them; the callbacks of the ones skipped are not run.
constexpr int kMaxLoopsPerStep = 1000;

void Fire(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace or drop itself
    copy();
}

int CompletedLoopsAt(const TweenPlace& p) { return p.done ? p.loop + 1 : p.loop; }

TweenPlace Split(const TweenCore& c, double p, bool endCurrentLoop) {
    const double d = c.duration;
    if (c.loops >= 0) {
        double total = d * c.loops;
        if (p >= total - TimeTolerance(total)) return {std::max(c.loops - 1, 0), d, true};
    }
    // Only endless loops without length get this far with d at 0; they must leave before the
    // division.
    if (d <= 0) return {0, 0, endCurrentLoop};
    // A time a hair short of a loop end counts as the next loop: 0.499995 with loops of 0.5 s
    // gives loop 1. The remainder is then slightly negative, hence the max with 0 below.
    double q = std::floor((p + TimeTolerance(p)) / d);
    // The cap keeps the conversion within the range of int on very long or very short loops.
    int loop = q > 1e9 ? 1000000000 : static_cast<int>(q);
    double inner = std::max(0.0, p - loop * d);
    if (endCurrentLoop) return {loop, d, true};
    return {loop, inner, false};
}

bool Mirrored(const TweenCore& c, int loop) { return c.loopType == LoopType::Yoyo && (loop % 2) != 0; }

void ApplyValue(TweenCore& c, const TweenPlace& pl) {
    if (!c.plugin) return;
    // A tween without length is at its end as soon as it is shown.
    float t = c.duration > 0 ? static_cast<float>(pl.inner / c.duration) : 1.0f;
    if (t > 1) t = 1;
    // Mirrored before easing, so the way back retraces the same curve. In loop 1, 0.1 s into 0.5 s
    // gives 0.2, which becomes 0.8.
    if (Mirrored(c, pl.loop)) t = 1 - t;
    c.plugin->Apply(EaseValue(c.ease, t), pl.loop, c.loopType == LoopType::Incremental);
}

// The children's time for a place of the sequence: mirrored on yoyo returns, then eased.
double HeadOf(const TweenCore& c, const TweenPlace& pl) {
    const double d = c.duration;
    if (d <= 0) return 0;
    double inner = Mirrored(c, pl.loop) ? d - pl.inner : pl.inner;
    if (c.ease == Ease::Linear) return std::clamp(inner, 0.0, d);
    // An ease that overshoots is held within the sequence, as the steps have no time before 0 or
    // after d.
    return std::clamp(d * EaseValue(c.ease, static_cast<float>(inner / d)), 0.0, d);
}

void Startup(TweenCore& c, bool silent);
void Render(TweenCore& c, double p, bool silent, bool endCurrentLoop = false);

// Places one step of a sequence at a time within its slot.
void ChildGoto(TweenCore& ch, double local, bool silent) {
    if (!LinkAlive(ch)) {
        KillSilently(ch);
        return;
    }
    // localPos counts from the start of the slot, delay included. PassChildren compares it to skip
    // steps that have not moved, and `touched` tells it which steps a backward pass has to undo.
    ch.localPos = local;
    ch.touched = true;
    if (local < ch.delay - TimeTolerance(ch.delay)) {
        // Back inside its delay: show its start, if it ever left it.
        if (ch.started && ch.rendered) Render(ch, 0, silent);
        ch.delayDone = false;
        return;
    }
    ch.delayDone = true;
    // A step reads its start value when the head first gets to it, so it picks up what earlier
    // steps have left there.
    if (!ch.started) {
        Startup(ch, silent);
        if (!Alive(ch)) return;
    }
    Render(ch, local - ch.delay, silent);
}

// Moves the children's time from head to `to`, placing steps and running the callbacks crossed:
// forwards those in (head, to], backwards those in [to, head); includeStart adds the point
// `head` itself (a loop that has just begun).
void PassChildren(TweenCore& c, double to, bool includeStart, bool silent) {
    const double from = c.head;
    const double tolTo = TimeTolerance(to);
    const double tolFrom = TimeTolerance(from);
    if (to >= from) {
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            SequenceItem& it = c.items[i];
            if (it.at > to + tolTo) continue;  // not reached yet
            if (it.callback) {
                // Going from 1.0 to 1.5 runs a callback at 1.5 but not one at 1.0, which belonged
                // to the pass before. At the start of a loop no pass came before, so includeStart
                // lets a callback at 0 run.
                bool hit = it.at > from + tolFrom || (includeStart && it.at >= from - tolFrom);
                if (hit && !silent) {
                    Fire(it.callback);
                    if (!Alive(c)) return;
                }
                continue;
            }
            TweenCore& ch = *it.tween;
            if (ch.killed) continue;
            double full = SlotLength(ch);
            // A step passed over in one long frame is placed at its full length: for a head at 5,
            // a step at 1 of length 2 gets 2 and ends properly.
            double local = std::clamp(to - it.at, 0.0, full);
            // Finished steps are not shown again, so they stop writing and leave the value to
            // later steps that share it.
            if (ch.touched && ch.completed && local >= full - TimeTolerance(full)) continue;
            if (ch.touched && ch.localPos == local) continue;
            ChildGoto(ch, local, silent);
            if (!Alive(c)) return;
        }
    } else {
        // Steps are undone last to first, so when several move the same value, the start of the
        // earliest is what remains.
        for (std::size_t i = c.items.size(); i-- > 0;) {
            SequenceItem& it = c.items[i];
            if (it.callback) {
                bool hit = it.at >= to - tolTo && it.at < from - tolFrom;
                if (hit && !silent) {
                    Fire(it.callback);
                    if (!Alive(c)) return;
                }
                continue;
            }
            TweenCore& ch = *it.tween;
            if (ch.killed || !ch.touched) continue;
            double local = std::clamp(to - it.at, 0.0, SlotLength(ch));
            if (ch.localPos == local) continue;
            ChildGoto(ch, local, silent);
            if (!Alive(c)) return;
        }
    }
    c.head = to;
}

// Puts every step back at its start, silently, as a restarting loop does.
void ResetChildren(TweenCore& c) {
    PassChildren(c, 0, false, true);
    c.head = 0;
}

void RenderSequence(TweenCore& c, const TweenPlace& to, bool silent) {
    const double d = c.duration;
    // Nothing has been shown yet, so the walk starts at loop 0, time 0, and counts that point as
    // not yet passed.
    bool fresh = !c.rendered;
    TweenPlace from = fresh ? TweenPlace{} : c.shown;
    if (fresh) c.head = 0;
    bool forward = to.loop > from.loop || (to.loop == from.loop && to.inner >= from.inner);
    int loop = from.loop;
    if (forward) {
        int crossed = 0;
        // Plays every loop in between to its end, so callbacks run in order. With d 1, going from
        // loop 0 at 0.8 to loop 2 at 0.3 moves the head 0.8 to 1, resets, 0 to 1, resets, 0 to
        // 0.3. A yoyo needs no reset: its head goes 0.8 to 1, back to 0, then to 0.3.
        while (loop < to.loop) {
            if (++crossed > kMaxLoopsPerStep) {
                loop = to.loop;
                if (c.loopType != LoopType::Yoyo) ResetChildren(c);
                else c.head = HeadOf(c, {loop, 0, false});
                fresh = true;
                break;
            }
            PassChildren(c, HeadOf(c, {loop, d, false}), fresh, silent);
            if (!Alive(c)) return;
            ++loop;
            fresh = false;
            if (c.loopType != LoopType::Yoyo) {
                ResetChildren(c);
                if (!Alive(c)) return;
                fresh = true;
            }
        }
        PassChildren(c, HeadOf(c, to), fresh, silent);
    } else {
        // The same walk in reverse: from loop 1 at 0.3 to loop 0 at 0.8, with d 1 and no yoyo, the
        // head goes 0.3 to 0, silently to 1, then back to 0.8.
        while (loop > to.loop) {
            PassChildren(c, HeadOf(c, {loop, 0, false}), false, silent);
            if (!Alive(c)) return;
            --loop;
            if (c.loopType != LoopType::Yoyo) {
                // The loop before ended at its end: show that, silently, and go back from there.
                PassChildren(c, d, false, true);
                if (!Alive(c)) return;
            }
        }
        PassChildren(c, HeadOf(c, to), false, silent);
    }
}

void Startup(TweenCore& c, bool silent) {
    // Nothing here clears this flag again, not even a rewind, so start values are read and onStart
    // is considered only once in a tween's life.
    c.started = true;
    if (c.isSequence) {
        // Stable, so that steps and callbacks at the same time keep the order of the list.
        std::stable_sort(c.items.begin(), c.items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
    } else if (c.plugin) {
        c.plugin->Capture(c.relative);
    }
    // Such a tween could never report an end, since Split has no total to compare with.
    if (c.duration <= 0 && c.loops < 0) {
        Log::Warning("tween on {}: endless loops of no length play once", TargetName(c));
        c.loops = 1;
    }
    if (!silent) Fire(c.onStart);
}

// Shows the tween at p (seconds after its delay, loops included) and runs what was crossed.
void Render(TweenCore& c, double p, bool silent, bool endCurrentLoop) {
    if (p < 0) p = 0;
    TweenPlace to = Split(c, p, endCurrentLoop);
    int before = c.rendered ? CompletedLoopsAt(c.shown) : 0;
    // While this is set, Defer holds back controls called from a setter or from a step's callback,
    // which would otherwise change the place in the middle of the pass.
    c.rendering = true;
    if (c.isSequence) RenderSequence(c, to, silent);
    else ApplyValue(c, to);
    c.rendering = false;
    if (!Alive(c)) return;
    // Stored as the exact total, since the end may have been accepted a little early or late.
    if (to.done && c.loops >= 0) c.pos = TotalLength(c);
    else if (endCurrentLoop) c.pos = (to.loop + 1) * c.duration;
    else c.pos = p;
    c.shown = to;
    c.rendered = true;
    bool wasCompleted = c.completed;
    c.completed = to.done;
    if (silent) return;
    Fire(c.onUpdate);
    if (!Alive(c)) return;
    int after = CompletedLoopsAt(to);
    // Going from one completed loop to three runs onStepComplete twice; going backwards gives a
    // negative difference and runs none.
    int steps = std::min(std::max(0, after - before), kMaxLoopsPerStep);  // forwards only
    for (int i = 0; i < steps; ++i) {
        Fire(c.onStepComplete);
        if (!Alive(c)) return;
    }
    // Only the change into the finished state counts, so showing the end again stays quiet.
    if (to.done && !wasCompleted) Fire(c.onComplete);
}

void MarkKilled(TweenCore& c) {
    c.killed = true;
    c.rendering = false;
    // Steps die with their sequence but their onKill is not run; at most the caller runs that of
    // the outermost tween.
    for (auto& it : c.items)
        if (it.tween && !it.tween->killed) MarkKilled(*it.tween);
}

void RunPending(TweenCore& c) {
    // The slot is emptied before the move runs, because the move's own pass may ask for another.
    // The limit of 8 stops a setter that asks for a restart every time from holding the frame
    // forever.
    for (int guard = 0; guard < 8 && c.pending != PendingMove::None && Alive(c); ++guard) {
        PendingMove m = c.pending;
        c.pending = PendingMove::None;
        switch (m) {
            case PendingMove::None: break;
            case PendingMove::Complete: CompleteCore(c, false); break;
            case PendingMove::CompleteAndKill: CompleteCore(c, true); break;
            case PendingMove::Restart: RestartCore(c, true); break;
            case PendingMove::RestartNoDelay: RestartCore(c, false); break;
            case PendingMove::Rewind: RewindCore(c, true); break;
            case PendingMove::RewindNoDelay: RewindCore(c, false); break;
            case PendingMove::Goto: GotoCore(c, c.pendingTime, false); break;
            case PendingMove::GotoAndPlay: GotoCore(c, c.pendingTime, true); break;
        }
    }
}

// A control called on a tween from inside its own pass waits until the pass is over.
bool Defer(TweenCore& c, PendingMove m, double t = 0) {
    if (!c.rendering) return false;
    // There is one slot, so of several controls called during a pass the last one wins.
    c.pending = m;
    c.pendingTime = t;
    return true;
}

bool Controllable(const TweenCore& c, const char* what) {
    if (c.killed) return false;
    // The sequence sets the place of its steps itself and would overwrite whatever a control did.
    if (c.parent) {
        Log::Debug("tween on {}: {} ignored, it is driven by its sequence", TargetName(c), what);
        return false;
    }
    return true;
}

}  // namespace

// Grows with the time, as the error of summed frames does, but never falls below 1e-5: 0.2 s
// allows 0.00001 s and 10 s allows 0.0001 s.
double TimeTolerance(double seconds) { return 1e-5 * std::max(1.0, std::fabs(seconds)); }

double TotalLength(const TweenCore& c) { return c.loops < 0 ? kInf : c.duration * c.loops; }

// The space a step takes on a timeline: a delay of 0.5 s and two loops of 1 s take 2.5 s. Endless
// loops count as one, which keeps the result finite.
double SlotLength(const TweenCore& c) { return c.delay + c.duration * std::max(c.loops, 1); }

// linkKind stays set when the pointer goes empty, which tells a tween that lost its object from
// one that never had a link. Objects marked for destruction still exist, so that mark is checked
// as well.
bool LinkAlive(const TweenCore& c) {
    switch (c.linkKind) {
        case LinkKind::None: return true;
        case LinkKind::SceneObject: {
            SceneObject* o = c.linkObject.get();
            return o && !o->destroying();
        }
        case LinkKind::Component: {
            Component* comp = c.linkComponent.get();
            return comp && !comp->destroying() && comp->sceneObject() && !comp->sceneObject()->destroying();
        }
    }
    return true;
}

bool LinkActive(const TweenCore& c) {
    switch (c.linkKind) {
        case LinkKind::None: return true;
        case LinkKind::SceneObject: {
            SceneObject* o = c.linkObject.get();
            return o && o->activeInHierarchy();
        }
        case LinkKind::Component: {
            Component* comp = c.linkComponent.get();
            return comp && comp->sceneObject() && comp->sceneObject()->activeInHierarchy();
        }
    }
    return true;
}

// A step is dead as soon as any sequence above it is. This only reports; the caller that finds a
// dead link has to do the killing.
bool Alive(const TweenCore& c) {
    for (const TweenCore* p = &c; p; p = p->parent)
        if (p->killed || !LinkAlive(*p)) return false;
    return true;
}

std::string TargetName(const TweenCore& c) {
    Object* t = c.target.get();
    if (auto* o = dynamic_cast<SceneObject*>(t)) return o->name();
    if (auto* comp = dynamic_cast<Component*>(t)) return comp->sceneObject() ? comp->sceneObject()->name() : "?";
    if (SceneObject* o = c.linkObject.get()) return o->name();
    return "(no target)";
}

// Clears the old link first, so null, or an object that is neither a scene object nor a component,
// leaves the tween without one.
void SetLinkFrom(TweenCore& c, Object* obj) {
    c.linkObject.Reset();
    c.linkComponent.Reset();
    c.linkKind = LinkKind::None;
    if (auto* o = dynamic_cast<SceneObject*>(obj)) {
        c.linkObject = o;
        c.linkKind = LinkKind::SceneObject;
    } else if (auto* comp = dynamic_cast<Component*>(obj)) {
        c.linkComponent = comp;
        c.linkKind = LinkKind::Component;
    }
}

void AdvanceCore(TweenCore& c, double dt) {
    if (c.playPending) {
        c.playPending = false;
        Fire(c.onPlay);
        // onPlay may have paused or killed the tween, and then this frame must not move it.
        if (!Alive(c) || c.paused) return;
    }
    if (c.backwards) {
        // A tween never shown has no way back to go.
        if (!c.rendered || dt <= 0) return;
        double p = std::max(0.0, c.pos - dt);
        if (p <= TimeTolerance(c.pos)) p = 0;
        Render(c, p, false);
        if (!Alive(c)) return;
        if (p <= 0 && c.pending == PendingMove::None) {
            // Arriving at the start pauses the tween and does not kill it, even with autoKill, so
            // it can be played forward again. A move asked for during the pass takes precedence
            // over this.
            c.paused = true;
            Fire(c.onRewind);
        }
        RunPending(c);
        return;
    }
    if (!c.delayDone) {
        c.delayElapsed += dt;
        if (c.delayElapsed + TimeTolerance(c.delay) < c.delay) return;
        // Time left over from the delay goes into the tween: with a delay of 0.1, 0.09 elapsed and
        // a frame of 0.03, it starts 0.02 s in.
        dt = std::max(0.0, c.delayElapsed - c.delay);
        c.delayDone = true;
    }
    if (!c.started) {
        Startup(c, false);
        if (!Alive(c)) return;
    } else if (dt <= 0 && c.rendered) {
        return;  // standing still (time scale 0): nothing to show or tell
    }
    Render(c, c.pos + dt, false);
    RunPending(c);
    // Comes after the pending moves, so a tween restarted from its own setter at the end is no
    // longer completed here and lives on.
    if (Alive(c) && c.completed && !c.backwards && c.autoKill) KillCore(c, false);
}

void CompleteCore(TweenCore& c, bool thenKill) {
    if (!Controllable(c, "Complete")) return;
    if (Defer(c, thenKill ? PendingMove::CompleteAndKill : PendingMove::Complete)) return;
    c.backwards = false;
    c.playPending = false;
    c.delayDone = true;
    if (!c.started) {
        Startup(c, false);
        if (!Alive(c)) return;
    }
    if (!c.completed) {
        // An endless tween has no total, so it ends the loop it is in: with loops of 0.5 s, 1.2
        // goes to 1.5.
        Render(c, c.loops < 0 ? c.pos : TotalLength(c), false, c.loops < 0);
        RunPending(c);
    }
    if (Alive(c) && ((c.completed && c.autoKill) || thenKill)) KillCore(c, false);
}

void KillCore(TweenCore& c, bool complete) {
    if (!Controllable(c, "Kill")) return;
    if (complete) {
        CompleteCore(c, true);
        return;
    }
    // Marked before onKill runs, so the callback sees a dead tween and a second Kill from inside
    // it is refused.
    MarkKilled(c);
    Fire(c.onKill);
}

void KillSilently(TweenCore& c) {
    if (!c.killed) MarkKilled(c);
}

void RewindCore(TweenCore& c, bool includeDelay) {
    if (!Controllable(c, "Rewind")) return;
    if (Defer(c, includeDelay ? PendingMove::Rewind : PendingMove::RewindNoDelay)) return;
    // Writes the start values back without callbacks, and only if the tween has ever shown
    // anything.
    if (c.started && c.rendered) Render(c, 0, true);
    if (!Alive(c)) return;
    c.pos = 0;
    c.shown = {};
    // Makes the next pass a fresh one, so a sequence runs its callbacks at time 0 again.
    c.rendered = false;
    c.completed = false;
    c.backwards = false;
    c.paused = true;
    c.playPending = false;
    c.delayElapsed = 0;
    c.delayDone = !includeDelay;
}

void RestartCore(TweenCore& c, bool includeDelay) {
    if (!Controllable(c, "Restart")) return;
    if (Defer(c, includeDelay ? PendingMove::Restart : PendingMove::RestartNoDelay)) return;
    RewindCore(c, includeDelay);
    if (!Alive(c)) return;
    // The rewind leaves the tween paused without calling onPause. onPlay then runs even if the
    // tween was already playing.
    c.paused = false;
    Fire(c.onPlay);
}

void GotoCore(TweenCore& c, double seconds, bool andPlay) {
    if (!Controllable(c, "Goto")) return;
    if (Defer(c, andPlay ? PendingMove::GotoAndPlay : PendingMove::Goto, seconds)) return;
    c.delayDone = true;
    c.playPending = false;
    if (!c.started) {
        // Silent, and `started` is set by it, so a tween first started by a jump never runs its
        // onStart.
        Startup(c, true);
        if (!Alive(c)) return;
    }
    // Times outside the tween show its nearest end: 9 s on a 2 s tween shows 2 s. Endless tweens
    // have no upper limit.
    double p = std::clamp(seconds, 0.0, TotalLength(c));
    Render(c, p, true);
    if (!Alive(c)) return;
    if (andPlay) {
        if (c.paused) {
            c.paused = false;
            Fire(c.onPlay);
        }
    } else {
        c.paused = true;
    }
}

void PauseCore(TweenCore& c) {
    if (!Controllable(c, "Pause") || c.paused) return;
    c.paused = true;
    c.playPending = false;
    Fire(c.onPause);
}

void PlayCore(TweenCore& c) {
    if (!Controllable(c, "Play") || !c.paused) return;
    // There is nothing left to play in the current direction, so the tween stays paused and onPlay
    // does not run. The next line does the same for the way back.
    if (c.completed && !c.backwards) return;
    if (c.backwards && c.rendered && c.pos <= 0) return;
    c.paused = false;
    Fire(c.onPlay);
}

void SetDirectionCore(TweenCore& c, bool backwards) {
    if (!Controllable(c, backwards ? "PlayBackwards" : "PlayForward")) return;
    bool was = IsPlayingCore(c);
    c.backwards = backwards;
    c.paused = false;
    // Turning round while already playing is no new start. A finished tween sent backwards does
    // begin to play, so it gets its onPlay.
    if (IsPlayingCore(c) && !was) {
        c.playPending = false;
        Fire(c.onPlay);
    }
}

bool IsPlayingCore(const TweenCore& c) {
    if (c.killed || c.paused) return false;
    // A step has no clock of its own, so beyond its own flags it plays whenever its sequence does.
    if (c.parent) return IsPlayingCore(*c.parent);
    if (c.completed && !c.backwards) return false;
    if (c.backwards && c.pos <= 0) return false;
    return true;
}

}  // namespace engine::detail
