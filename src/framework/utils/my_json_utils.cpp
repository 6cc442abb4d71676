/*
 * Reads named members strictly: each reader fetches the member through JsonText::At, which throws
 * when it is missing, and then converts it or checks its kind. Errors from the conversion carry
 * the key, so callers need not add it.
 */
#include "framework/utils/my_json_utils.h"

#include "engine/core/log.h"
#include "framework/utils/my_string_utils.h"

namespace bistro {

namespace {

// The member's text form; missing and null members fail.
std::string StrictText(const Json& obj, std::string_view key) { return JsonText::Form(JsonText::At(obj, key), key); }

}  // namespace

bool MyJsonUtils::isContainsKey(const Json& obj, std::string_view key) { return JsonText::Find(obj, key) != nullptr; }

uint8_t MyJsonUtils::readByte(const Json& obj, std::string_view key) {
    return JsonText::Number<uint8_t>(JsonText::At(obj, key), key);
}

int MyJsonUtils::readInt(const Json& obj, std::string_view key) {
    return JsonText::Number<int>(JsonText::At(obj, key), key);
}

float MyJsonUtils::readFloat(const Json& obj, std::string_view key) {
    return JsonText::Number<float>(JsonText::At(obj, key), key);
}

// A JSON true has the text form "True", so it raises JsonParseError in readInt and doesn't reach
// these tests; 1 and "1" both read true.
bool MyJsonUtils::readBool(const Json& obj, std::string_view key) {
    int v = readInt(obj, key);
    if (v == 0) return false;
    if (v == 1) return true;
    engine::Log::Error("bool型数值错误，错误的 值 = {}", v);
    return false;
}

std::string MyJsonUtils::readString(const Json& obj, std::string_view key) { return StrictText(obj, key); }

// Null here means the member is present but of another kind, as a missing one has already thrown.
// The pointer refers into obj.
const Json* MyJsonUtils::readJsonObject(const Json& obj, std::string_view key) {
    const Json& v = JsonText::At(obj, key);
    return v.is_object() ? &v : nullptr;
}

const Json* MyJsonUtils::readJsonArray(const Json& obj, std::string_view key) {
    const Json& v = JsonText::At(obj, key);
    return v.is_array() ? &v : nullptr;
}

// The list is a text such as "3,4"; a bare number 5 gives one element, and an empty text gives an
// empty list. A JSON array fails, because its text "[3,4]" has the part "[3".
std::vector<int> MyJsonUtils::readNumberList(const Json& obj, std::string_view key) {
    std::string text = readString(obj, key);
    try {
        return MyStringUtils::SplitString(text, ',');
    } catch (const std::invalid_argument&) {
        // Turns the splitter's exception into a JsonFieldError, so loaders that catch that type
        // also learn which field held the bad list.
        JsonText::ThrowParse(key, text, "a list of whole numbers");
    }
}

}  // namespace bistro
