// Resources by path. (Being written: seam only.)
#pragma once

namespace engine {
class Application;
class Resources {
public:
    explicit Resources(Application& app) : app_(app) {}

private:
    [[maybe_unused]] Application& app_;
};
}  // namespace engine
