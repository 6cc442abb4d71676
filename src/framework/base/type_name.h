// The simple name of a C++ type ("SubSpriteManager" for bistro::SubSpriteManager), used where the
// game names an object after a class.
#pragma once

#include <string>
#include <typeinfo>

namespace bistro {

// The demangled name without namespaces or template arguments.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& SimpleTypeName() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

}  // namespace bistro
