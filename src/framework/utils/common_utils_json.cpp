/*
 * Reads typed values out of JSON by key, with a different tolerance per reader. The int and long
 * readers turn a missing, null or unparsable member into 0, while the string, array and list
 * readers go through NamedAt and fail with the key's name. Values are turned to text or numbers by
 * JsonText, which also receives the key so that a failure can name it.
 */
#include <cctype>

#include "framework/utils/common_utils.h"
#include "framework/utils/number_text.h"

namespace bistro {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The member for the text and array readers: missing or null is the named failure.
const Json& NamedAt(const Json& obj, std::string_view key) {
    const Json* v = JsonText::Find(obj, key);
    if (!v || v->is_null()) JsonText::ThrowNamedMissing(key);
    return *v;
}

}  // namespace

int CommonUtils::readInt(const Json& obj, std::string_view key) {
    const Json* v = JsonText::Find(obj, key);
    if (!v || v->is_null()) return 0;
    // Text that does not parse as a 32-bit integer gives 0 too, so a caller cannot tell it from a
    // real 0.
    return NumberText::ParseInt32(JsonText::Form(*v, key)).value_or(0);
}

int64_t CommonUtils::readLong(const Json& obj, std::string_view key) {
    const Json* v = JsonText::Find(obj, key);
    if (!v || v->is_null()) return 0;
    return NumberText::ParseInt64(JsonText::Form(*v, key)).value_or(0);
}

float CommonUtils::readFloat(const Json& obj, std::string_view key) {
    const Json& v = JsonText::At(obj, key);
    if (v.is_null()) return 0;
    return JsonText::Number<float>(v, key);
}

bool CommonUtils::readBool(const Json& obj, std::string_view key) {
    const Json& v = JsonText::At(obj, key);
    if (v.is_null()) return false;
    std::string text = JsonText::Form(v, key);
    // This view points into the local text, which must outlive it; the failure below reports the
    // untrimmed text.
    std::string_view t = NumberText::TrimAscii(text);
    if (EqualsIgnoreCase(t, "true")) return true;
    if (EqualsIgnoreCase(t, "false")) return false;
    JsonText::ThrowParse(key, text, "true or false");
}

std::string CommonUtils::readString(const Json& obj, std::string_view key) {
    return JsonText::Form(NamedAt(obj, key), key);
}

std::string CommonUtils::tryReadStringOrEmpty(const Json& obj, std::string_view key) {
    const Json* v = JsonText::Find(obj, key);
    if (!v || v->is_null()) return "";
    return JsonText::Form(*v, key);
}

const Json* CommonUtils::readJson(const Json& obj, std::string_view key) {
    const Json& v = JsonText::At(obj, key);
    return v.is_object() ? &v : nullptr;
}

// The result is a pointer, not a copy, and the caller does not own it. A member of another type
// gives null, whereas a missing or null one fails.
const Json* CommonUtils::readJsonArray(const Json& obj, std::string_view key) {
    const Json& v = NamedAt(obj, key);
    return v.is_array() ? &v : nullptr;
}

std::vector<int> CommonUtils::readIntList(const Json& obj, std::string_view key) {
    const Json& v = NamedAt(obj, key);
    std::vector<int> out;
    if (!v.is_array()) return out;
    out.reserve(v.size());
    for (const Json& e : v) out.push_back(JsonText::Number<int>(e, key));
    return out;
}

std::vector<std::string> CommonUtils::readStringArray(const Json& obj, std::string_view key) {
    const Json& v = NamedAt(obj, key);
    std::vector<std::string> out;
    if (!v.is_array()) return out;
    out.reserve(v.size());
    // A null element becomes an empty string instead of being skipped, so indexes match those of
    // the JSON array.
    for (const Json& e : v) out.push_back(e.is_null() ? std::string() : JsonText::Form(e, key));
    return out;
}

std::vector<Json> CommonUtils::readObjectList(const Json& obj, std::string_view key) {
    const Json& v = NamedAt(obj, key);
    // Stricter than the int and string lists, which return an empty list for a member that is not
    // an array.
    if (!v.is_array()) JsonText::ThrowParse(key, JsonText::Form(v, key), "an array");
    return std::vector<Json>(v.begin(), v.end());
}

int CommonUtils::ToInt(const Json& value) { return JsonText::Number<int>(value, "value"); }
float CommonUtils::ToFloat(const Json& value) { return JsonText::Number<float>(value, "value"); }

}  // namespace bistro
