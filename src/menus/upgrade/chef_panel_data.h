// The records of the chef tab: the chef rows in sorted order, the chefs the grid shows with whether
// each is owned, the three working slots, the slot chosen for an exchange; the tab's messages; and
// a chef's one ability with the caps its kind adds up to.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"
#include "shell/config/chef_data.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

class ChefPanelInputData : public MVCInputData {};

class ChefPanelOutputData : public MVCOutputData {
public:
    static constexpr int Slot_Count = 3;
    static constexpr int No_Slot = -1;

    std::vector<ChefDataPtr> chefDataList;           // every chef row, sorted
    std::vector<ChefDataPtr> displayedChefDataList;  // the grid's chefs, sorted
    std::vector<bool> isGotChef;                     // parallel: the player owns that chef
    std::array<PlayerChefInfoPtr, Slot_Count> equippedChefList{};  // entry k: the chef at slot k + 1
    int selectedEquippedChef = No_Slot;                            // 1 to 3 while exchanging

    // The displayed chef at a grid index (from 0), or null.
    ChefDataPtr DisplayedChef(int index) const;
    bool IsGot(int index) const;
    // The working chef of a slot (1 to 3), or null.
    PlayerChefInfoPtr SlotChef(int slot) const;
};

struct ChefPanelMessage {
    static inline const std::string BuyChef = "BuyChef";                          // chef refId
    static inline const std::string EquippedChefClicked = "EquippedChefClicked";  // slot number
    static inline const std::string ExchangeChef = "ExchangeChef";  // working chef's refId "&" the new one's
};

enum class ChefAbilityKind : int { None = 0, ReduceCD = 1, ReduceFoodMaterialCD = 2, WheelProbability = 3 };

// A chef counts with one ability: the first of its cook-time, ingredient-time and wheel bonuses
// above 0.
struct ChefAbility {
    ChefAbilityKind kind = ChefAbilityKind::None;
    int value = 0;

    static ChefAbility Of(const ChefData& chef);
    // What the kitchen adds up to at most for a kind (the cook-time and ingredient-time cuts 30,
    // the wheel 15): the tab shows the working chefs' sums against it.
    static int Cap(ChefAbilityKind kind);
    // The working chefs' sums of each kind (index kind - 1), each capped.
    static std::array<int, 3> CappedTotals(const std::array<PlayerChefInfoPtr, ChefPanelOutputData::Slot_Count>& slots);
};

}  // namespace bistro
