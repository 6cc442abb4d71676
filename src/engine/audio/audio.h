// Sound playback. (Being written: system seam only.)
#pragma once

namespace engine {
class Application;
class AudioSystem {
public:
    explicit AudioSystem(Application& app) : app_(app) {}
    void Update() {}

private:
    [[maybe_unused]] Application& app_;
};
}  // namespace engine
