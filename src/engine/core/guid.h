// Random identifiers: 36-character lower-case text (8-4-4-4-12 hex digits, version 4).
#pragma once

#include <string>

namespace engine {
std::string NewGuid();
}
