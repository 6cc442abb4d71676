// Routines: C++20 coroutines owned by a component. (Being written: scheduler seam only.)
#pragma once

namespace engine {
class Application;
class RoutineScheduler {
public:
    explicit RoutineScheduler(Application& app) : app_(app) {}
    void ResumeFrame() {}
    void ResumeEndOfFrame() {}

private:
    [[maybe_unused]] Application& app_;
};
}  // namespace engine
