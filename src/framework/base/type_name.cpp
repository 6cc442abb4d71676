/*
 * Demangles the type's run-time name, then scans it once, dropping namespaces and template
 * arguments.
 */
#include "framework/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace bistro {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it is released by std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : type.name();

    // Keep the last name at template depth 0: "a::b::Foo<c::Bar>" gives "Foo".
    std::string name;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0) {
            // For "a::Foo<b::Bar>" the first "::" discards "a"; the second is at depth 1 and is
            // skipped.
            if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
                name.clear();
                ++i;
            } else {
                name += c;
            }
        }
    }
    return name;
}

}  // namespace bistro
