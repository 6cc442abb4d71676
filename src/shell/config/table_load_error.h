// A configuration table that cannot be read: names the table, its file, the section and record
// being read and the field that failed, so a broken table is found at once.
#pragma once

#include <exception>
#include <string>

namespace bistro {

class TableLoadError : public std::exception {
public:
    // reason: what went wrong, as the reader said it ("key 'name' not found").
    explicit TableLoadError(std::string reason, std::string field = {});

    const std::string& table() const { return table_; }
    const std::string& filePath() const { return filePath_; }
    const std::string& section() const { return section_; }
    const std::string& record() const { return record_; }
    const std::string& field() const { return field_; }
    const std::string& reason() const { return reason_; }

    // Each layer of the loading fills in what it knows; a part already known is kept.
    void SetTable(const std::string& table, const std::string& filePath);
    void SetRecord(const std::string& section, const std::string& record);
    void SetField(const std::string& field);

    // Table "chef" (json/chef/chef), section "chef", record "chef_3", field "name": key 'name' not found
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }

    // The error of a failed read: a TableLoadError passes through, anything else becomes one (the
    // JSON library's prefix is cut off and a missing key's name becomes the field).
    static TableLoadError From(const std::exception& e);

private:
    void Rebuild();

    std::string table_, filePath_, section_, record_, field_, reason_;
    std::string message_;
};

}  // namespace bistro
