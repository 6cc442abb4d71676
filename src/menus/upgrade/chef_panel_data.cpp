/*
 * Reads the chef tab's record and works out what the working chefs add up to. The look-ups answer
 * null or false for a number out of range, so the view and model pass an index or slot straight in
 * and test the result. CappedTotals runs each filled slot through Of and bounds the sums with Cap.
 */
#include "menus/upgrade/chef_panel_data.h"

#include <algorithm>

#include "level/chef/chef_constant.h"

namespace bistro {

ChefDataPtr ChefPanelOutputData::DisplayedChef(int index) const {
    if (index < 0 || index >= static_cast<int>(displayedChefDataList.size())) return nullptr;
    return displayedChefDataList[static_cast<std::size_t>(index)];
}

bool ChefPanelOutputData::IsGot(int index) const {
    return index >= 0 && index < static_cast<int>(isGotChef.size()) && isGotChef[static_cast<std::size_t>(index)];
}

PlayerChefInfoPtr ChefPanelOutputData::SlotChef(int slot) const {
    // Slots count from 1 and the array from 0, so slot 3 reads entry 2; No_Slot (-1) gives null
    // too.
    if (slot < 1 || slot > Slot_Count) return nullptr;
    return equippedChefList[static_cast<std::size_t>(slot - 1)];
}

ChefAbility ChefAbility::Of(const ChefData& chef) {
    if (chef.reduceCD > 0) return {ChefAbilityKind::ReduceCD, chef.reduceCD};
    if (chef.reduceFoodMaterialCD > 0) return {ChefAbilityKind::ReduceFoodMaterialCD, chef.reduceFoodMaterialCD};
    if (chef.wheelProbability > 0) return {ChefAbilityKind::WheelProbability, chef.wheelProbability};
    return {};
}

int ChefAbility::Cap(ChefAbilityKind kind) {
    switch (kind) {
        case ChefAbilityKind::ReduceCD: return ChefConstant::Max_Reduce_CD;
        case ChefAbilityKind::ReduceFoodMaterialCD: return ChefConstant::Max_Reduce_Food_Material_CD;
        case ChefAbilityKind::WheelProbability: return ChefConstant::Max_Wheel_Probability;
        default: return 0;
    }
}

std::array<int, 3> ChefAbility::CappedTotals(
    const std::array<PlayerChefInfoPtr, ChefPanelOutputData::Slot_Count>& slots) {
    std::array<int, 3> sums{};
    for (const PlayerChefInfoPtr& chef : slots) {
        if (!chef || !chef->chefData) continue;
        const ChefAbility ability = Of(*chef->chefData);
        // None has to be skipped: its index would be 0 - 1.
        if (ability.kind != ChefAbilityKind::None) sums[static_cast<std::size_t>(ability.kind) - 1] += ability.value;
    }
    // The cap bounds the sum, not each chef: with a cap of 30, three cuts of 12 make 36 and end as
    // 30.
    for (int k = 0; k < 3; ++k)
        sums[static_cast<std::size_t>(k)] =
            std::min(sums[static_cast<std::size_t>(k)], Cap(static_cast<ChefAbilityKind>(k + 1)));
    return sums;
}

}  // namespace bistro
