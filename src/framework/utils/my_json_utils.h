// The strict field readers of the configuration tables, the player data and the SDK's answers.
// A missing member raises JsonKeyNotFoundError, a null one JsonNullValueError, a value of the
// wrong form JsonParseError (all JsonFieldError); number readers parse the value's text form, so
// 5 and "5" read alike, and an empty number text reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/utils/json.h"

namespace bistro {

class MyJsonUtils {
public:
    // True when the object has the member, even a null one.
    static bool isContainsKey(const Json& obj, std::string_view key);
    // 0 to 255.
    static uint8_t readByte(const Json& obj, std::string_view key);
    // A signed 32-bit whole number; a fraction or a boolean is a parse failure.
    static int readInt(const Json& obj, std::string_view key);
    static float readFloat(const Json& obj, std::string_view key);
    // readInt: 0 false, 1 true; any other number is logged as an error and reads false.
    static bool readBool(const Json& obj, std::string_view key);
    // The text form; a number gives its decimal text.
    static std::string readString(const Json& obj, std::string_view key);
    // The member when it is an object; null for null or any other form.
    static const Json* readJsonObject(const Json& obj, std::string_view key);
    // The member when it is an array; null for null or any other form.
    static const Json* readJsonArray(const Json& obj, std::string_view key);
    // The whole numbers of a comma-separated text, empty parts skipped: "1,,2," gives 1, 2.
    static std::vector<int> readNumberList(const Json& obj, std::string_view key);

    // For fields that later save versions added: a missing member gives 0 or ""; a present one is
    // read strictly (null fails). T is int, float or std::string.
    template <class T>
    static T readData(const Json& obj, std::string_view key);
};

template <class T>
T MyJsonUtils::readData(const Json& obj, std::string_view key) {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                  "readData reads int, float or std::string fields");
    if (!isContainsKey(obj, key)) return T{};
    if constexpr (std::is_same_v<T, int>) return readInt(obj, key);
    else if constexpr (std::is_same_v<T, float>) return readFloat(obj, key);
    else return readString(obj, key);
}

}  // namespace bistro
