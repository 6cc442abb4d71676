// Base64 (RFC 4648, standard alphabet, "=" padding) for the encrypted save file's text form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bistro {

struct Base64 {
    static std::string Encode(std::string_view bytes);
    // Strict: whole groups of four, only the alphabet, "=" only as the last one or two characters.
    // None for anything else.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace bistro
