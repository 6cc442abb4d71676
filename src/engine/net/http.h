// HTTP form posts. (Being written: seam only.)
#pragma once

namespace engine {
class Application;
class Http {
public:
    explicit Http(Application& app) : app_(app) {}

private:
    [[maybe_unused]] Application& app_;
};
}  // namespace engine
