// One fault the data checker found: the table, the record and the field it lies in, and what is
// wrong, printed as one line.
#pragma once

#include <string>
#include <vector>

namespace bistro::datacheck {

struct Fault {
    std::string table;   // the table name ("event", "chef", ...)
    std::string record;  // the record's id; empty for the table as a whole
    std::string field;   // the key; empty for the record as a whole
    std::string message;

    // table "event", record "pass_1_3", field "foodMenuData": dish 21 is not in the dish table
    std::string Line() const;
};

using Faults = std::vector<Fault>;

}  // namespace bistro::datacheck
