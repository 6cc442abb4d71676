/*
 * Splits texts into views at a separator and parses the parts as whole numbers, counts and
 * extracts decimal digits, and shuffles index lists. Number readers share one parsing step that
 * throws std::invalid_argument, so a bad part is never silently read as 0.
 */
#include "framework/utils/my_string_utils.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/text/utf8.h"
#include "framework/utils/number_text.h"

namespace bistro {

namespace {

// Takes the whole text besides the part, so the message shows where the bad part came from.
int ParsePart(std::string_view part, std::string_view text) {
    auto v = NumberText::ParseInt32(part);
    if (!v) throw std::invalid_argument(fmt::format("\"{}\" in \"{}\" is not a 32-bit whole number", part, text));
    return *v;
}

}  // namespace

// The views point into the caller's characters, which must outlive them. An empty text gives one
// empty part, so the result is never empty.
std::vector<std::string_view> MyStringUtils::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

int MyStringUtils::GetLastNumber(std::string_view text, char separator) {
    std::size_t at = text.rfind(separator);
    return ParsePart(at == std::string_view::npos ? text : text.substr(at + 1), text);
}

int MyStringUtils::GetNumber(std::string_view text, int index) {
    auto parts = Split(text, '_');
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size())
        throw std::invalid_argument(fmt::format("\"{}\" has no part {}", text, index));
    return ParsePart(parts[static_cast<std::size_t>(index)], text);
}

std::vector<int> MyStringUtils::SplitString(std::string_view text, char separator) {
    std::vector<int> out;
    for (std::string_view part : Split(text, separator))
        if (!part.empty()) out.push_back(ParsePart(part, text));
    return out;
}

std::vector<int> MyStringUtils::SplitStringToArrray(std::string_view text, char separator) {
    std::vector<int> out;
    for (std::string_view part : Split(text, separator)) out.push_back(ParsePart(part, text));
    return out;
}

int MyStringUtils::GetLength(std::string_view text) { return static_cast<int>(engine::Utf16Length(text)); }

int MyStringUtils::GetLength(int number) { return static_cast<int>(fmt::format("{}", number).size()); }

// FindNum(4075, 2) has p = 100: 4075 % 100 is 75, and 75 * 10 / 100 is 7.
int MyStringUtils::FindNum(int number, int n) {
    // 10^n in 64 bits, so positions past the tenth digit read 0 instead of overflowing.
    int64_t p = 1;
    // p stops growing at 10^12, where any int times 10 divides to 0.
    for (int i = 0; i < n && p <= 100'000'000'000LL; ++i) p *= 10;
    return static_cast<int>((static_cast<int64_t>(number) % p) * 10 / p);
}

std::vector<int> MyStringUtils::GetRandArrayByMaxIndex(int n) {
    std::vector<int> a;
    for (int i = 0; i < n; ++i) a.push_back(i);
    GetRandArray(a);
    return a;
}

// Each step swaps the last open place with a strictly earlier one, which links all elements into a
// single cycle. Letting j equal i would allow an element to stay put. An array of one element has
// nothing to swap with and stays as it is.
std::vector<int>& MyStringUtils::GetRandArray(std::vector<int>& array) {
    for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) {
        int j = engine::Random::Range(0, i);  // never i itself
        std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
    }
    return array;
}

}  // namespace bistro
