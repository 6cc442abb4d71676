/*
 * Answers questions about the outfit list by index from 0, and sorts an outfit by the way it is
 * got; an index outside the list reads as nothing selected, not owned and not worn.
 */
#include "menus/upgrade/suite_menu_data.h"

namespace bistro {

SuiteSkinDataPtr SuiteMenuOutputData::Selected() const {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(suiteSkinData.size())) return nullptr;
    return suiteSkinData[static_cast<std::size_t>(selectedCell)];
}

bool SuiteMenuOutputData::IsGot(int index) const {
    return index >= 0 && index < static_cast<int>(isSuiteGot.size()) && isSuiteGot[static_cast<std::size_t>(index)];
}

bool SuiteMenuOutputData::IsWorn(int index) const {
    if (index < 0 || index >= static_cast<int>(suiteSkinData.size())) return false;
    // An empty worn id means nothing is worn, so it is kept from matching.
    return !Worn().empty() && suiteSkinData[static_cast<std::size_t>(index)]->refId == Worn();
}

SuiteWay SuiteMenuOutputData::WayOf(const SuiteSkinData& suite) {
    // The range test comes before the cast, so the result is a named SuiteWay.
    if (suite.way < 1 || suite.way > 4) return SuiteWay::GoldOnly;
    return static_cast<SuiteWay>(suite.way);
}

bool SuiteMenuOutputData::IsOwnedFromStart(const SuiteSkinData& suite) {
    return suite.goldCost == 0 && WayOf(suite) == SuiteWay::GoldOnly;
}

}  // namespace bistro
