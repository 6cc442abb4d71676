// The preference store. (Being written: seam only.)
#pragma once

#include <string>

namespace engine {
class PrefStore {
public:
    explicit PrefStore(std::string path) : path_(std::move(path)) {}
    void Close() {}

private:
    std::string path_;
};
}  // namespace engine
