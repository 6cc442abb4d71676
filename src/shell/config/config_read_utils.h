// Readers the table loaders share on top of the strict field readers: numbers taken from record
// ids, comma lists, optional objects, positions, and errors for repeated ids and nested fields.
// Every failure is a JsonFieldError or TableLoadError that names the field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "framework/utils/json.h"

namespace bistro {

class ConfigReadUtils {
public:
    ConfigReadUtils() = delete;

    // The number after the last "_" of an id ("chef_12" gives 12); field names the id's field.
    static int IdNumber(const std::string& id, std::string_view field);
    // The number after the first "_" ("pass_1_15" gives 1).
    static int IdFirstNumber(const std::string& id, std::string_view field);

    // The whole numbers of a comma-separated text; an empty piece (also an empty text) fails.
    static std::vector<int> ReadStrictNumberList(const Json& record, std::string_view key);
    // The pieces of a comma-separated text, kept as texts; the empty text has none.
    static std::vector<std::string> ReadTextList(const Json& record, std::string_view key);

    // An optional object or array: null when the member is absent or holds something else.
    static const Json* ReadOptionalObject(const Json& record, std::string_view key);
    static const Json* ReadOptionalArray(const Json& record, std::string_view key);

    // The member, which must be an array of {"x", "y"} numbers.
    static std::vector<engine::Vec2> ReadPositionList(const Json& record, std::string_view key);

    // A second record under the same id.
    [[noreturn]] static void ThrowRepeated(std::string_view field, const std::string& id);
    // A value that names a record another table must hold but does not.
    [[noreturn]] static void ThrowMissingRecord(std::string_view field, const std::string& what);

    // Runs read; a failure inside it is reported with its field as parent.field.
    template <class F>
    static void Nested(std::string_view parent, F&& read) {
        try {
            read();
        } catch (const std::exception& e) {
            RethrowNested(parent, e);
        }
    }

private:
    [[noreturn]] static void RethrowNested(std::string_view parent, const std::exception& e);
};

}  // namespace bistro
