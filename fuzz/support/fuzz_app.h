// What every fuzz program stands on: one headless engine for the process, with the shipped
// resources, the game's content and tables loaded and a data folder of its own, made on the first
// input. The readers under test then run as the game runs them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Application;
}

namespace bistro_fuzz {

// The process's engine (made on first use); its tables are loaded.
engine::Application& App();
// A folder of the fuzz program's own that outlives the inputs (the data folder's parent).
const std::string& WorkDir();

// An input split into a choice (its first byte) and the rest as text.
struct Input {
    uint8_t choice = 0;
    std::string text;
};
Input Split(const uint8_t* data, std::size_t size);

}  // namespace bistro_fuzz
