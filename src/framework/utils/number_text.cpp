/*
 * Parses number texts with std::from_chars, which ignores the locale, after removing what that
 * function refuses: outer white space and a leading plus. A result counts only if the whole
 * remaining text was used and the value fits; otherwise the caller gets an empty optional, not an
 * exception.
 */
#include "framework/utils/number_text.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

namespace bistro {

namespace {

// A fixed set, since std::isspace follows the C locale and is undefined for negative char values,
// which UTF-8 bytes can be.
bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The text without surrounding white space and without a leading "+"; nothing when empty.
std::optional<std::string_view> NumberBody(std::string_view text) {
    text = NumberText::TrimAscii(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-5" is not a number.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    return text;
}

template <class T, class... Format>
std::optional<T> Parse(std::string_view text, Format... format) {
    auto body = NumberBody(text);
    if (!body) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(body->data(), body->data() + body->size(), value, format...);
    // from_chars stops at the first character it can't use, so "12a" yields 12 with end at the
    // "a"; comparing end refuses it. A value too large for T sets ec.
    if (ec != std::errc() || end != body->data() + body->size()) return std::nullopt;
    // from_chars accepts "inf" and "nan" as floating-point texts.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view NumberText::TrimAscii(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int32_t> NumberText::ParseInt32(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> NumberText::ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

// Parsed wide and checked before narrowing, so 300 is refused instead of wrapping to 44.
std::optional<uint8_t> NumberText::ParseByte(std::string_view text) {
    auto v = Parse<int32_t>(text);
    if (!v || *v < 0 || *v > 255) return std::nullopt;
    return static_cast<uint8_t>(*v);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) { return Parse<float>(text, std::chars_format::general); }
std::optional<double> NumberText::ParseDouble(std::string_view text) { return Parse<double>(text, std::chars_format::general); }

std::string NumberText::Format(double value) { return fmt::format("{}", value); }
std::string NumberText::Format(float value) { return fmt::format("{}", value); }

}  // namespace bistro
