// The Java bridge stand-in. (Being written: seam only.)
#pragma once

namespace engine {
class Application;
class JavaBridge {
public:
    explicit JavaBridge(Application& app) : app_(app) {}
    void DeliverDue() {}

private:
    [[maybe_unused]] Application& app_;
};
}  // namespace engine
