// The data checker: loads the fifteen configuration tables with the game's loaders and checks every
// cross-reference and every rule the game relies on, answering one fault per broken rule.
#pragma once

#include "checker/fault.h"
#include "checker/table_set.h"

namespace bistro::datacheck {

// Every check over loaded tables.
Faults CheckAll(const TableSet& tables);

// Loads the tables from the current application's resources and checks them. A table that cannot
// be read is reported alone, since the tables after it are not loaded.
Faults RunChecks();

}  // namespace bistro::datacheck
