/*
 * Runs the checks in a fixed order and joins their faults into one list that keeps this order.
 * RunChecks loads first and returns the loading faults alone unless LoadTables reports a complete
 * load, because the checks use the table pointers without testing them.
 */
#include "checker/data_checker.h"

#include "checker/checks.h"

namespace bistro::datacheck {

Faults CheckAll(const TableSet& tables) {
    Faults faults;
    for (auto check : {CheckItems, CheckCustomers, CheckBoxRules, CheckScene, CheckAimTables, CheckWaves, CheckRules,
                       CheckMonths, CheckLevels, CheckEventRows, CheckDishes, CheckChefs, CheckGameConstant,
                       CheckAchievements, CheckSuite, CheckFurniture, CheckCodeReferences, CheckTexts}) {
        Faults found = check(tables);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

Faults RunChecks() {
    TableSet tables;
    bool complete = false;
    Faults faults = LoadTables(tables, complete);
    if (!complete) return faults;
    Faults found = CheckAll(tables);
    faults.insert(faults.end(), found.begin(), found.end());
    return faults;
}

}  // namespace bistro::datacheck
