// One address per type: the key the engine's look-ups by type are kept under.
#pragma once

namespace engine::detail {

template <class T>
struct TypeKey {
    static inline const char key = 0;
};

}  // namespace engine::detail
