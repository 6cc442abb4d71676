/*
 * Converts record members into numbers, lists and positions, and rewords a failed conversion so
 * that the error names the field and quotes the offending text. The readers keep no state, so they
 * can be called in any order. Errors raised inside a nested object climb through Nested, whose
 * catch calls RethrowNested to put the parent's name in front.
 */
#include "shell/config/config_read_utils.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/utils/my_json_utils.h"
#include "framework/utils/my_string_utils.h"
#include "framework/utils/string_utils.h"
#include "shell/config/table_load_error.h"

namespace bistro {

int ConfigReadUtils::IdNumber(const std::string& id, std::string_view field) {
    try {
        return MyStringUtils::GetLastNumber(id);
    } catch (const std::invalid_argument&) {
        JsonText::ThrowParse(field, id, "an id ending in \"_\" and a number");
    }
}

int ConfigReadUtils::IdFirstNumber(const std::string& id, std::string_view field) {
    try {
        return MyStringUtils::GetNumber(id, 1);
    } catch (const std::invalid_argument&) {
        JsonText::ThrowParse(field, id, "an id with a number after its first \"_\"");
    }
}

std::vector<int> ConfigReadUtils::ReadStrictNumberList(const Json& record, std::string_view key) {
    // Held in a local outside the try so that the catch can quote the whole text.
    const std::string text = MyJsonUtils::readString(record, key);
    try {
        return MyStringUtils::SplitStringToArrray(text, ',');
    } catch (const std::invalid_argument&) {
        JsonText::ThrowParse(key, text, "a list of whole numbers without empty pieces");
    }
}

std::vector<std::string> ConfigReadUtils::ReadTextList(const Json& record, std::string_view key) {
    const std::string text = MyJsonUtils::readString(record, key);
    // This early return is what makes an empty text an empty list, whatever GetStrArray would make
    // of it.
    if (text.empty()) return {};
    return StringUtils::GetStrArray(text);
}

const Json* ConfigReadUtils::ReadOptionalObject(const Json& record, std::string_view key) {
    const Json* value = JsonText::Find(record, key);
    // An empty object {} still gives a non-null pointer, so a caller goes on to read its fields.
    return value && value->is_object() ? value : nullptr;
}

const Json* ConfigReadUtils::ReadOptionalArray(const Json& record, std::string_view key) {
    const Json* value = JsonText::Find(record, key);
    return value && value->is_array() ? value : nullptr;
}

std::vector<engine::Vec2> ConfigReadUtils::ReadPositionList(const Json& record, std::string_view key) {
    const Json* list = MyJsonUtils::readJsonArray(record, key);
    // ThrowParse must not return here: list is dereferenced two lines down. An empty array passes
    // and gives an empty list.
    if (!list) JsonText::ThrowParse(key, JsonText::Form(JsonText::At(record, key), key), "a list of positions");
    std::vector<engine::Vec2> out;
    out.reserve(list->size());
    for (const Json& point : *list) {
        if (!point.is_object()) JsonText::ThrowParse(key, point.dump(), "a position {\"x\", \"y\"}");
        Nested(key, [&] { out.emplace_back(MyJsonUtils::readFloat(point, "x"), MyJsonUtils::readFloat(point, "y")); });
    }
    return out;
}

void ConfigReadUtils::ThrowRepeated(std::string_view field, const std::string& id) {
    throw TableLoadError(fmt::format("the id \"{}\" stands twice in the table", id), std::string(field));
}

void ConfigReadUtils::ThrowMissingRecord(std::string_view field, const std::string& what) {
    throw TableLoadError(what, std::string(field));
}

// Builds a new error because the field path changes, and copies the section and record over if
// either was set. Paths grow from the inside out: a bad x in an item's position is first
// "position.x", then "itemData.position.x". A failure without a field is reported under the parent
// alone.
void ConfigReadUtils::RethrowNested(std::string_view parent, const std::exception& e) {
    TableLoadError inner = TableLoadError::From(e);
    const std::string field = inner.field().empty() ? std::string(parent) : fmt::format("{}.{}", parent, inner.field());
    TableLoadError outer(inner.reason(), field);
    if (!inner.section().empty() || !inner.record().empty()) outer.SetRecord(inner.section(), inner.record());
    throw outer;
}

}  // namespace bistro
