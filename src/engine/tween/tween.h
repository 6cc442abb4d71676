// Tweens. (Being written: manager seam only.)
#pragma once

namespace engine {
class Application;
class TweenManager {
public:
    explicit TweenManager(Application& app) : app_(app) {}
    void Advance(float scaledDt, float unscaledDt) { (void)scaledDt; (void)unscaledDt; }

private:
    [[maybe_unused]] Application& app_;
};
}  // namespace engine
