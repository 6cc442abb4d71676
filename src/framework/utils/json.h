// The JSON value of the game's tables, saves and messages (members keep the order of the text, so
// records are read and written in the order they stand), its text form, and the errors the strict
// readers raise so that a loader can name the file and the field.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bistro {

using Json = nlohmann::ordered_json;

// A field could not be read; field() names it. Loaders catch this and add the file's name.
class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string field, const std::string& message)
        : std::runtime_error(message), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

// The object has no member of that name.
class JsonKeyNotFoundError : public JsonFieldError {
public:
    using JsonFieldError::JsonFieldError;
};

// The member holds null where a value was needed.
class JsonNullValueError : public JsonFieldError {
public:
    using JsonFieldError::JsonFieldError;
};

// The member's value is not of the form asked for (a word where a number was needed...).
class JsonParseError : public JsonFieldError {
public:
    using JsonFieldError::JsonFieldError;
};

struct JsonText {
    // A text is itself, a number its shortest decimal text (6, 1.5), a boolean "True" or "False",
    // an object or array its compact JSON; null has no text form and raises JsonNullValueError.
    static std::string Form(const Json& value, std::string_view field);

    // The value's text form as a number: int, int64_t, uint8_t (0 to 255) or float. An empty text
    // reads 0; null raises JsonNullValueError, anything else that is no such number JsonParseError.
    template <class T>
    static T Number(const Json& value, std::string_view field);

    // The member, or null when obj is not an object or has no such member.
    static const Json* Find(const Json& obj, std::string_view key);
    // The member; JsonKeyNotFoundError ("key 'x' not found") when it is missing.
    static const Json& At(const Json& obj, std::string_view key);

    [[noreturn]] static void ThrowMissing(std::string_view key);
    [[noreturn]] static void ThrowNamedMissing(std::string_view key);
    [[noreturn]] static void ThrowNull(std::string_view key);
    [[noreturn]] static void ThrowParse(std::string_view key, const std::string& text, const char* wanted);
};

}  // namespace bistro
