/*
 * Collects where a table read failed and keeps a ready message of it. From turns a caught
 * exception into a TableLoadError, and the loading layers then add table, record and field through
 * the setters. Each setter fills only empty parts and rebuilds the message.
 */
#include "shell/config/table_load_error.h"

#include <regex>

#include <fmt/format.h>

#include "framework/utils/json.h"

namespace bistro {

namespace {

// "[json.exception.out_of_range.403] key 'name' not found" -> "key 'name' not found"
std::string WithoutLibraryPrefix(std::string text) {
    // Only a prefix at the very start is cut; if its closing "] " is absent, the text stays whole.
    if (text.rfind("[json.exception.", 0) == 0) {
        std::size_t end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

std::string MissingKeyName(const std::string& reason) {
    static const std::regex missing("key '(.*)' not found");
    std::smatch m;
    if (std::regex_search(reason, m, missing)) return m[1].str();
    return {};
}

}  // namespace

TableLoadError::TableLoadError(std::string reason, std::string field)
    : field_(std::move(field)), reason_(std::move(reason)) {
    Rebuild();
}

void TableLoadError::SetTable(const std::string& table, const std::string& filePath) {
    // The first value set wins, so an outer layer cannot overwrite what an inner one, nearer the
    // failure, has named.
    if (table_.empty()) table_ = table;
    if (filePath_.empty()) filePath_ = filePath;
    Rebuild();
}

void TableLoadError::SetRecord(const std::string& section, const std::string& record) {
    if (section_.empty()) section_ = section;
    if (record_.empty()) record_ = record;
    Rebuild();
}

void TableLoadError::SetField(const std::string& field) {
    if (field_.empty()) field_ = field;
    Rebuild();
}

TableLoadError TableLoadError::From(const std::exception& e) {
    // Returned as a copy with the parts already known; wrapping it again would lose them.
    if (const auto* known = dynamic_cast<const TableLoadError*>(&e)) return *known;
    std::string reason = WithoutLibraryPrefix(e.what());
    const auto* fieldError = dynamic_cast<const JsonFieldError*>(&e);
    // A field error names its field itself; for other exceptions the name is picked out of the
    // reason text, and stays empty if the pattern is not there.
    std::string field = fieldError ? fieldError->field() : MissingKeyName(reason);
    return TableLoadError(std::move(reason), std::move(field));
}

// The text is stored because what() hands out a pointer into it; a later setter can invalidate a
// pointer obtained earlier.
void TableLoadError::Rebuild() {
    std::string where;
    auto add = [&where](const std::string& part) {
        if (part.empty()) return;
        if (!where.empty()) where += ", ";
        where += part;
    };
    // The file path appears only together with a table name.
    if (!table_.empty())
        add(filePath_.empty() ? fmt::format("Table \"{}\"", table_) : fmt::format("Table \"{}\" ({})", table_, filePath_));
    if (!section_.empty()) add(fmt::format("section \"{}\"", section_));
    if (!record_.empty()) add(fmt::format("record \"{}\"", record_));
    if (!field_.empty()) add(fmt::format("field \"{}\"", field_));
    message_ = where.empty() ? reason_ : where + ": " + reason_;
}

}  // namespace bistro
