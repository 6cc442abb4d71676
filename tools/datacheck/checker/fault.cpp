/*
 * Builds one printable line from a fault, leaving out the record or field part when that string is
 * empty.
 */
#include "checker/fault.h"

#include <fmt/format.h>

namespace bistro::datacheck {

std::string Fault::Line() const {
    std::string where = fmt::format("table \"{}\"", table);
    if (!record.empty()) where += fmt::format(", record \"{}\"", record);
    if (!field.empty()) where += fmt::format(", field \"{}\"", field);
    return where + ": " + message;
}

}  // namespace bistro::datacheck
