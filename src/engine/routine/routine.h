// Routines: C++20 coroutines owned by a component, resumed by the RoutineScheduler in frame
// step 5 (before the tweens) and, for EndOfFrame waits, at the end of step 6.
//
//   Routine Blink(SceneObject* lamp) {          // take arguments by value: the frame keeps them
//       co_await WaitSeconds(0.5f);
//       lamp->SetActive(false);
//   }
//   StartRoutine(this, Blink(lamp));
//
// Rules, exactly:
//  - StartRoutine runs the routine at once up to its first wait. The owner must be enabled and
//    on an active object; otherwise nothing runs and the handle is empty.
//  - A wait counts time from the frame after the one it began in. WaitSeconds(s) adds each
//    frame's scaled delta, WaitRealSeconds(s) the real delta, and resumes on the first frame
//    whose sum reaches s (within 1e-5 s per second waited, so twelve Tick(1/60) make 0.2 s).
//    A wait of 0 s or less, like NextFrame, resumes next frame. At time scale 0 scaled waits
//    stand still and real ones run.
//  - EndOfFrame resumes at the end of the current frame (after drawing), or of the next one when
//    awaited from an end-of-frame resume.
//  - WaitUntil / WaitWhile go on at once when the condition already holds, else test it once a
//    frame in step 5.
//  - co_await of another Routine runs it inside this one to its end; its errors reach here.
//  - A routine stops when its owner is disabled, deactivated, marked for destruction or
//    destroyed (Component::activationEpoch changed), or by StopRoutine / StopAllRoutines: it is
//    never resumed again and its frame is destroyed (after its current run, when it stops itself).
//  - An exception that leaves a routine is written to the error log with the owner's name and
//    stops that routine only.
//  - Do not write a routine as a capturing lambda: its captures die before it resumes.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routine/routine_scheduler.h"

namespace engine {

class Component;

// The return type of a routine; move-only. Pass it to StartRoutine or co_await it.
class Routine {
public:
    struct promise_type {
        detail::RoutineEntry* entry = nullptr;  // the started routine this frame runs under
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as part of the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().continuation = parent;
            child.promise().entry = parent.promise().entry;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const& noexcept { return {handle_}; }
    Awaiter operator co_await() const&& noexcept { return {handle_}; }

private:
    Handle handle_;
};

namespace detail {
// Registers the wait of the routine whose innermost frame is h.
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred = nullptr);
}  // namespace detail

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, detail::WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, detail::WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, detail::WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, detail::WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const { return !pred || pred(); }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, detail::WaitKind::Until, 0, pred); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const { return !pred || !pred(); }
    void await_suspend(Routine::Handle h) const {
        auto p = pred;
        detail::BeginWait(h, detail::WaitKind::Until, 0, [p] { return !p(); });
    }
    void await_resume() const noexcept {}
};

// Shorthands over the current application's scheduler.
RoutineHandle StartRoutine(Component* owner, Routine routine);
bool StopRoutine(RoutineHandle handle);
int StopAllRoutines(Component* owner);
bool IsRunning(RoutineHandle handle);
// Calls fn after seconds of scaled (or, with unscaled, real) time, as a routine of owner: it is
// dropped when the owner stops, and StopRoutine cancels it.
RoutineHandle DelayedCall(Component* owner, float seconds, std::function<void()> fn, bool unscaled = false);

}  // namespace engine
