// Base of every configuration-table loader: reads its table's JSON text resource and hands the
// "data" object to the concrete loader, which files the records in maps of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/json.h"
#include "shell/config/game_record_data.h"
#include "shell/config/table_load_error.h"

namespace bistro {

struct MoneyData;

class CommonLoader {
public:
    // Reads one record; id is its member name in the table.
    using RecordReader = std::function<void(const std::string& id, const Json& record)>;

    // filePath: the resource path without extension ("json/chef/chef"); the table's name is its
    // last part ("chef").
    explicit CommonLoader(std::string filePath);
    virtual ~CommonLoader() = default;
    CommonLoader(const CommonLoader&) = delete;
    CommonLoader& operator=(const CommonLoader&) = delete;

    // Reads the records out of the table's "data" (null when the table has no "data" object).
    virtual void ChangeGameRecordData(const Json& data) = 0;
    // Every loader accepts its records.
    virtual bool CheckGameData(const std::vector<const GameRecordData*>& records);
    // Once every table has loaded: what this table names in tables loaded after it must be there;
    // a TableLoadError names the record and field that does not hold.
    virtual void CheckLaterTables() {}

    // Loads the table. A missing or empty resource answers false (logged) and leaves the loader
    // empty. A table that is not JSON, has no "data" object, or holds a record that lacks a field
    // its reader names, throws a TableLoadError naming this table, the record and the field.
    bool LoaderData();
    // Reads a table text as LoaderData reads the resource's (the text must not be empty).
    void ReadText(const std::string& text);
    // The table's text parsed elsewhere (ParseTable on a worker thread): LoaderData's answer and
    // errors for that text. `parse` hands over the parsed text, nothing for a missing or empty
    // text, or throws what the JSON reader threw.
    bool LoaderParsed(const std::function<std::optional<Json>()>& parse);
    // What LoaderParsed takes: the text parsed, nothing for an empty one. Any thread.
    static std::optional<Json> ParseTable(const std::string& text);
    // The table's text; empty when the resource is missing.
    std::string LoaderFile() const;

    const std::string& GetFileName() const { return fileName; }
    const std::string& GetFilePath() const { return filePath; }

    // The "configData" object (record id -> record) of a section of a sectioned table. A missing
    // section or "configData" fails the read; one that is not an object holds no records.
    static const Json& GetJsonConfigData(const Json& object, const std::string& sectionName);

    // The field readers are MyJsonUtils'; these two read numbers kept as texts that may be empty
    // (the empty text reads as 0; any other text must hold the number).
    static int readStringFormatInt(const Json& object, const std::string& key);
    static float readStringFormatFloat(const Json& object, const std::string& key);
    // A record's price, the member "moneyData": {"moneyKind" byte, "number" int}; strict.
    static MoneyData readMoneyData(const Json& object);

protected:
    // The parsed text's "data" object to records, errors named after this table.
    void ReadRoot(const Json& root);
    // read(id, record) for each member of records, in table order (records that are not an object
    // hold none). A failed read is reported with the section and the record's id.
    static void ForEachRecord(const Json& records, const std::string& section, const RecordReader& read);
    // ForEachRecord over a section's "configData".
    static void ForEachSectionRecord(const Json& data, const std::string& section, const RecordReader& read);

    std::string filePath;
    std::string fileName;
};

}  // namespace bistro
