/*
 * Starts coroutines for components and resumes them when their waits are over. Start gives each
 * one an entry that takes over the root frame and runs it to its first wait; the awaiters then
 * record in that entry, through BeginWait, what to wait for. ResumeFrame and ResumeEndOfFrame go
 * through the entries and call Resume on those that are ready. Ending a routine only marks its
 * entry dead, and Sweep destroys the frame later, because the routine may be the one now running.
 */
#include "engine/routine/routine.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {
using detail::RoutineEntry;
using detail::WaitKind;

namespace {
// Waits compare sums of float frame times with the asked length; this much per second waited
// absorbs their rounding (twelve float 1/60 steps must make 0.2 s) and is far below a frame.
double Tolerance(double seconds) { return 1e-5 * std::max(1.0, seconds); }

// Looser than OwnerRunning: it does not ask for isActiveAndEnabled, so an owner still inside its
// Awake may start routines.
bool OwnerCanStart(const Component* c) {
    return c && c->enabled() && !c->destroying() && c->sceneObject() && c->sceneObject()->activeInHierarchy() &&
           !c->sceneObject()->destroying();
}

Routine DelayedRoutine(float seconds, bool unscaled, std::function<void()> fn) {
    if (unscaled) co_await WaitRealSeconds(seconds);
    else co_await WaitSeconds(seconds);
    if (fn) fn();
}
}  // namespace

namespace detail {
// A nested routine shares its parent's entry, so h may be a child's frame. The scheduler needs
// that innermost handle to go on at the right place.
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
    RoutineEntry* e = h.promise().entry;
    if (!e || !e->scheduler) {
        // Only a routine that was never started can get here; it will simply never go on.
        Log::Error("a routine waits without having been started");
        return;
    }
    e->scheduler->BeginWait(*e, h, kind, seconds, std::move(pred));
}
}  // namespace detail

RoutineScheduler::RoutineScheduler(Application& app) : app_(app) {}

RoutineScheduler::~RoutineScheduler() {
    // Frames go without being resumed; their locals are destroyed here.
    for (auto& e : entries_)
        if (e->root) e->root.destroy();
}

// The epoch ties a routine to one activation of its owner: one started at epoch 3 does not revive
// when the owner is enabled again at epoch 4.
bool RoutineScheduler::OwnerRunning(const RoutineEntry& e) const {
    const Component* c = e.owner.get();
    return c && c->activationEpoch() == e.epoch && c->isActiveAndEnabled() && !c->destroying() &&
           c->sceneObject() && !c->sceneObject()->destroying();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine) return {};
    if (!OwnerCanStart(owner)) {
        Log::Debug("routine not started: its owner {} is not enabled on an active object",
                   owner && owner->sceneObject() ? owner->sceneObject()->name() : "(none)");
        return {};  // the routine's frame goes with `routine`
    }
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry& e = *entry;
    e.scheduler = this;
    e.id = nextId_++;
    e.owner = owner;
    // Started inside Awake the owner is not yet live but will be with this same epoch.
    e.epoch = owner->activationEpoch();
    e.ownerName = owner->sceneObject()->name();
    // Ownership of the frame passes from the Routine to the entry. The promise must know its entry
    // before the first Resume, because BeginWait finds the scheduler through it.
    Routine::Handle h = routine.Release();
    h.promise().entry = &e;
    e.root = h;
    e.current = h;
    e.waitFrame = app_.clock().frameCount;
    entries_.push_back(std::move(entry));
    byId_[e.id] = &e;
    // Made before Resume and Sweep, since a routine that ends without waiting can have its entry
    // destroyed by that Sweep. Its handle then simply matches nothing.
    RoutineHandle handle{e.id};
    Resume(e);
    if (CanSweep()) Sweep();
    return handle;
}

void RoutineScheduler::BeginWait(RoutineEntry& e, std::coroutine_handle<> h, WaitKind kind, double seconds,
                                 std::function<bool()> pred) {
    e.current = h;
    e.wait = kind;
    e.elapsed = 0;
    // A negative length becomes 0, so WaitSeconds(-2) is over on the next frame.
    e.seconds = std::max(0.0, seconds);
    e.pred = std::move(pred);
    e.waitFrame = app_.clock().frameCount;
    e.waitPass = passSerial_;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    if (e.dead || e.running) return;
    // Cleared before the run so that the wait left afterwards tells what happened: still None on
    // an unfinished root means that no awaiter of ours registered.
    e.wait = WaitKind::None;
    e.pred = nullptr;
    e.running = true;
    ++runningDepth_;
    e.current.resume();
    --runningDepth_;
    e.running = false;
    // The root is asked, not current: a nested routine that ends hands control to its parent
    // within the same resume call, so current may name a finished frame.
    auto root = Routine::Handle::from_address(e.root.address());
    if (root.done()) {
        if (root.promise().error) {
            std::string what = "unknown error";
            try {
                // Rethrowing is how the text is got out of an exception_ptr; anything not derived
                // from std::exception keeps "unknown error".
                std::rethrow_exception(root.promise().error);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            Finish(e, true, what);
        } else {
            Finish(e, false, {});
        }
    } else if (e.wait == WaitKind::None && !e.dead) {
        // Suspended on something that is not one of ours; it could never go on.
        Log::Error("routine of {} waits on something the scheduler does not know; stopped", e.ownerName);
        MarkDead(e);
    }
}

void RoutineScheduler::Finish(RoutineEntry& e, bool failed, const std::string& what) {
    if (failed) Log::Error("routine of {} stopped by an error: {}", e.ownerName, what);
    MarkDead(e);
}

// Only sets flags, as callers up the stack may still use the entry or be running its frame. A
// routine that stops itself and then waits again stays dead, since Waiting tests dead first.
void RoutineScheduler::MarkDead(RoutineEntry& e) {
    if (e.dead) return;
    e.dead = true;
    e.wait = WaitKind::None;
    dirty_ = true;
}

void RoutineScheduler::Sweep() {
    if (!dirty_ || !CanSweep()) return;
    // Reset before any frame is destroyed, so that a destructor that stops another routine can set
    // it again for the last line's extra round.
    dirty_ = false;
    std::vector<std::unique_ptr<RoutineEntry>> gone;
    // Entries leave entries_ and byId_ before their frames are destroyed, so destructors that call
    // back into the scheduler find neither list half changed.
    for (auto& e : entries_)
        if (e->dead && !e->running) gone.push_back(std::move(e));
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return !e; });
    for (auto& e : gone) byId_.erase(e->id);
    // Destroying frames runs their locals' destructors, which may start or stop routines.
    ++passDepth_;
    for (auto& e : gone)
        if (e->root) {
            auto root = e->root;
            e->root = {};
            root.destroy();
        }
    --passDepth_;
    if (dirty_) Sweep();
}

// More than a test: this is where a routine whose owner has stopped gets marked dead, so that
// happens at the next pass and not at the moment the owner stops.
bool RoutineScheduler::Waiting(RoutineEntry& e) {
    if (e.dead || e.running || e.wait == WaitKind::None) return false;
    if (!OwnerRunning(e)) {
        MarkDead(e);
        return false;
    }
    return true;
}

void RoutineScheduler::ResumeFrame() {
    ++passSerial_;
    const int32_t frame = app_.clock().frameCount;
    const double scaled = app_.clock().deltaTime;
    const double real = app_.clock().unscaledDeltaTime;
    ++passDepth_;
    const std::size_t n = entries_.size();  // routines started during the pass wait for the next
    // Goes by index because a resumed routine may start others and make entries_ grow, which would
    // break iterators. The reference e stays good, as the entries live on the heap.
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        // The frame a wait began in is not counted. With 0.02 s frames, a 0.05 s wait begun in
        // frame 10 sums 0.02, 0.04 and 0.06 and resumes in frame 13.
        if (!Waiting(e) || e.wait == WaitKind::EndOfFrame || e.waitFrame >= frame) continue;
        bool ready = false;
        switch (e.wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Seconds:
                e.elapsed += scaled;
                ready = e.elapsed + Tolerance(e.seconds) >= e.seconds;
                break;
            case WaitKind::RealSeconds:
                e.elapsed += real;
                ready = e.elapsed + Tolerance(e.seconds) >= e.seconds;
                break;
            case WaitKind::Until:
                // The condition runs outside the coroutine, so what it throws never reaches the
                // promise and has to be caught here to stop this routine alone.
                try {
                    ready = !e.pred || e.pred();
                } catch (const std::exception& ex) {
                    Finish(e, true, ex.what());
                } catch (...) {
                    Finish(e, true, "unknown error");
                }
                break;
            case WaitKind::None:
            case WaitKind::EndOfFrame: break;
        }
        // The condition may have failed or stopped its own routine, hence the second look at dead.
        if (ready && !e.dead) Resume(e);
    }
    --passDepth_;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const uint64_t serial = ++passSerial_;
    ++passDepth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (!Waiting(e)) continue;
        // A wait begun during this very pass is for the next frame's end.
        if (e.wait == WaitKind::EndOfFrame && e.waitPass < serial) Resume(e);
    }
    --passDepth_;
    Sweep();
}

bool RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end() || it->second->dead) return false;
    MarkDead(*it->second);
    Sweep();
    return true;
}

int RoutineScheduler::StopAll(Component* owner) {
    if (!owner) return 0;
    int n = 0;
    for (auto& e : entries_)
        if (!e->dead && e->owner.get() == owner) {
            MarkDead(*e);
            ++n;
        }
    // Sweeps only after the loop, since it removes elements from the list being walked.
    Sweep();
    return n;
}

// Asks for the owner's state itself, so it answers false as soon as the owner stops, even before a
// pass has marked the entry dead.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->dead && OwnerRunning(*it->second);
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (!e->dead && OwnerRunning(*e)) ++n;
    return n;
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
    return Application::Current().routines().Start(owner, std::move(routine));
}
bool StopRoutine(RoutineHandle handle) { return Application::Current().routines().Stop(handle); }
int StopAllRoutines(Component* owner) { return Application::Current().routines().StopAll(owner); }
bool IsRunning(RoutineHandle handle) { return Application::Current().routines().IsRunning(handle); }
// The coroutine's frame keeps fn, so when the owner cannot start routines the frame is destroyed,
// fn goes uncalled and the handle is empty. A delay of 0 still waits for the next frame.
RoutineHandle DelayedCall(Component* owner, float seconds, std::function<void()> fn, bool unscaled) {
    return StartRoutine(owner, DelayedRoutine(seconds, unscaled, std::move(fn)));
}

}  // namespace engine
