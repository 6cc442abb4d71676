// 2D colliders, bodies and queries. (Being written: step seam only.)
#pragma once

namespace engine {
class Application;
class Physics2D {
public:
    explicit Physics2D(Application& app) : app_(app) {}
    void Step(float dt) { (void)dt; }

private:
    [[maybe_unused]] Application& app_;
};
}  // namespace engine
