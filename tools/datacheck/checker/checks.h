// The data checks, one function per table or concern; each answers the faults it finds (empty
// when the data keeps every rule). They read the tables as loaded by the game.
#pragma once

#include "checker/fault.h"
#include "checker/table_set.h"

namespace bistro::datacheck {

// Catalogue tables.
Faults CheckItems(const TableSet& tables);
Faults CheckCustomers(const TableSet& tables);
Faults CheckDishes(const TableSet& tables);
Faults CheckChefs(const TableSet& tables);
Faults CheckGameConstant(const TableSet& tables);
Faults CheckAchievements(const TableSet& tables);
Faults CheckSuite(const TableSet& tables);
Faults CheckFurniture(const TableSet& tables);
Faults CheckEventRows(const TableSet& tables);
// Ids the game's code names.
Faults CheckCodeReferences(const TableSet& tables);

// Level tables.
Faults CheckBoxRules(const TableSet& tables);
Faults CheckScene(const TableSet& tables);
Faults CheckAimTables(const TableSet& tables);
Faults CheckWaves(const TableSet& tables);
Faults CheckRules(const TableSet& tables);
Faults CheckMonths(const TableSet& tables);
Faults CheckLevels(const TableSet& tables);

// Texts: every text id a table names, in English and Simplified Chinese, and the same
// placeholders in both.
Faults CheckTexts(const TableSet& tables);

// Whether a box set's lucky draws can always finish: the four boxes can always be filled, and up to
// three prizes can always be drawn. Empty when they can; otherwise why not.
std::string CheckLuckyDraw(const std::vector<int>& selectWeights, const std::vector<int>& drawWeights);

}  // namespace bistro::datacheck
