// A text id of the language table, to be passed to CommonUtils::GetStr; making one looks nothing up.
#pragma once

#include <string>
#include <utility>

namespace bistro {

struct LocalString {
    std::string key;

    static LocalString TryGet(std::string key) { return LocalString{std::move(key)}; }
};

}  // namespace bistro
