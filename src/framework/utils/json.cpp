/*
 * Reads JSON values by way of text: a value is first reduced to its text form, and number reads
 * then parse that text, so quoted and bare numbers take one path. Look-ups hand out pointers or
 * references into the caller's object instead of copies. Failures end in the throwing functions,
 * which attach the member's name to the exception.
 */
#include "framework/utils/json.h"

#include <cstdint>
#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "framework/utils/number_text.h"

namespace bistro {

std::string JsonText::Form(const Json& value, std::string_view field) {
    switch (value.type()) {
        case Json::value_t::string: return value.get_ref<const std::string&>();
        case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case Json::value_t::number_integer: return fmt::format("{}", value.get<int64_t>());
        // Kept apart from the signed case so that values above the int64_t range keep their
        // digits.
        case Json::value_t::number_unsigned: return fmt::format("{}", value.get<uint64_t>());
        case Json::value_t::number_float: return NumberText::Format(value.get<double>());
        // ThrowNull does not return, so null never falls through to dump(), which would give the
        // text "null".
        case Json::value_t::null: ThrowNull(field);
        default: return value.dump();
    }
}

// A JSON float passes through its shortest text as well: 5.0 becomes "5" and reads as an int,
// while 1.5 leaves v empty for int and raises JsonParseError.
template <class T>
T JsonText::Number(const Json& value, std::string_view field) {
    // An empty text is no number: the field fails like any other text that is not one.
    std::string text = Form(value, field);
    std::optional<T> v;
    const char* wanted = "a number";
    if constexpr (std::is_same_v<T, int>) {
        v = NumberText::ParseInt32(text);
        wanted = "a 32-bit whole number";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        v = NumberText::ParseInt64(text);
        wanted = "a 64-bit whole number";
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        v = NumberText::ParseByte(text);
        wanted = "a whole number from 0 to 255";
    } else {
        static_assert(std::is_same_v<T, float>, "JsonText::Number reads int, int64_t, uint8_t or float");
        v = NumberText::ParseFloat(text);
    }
    if (!v) ThrowParse(field, text, wanted);
    return *v;
}

// The template's body stands in this source file, so a type used elsewhere needs its instantiation
// here; a new type also needs a branch above.
template int JsonText::Number<int>(const Json&, std::string_view);
template int64_t JsonText::Number<int64_t>(const Json&, std::string_view);
template uint8_t JsonText::Number<uint8_t>(const Json&, std::string_view);
template float JsonText::Number<float>(const Json&, std::string_view);

// The pointer refers into obj. Adding or erasing members of an ordered_json can move its elements,
// so don't keep the pointer across such a change.
const Json* JsonText::Find(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

const Json& JsonText::At(const Json& obj, std::string_view key) {
    const Json* v = Find(obj, key);
    if (!v) ThrowMissing(key);
    return *v;
}

void JsonText::ThrowMissing(std::string_view key) {
    throw JsonKeyNotFoundError(std::string(key), fmt::format("key '{}' not found", key));
}

void JsonText::ThrowNamedMissing(std::string_view key) {
    throw JsonKeyNotFoundError(std::string(key), fmt::format("{} not found in dataJsonObject", key));
}

void JsonText::ThrowNull(std::string_view key) {
    throw JsonNullValueError(std::string(key), fmt::format("'{}' is null", key));
}

void JsonText::ThrowParse(std::string_view key, const std::string& text, const char* wanted) {
    throw JsonParseError(std::string(key), fmt::format("'{}': \"{}\" is not {}", key, text, wanted));
}

}  // namespace bistro
