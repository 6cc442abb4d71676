/*
 * Passes encoding to the engine's mail helper and decodes here, four characters at a time, into up
 * to three bytes. An empty text decodes to an empty string, not to none.
 */
#include "shell/save/cloud/base64.h"

#include <cstdint>

#include "engine/net/mail.h"

namespace bistro {

namespace {

// The character's 6-bit value, or -1 for one outside the alphabet, "=" included.
int Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) { return engine::Mail::Base64(bytes); }

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        int pads = 0;
        uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = text[at + i];
            if (c == '=') {
                // Only the last one or two characters of the last group.
                if (!last || i < 2) return std::nullopt;
                ++pads;
                group <<= 6;
                continue;
            }
            // A digit after a "=" in the same group, as in "AB=C", is refused.
            if (pads > 0) return std::nullopt;
            const int d = Digit(c);
            if (d < 0) return std::nullopt;
            group = (group << 6) | static_cast<uint32_t>(d);
        }
        // The 24 bits hold three bytes, less one for each "=": "TWE=" makes 0x4D6100 with one pad,
        // so "Ma" comes out and the last byte is dropped.
        out += static_cast<char>((group >> 16) & 0xff);
        if (pads < 2) out += static_cast<char>((group >> 8) & 0xff);
        if (pads < 1) out += static_cast<char>(group & 0xff);
    }
    return out;
}

}  // namespace bistro
