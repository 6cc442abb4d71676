// Keeps the started routines, resumes them when their waits are over and drops them when their
// owner stops. Routines started during a pass wait for the next one.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Application;
class Component;
class Routine;
class RoutineScheduler;

// Names a started routine; empty (0) when nothing was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    Ref<Component> owner;
    uint32_t epoch = 0;
    std::string ownerName;                // for the error log, even when the owner is gone
    std::coroutine_handle<> root;         // the started routine's frame (owns nested ones)
    std::coroutine_handle<> current;      // innermost frame, the one to resume
    WaitKind wait = WaitKind::None;
    double elapsed = 0;
    double seconds = 0;
    std::function<bool()> pred;
    int32_t waitFrame = 0;                // frame the wait began in
    uint64_t waitPass = 0;                // pass serial when the wait began
    bool running = false;
    bool dead = false;
};

}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(Application& app);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Frame step 5: resumes routines whose frame, time or condition waits are over.
    void ResumeFrame();
    // Frame step 6, after drawing: resumes EndOfFrame waits.
    void ResumeEndOfFrame();

    RoutineHandle Start(Component* owner, Routine routine);
    // Answers whether a running routine was stopped.
    bool Stop(RoutineHandle handle);
    int StopAll(Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Routines alive now (started, not finished, owner still running).
    std::size_t Count() const;

    // For the awaitables.
    void BeginWait(detail::RoutineEntry& e, std::coroutine_handle<> h, detail::WaitKind kind, double seconds,
                   std::function<bool()> pred);

private:
    bool OwnerRunning(const detail::RoutineEntry& e) const;
    // Suspended on a wait and its owner still running; drops it when the owner stopped.
    bool Waiting(detail::RoutineEntry& e);
    void Resume(detail::RoutineEntry& e);
    void Finish(detail::RoutineEntry& e, bool failed, const std::string& what);
    void MarkDead(detail::RoutineEntry& e);
    void Sweep();
    bool CanSweep() const { return passDepth_ == 0 && runningDepth_ == 0; }

    Application& app_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;  // start order
    std::unordered_map<uint64_t, detail::RoutineEntry*> byId_;
    uint64_t nextId_ = 1;
    uint64_t passSerial_ = 0;
    int passDepth_ = 0;
    int runningDepth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
