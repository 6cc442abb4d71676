#include "framework/utils/my_json_utils.h"

#include "engine/core/log.h"
#include "framework/utils/my_string_utils.h"
#include "framework/utils/number_text.h"

namespace bistro {

namespace {

// The member's text form; missing and null members fail.
std::string StrictText(const Json& obj, std::string_view key) { return JsonText::Form(JsonText::At(obj, key), key); }

bool IsBlank(std::string_view text) { return NumberText::TrimAscii(text).empty(); }

}  // namespace

bool MyJsonUtils::isContainsKey(const Json& obj, std::string_view key) { return JsonText::Find(obj, key) != nullptr; }

uint8_t MyJsonUtils::readByte(const Json& obj, std::string_view key) {
    std::string text = StrictText(obj, key);
    if (IsBlank(text)) return 0;
    auto v = NumberText::ParseByte(text);
    if (!v) JsonText::ThrowParse(key, text, "a whole number from 0 to 255");
    return *v;
}

int MyJsonUtils::readInt(const Json& obj, std::string_view key) {
    std::string text = StrictText(obj, key);
    if (IsBlank(text)) return 0;
    auto v = NumberText::ParseInt32(text);
    if (!v) JsonText::ThrowParse(key, text, "a 32-bit whole number");
    return *v;
}

float MyJsonUtils::readFloat(const Json& obj, std::string_view key) {
    std::string text = StrictText(obj, key);
    if (IsBlank(text)) return 0;
    auto v = NumberText::ParseFloat(text);
    if (!v) JsonText::ThrowParse(key, text, "a number");
    return *v;
}

bool MyJsonUtils::readBool(const Json& obj, std::string_view key) {
    int v = readInt(obj, key);
    if (v == 0) return false;
    if (v == 1) return true;
    engine::Log::Error("bool型数值错误，错误的 值 = {}", v);
    return false;
}

std::string MyJsonUtils::readString(const Json& obj, std::string_view key) { return StrictText(obj, key); }

const Json* MyJsonUtils::readJsonObject(const Json& obj, std::string_view key) {
    const Json& v = JsonText::At(obj, key);
    return v.is_object() ? &v : nullptr;
}

const Json* MyJsonUtils::readJsonArray(const Json& obj, std::string_view key) {
    const Json& v = JsonText::At(obj, key);
    return v.is_array() ? &v : nullptr;
}

std::vector<int> MyJsonUtils::readNumberList(const Json& obj, std::string_view key) {
    std::string text = readString(obj, key);
    try {
        return MyStringUtils::SplitString(text, ',');
    } catch (const std::invalid_argument&) {
        JsonText::ThrowParse(key, text, "a list of whole numbers");
    }
}

}  // namespace bistro
