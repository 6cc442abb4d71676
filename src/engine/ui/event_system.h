// Pointer input to UI elements and colliders. (Being written: input seam only.)
#pragma once

#include <vector>

#include "engine/core/input.h"

namespace engine {
class Application;
class EventSystem {
public:
    explicit EventSystem(Application& app) : app_(app) {}
    void Process(const std::vector<InputEvent>& events) { (void)events; }

private:
    [[maybe_unused]] Application& app_;
};
}  // namespace engine
