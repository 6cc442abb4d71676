// The name of the sorting layer a renderer draws on. It reads and compares as the text it holds;
// it also keeps the layer's index the renderer found for it, so that sorting a frame compares no
// names (the index is found again when the name or the renderer's layers change).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class SortingLayerName {
public:
    SortingLayerName(std::string name = "Default") : name_(std::move(name)) {}
    SortingLayerName(const char* name) : name_(name) {}
    SortingLayerName(const SortingLayerName&) = default;
    SortingLayerName& operator=(const SortingLayerName&) = default;
    SortingLayerName& operator=(std::string name) {
        name_ = std::move(name);
        layersAt_ = 0;
        return *this;
    }
    SortingLayerName& operator=(const char* name) { return *this = std::string(name); }

    operator const std::string&() const { return name_; }
    const std::string& str() const { return name_; }

    friend bool operator==(const SortingLayerName& a, std::string_view b) { return a.name_ == b; }
    friend std::ostream& operator<<(std::ostream& os, const SortingLayerName& n) { return os << n.name_; }

private:
    friend class Renderer;
    std::string name_;
    mutable int index_ = 0;
    mutable uint64_t layersAt_ = 0;  // the renderer's layers the index was found in; 0: none
};

}  // namespace engine
