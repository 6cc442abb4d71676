// Locale-independent reading and writing of number texts, with the rules the game's tables and
// saves need: surrounding white space and a leading sign are allowed, anything else is not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bistro {

struct NumberText {
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    // 0 to 255 only.
    static std::optional<uint8_t> ParseByte(std::string_view text);
    // Decimal point and exponent allowed; infinities and NaN are refused.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    // Shortest text that reads back to the same value: 6, 1.5, 0.1, 1e+20.
    static std::string Format(double value);
    static std::string Format(float value);

    static std::string_view TrimAscii(std::string_view text);
};

}  // namespace bistro
