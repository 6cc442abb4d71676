/*
 * Answers the recipe tab's questions from one filled record without changing it. Listed dishes and
 * the player's levels sit in parallel vectors, so one cell number, counted from 1, reaches both.
 * Check ties the lookups together: it reads the cell's level, then the price and material pair for
 * leaving that level, and last the counts held.
 */
#include "menus/upgrade/menu_panel_data.h"

#include "shell/config/game_data_manager.h"
#include "shell/config/item_loader.h"

namespace bistro {

namespace {

// An empty id, a missing item table and an id the table lacks all give false, which Check turns
// into Unavailable.
bool IsKnownItem(const std::string& itemRefId) {
    if (itemRefId.empty()) return false;
    auto items = GameDataManager::GetInstance().GetLoader<ItemLoader>(ItemLoader::File_Name);
    return items && items->IsExistItemData(itemRefId);
}

}  // namespace

FoodMenuDataPtr MenuPanelOutputData::Dish(int cell) const {
    if (cell < 1 || cell > Count()) return nullptr;
    return foodMenuDataList[static_cast<std::size_t>(cell - 1)];
}

FoodMenuInfoPtr MenuPanelOutputData::Info(int cell) const {
    if (cell < 1 || cell > static_cast<int>(foodMenuInfoList.size())) return nullptr;
    return foodMenuInfoList[static_cast<std::size_t>(cell - 1)];
}

int MenuPanelOutputData::Level(int cell) const {
    FoodMenuInfoPtr info = Info(cell);
    return info ? info->crtLevel : 0;
}

int MenuPanelOutputData::MaterialSet(int level) {
    if (level <= 1) return 1;
    return level == 2 ? 2 : 3;
}

std::string MenuPanelOutputData::FirstMaterial(int set) const {
    if (set < 1 || set > 3) return "";
    const std::vector<std::string>& pair = material[static_cast<std::size_t>(set - 1)];
    return pair.empty() ? std::string() : pair[0];
}

std::string MenuPanelOutputData::SecondMaterial(int set) const {
    if (set < 1 || set > 3) return "";
    const std::vector<std::string>& pair = material[static_cast<std::size_t>(set - 1)];
    return pair.size() < 2 ? std::string() : pair[1];
}

int MenuPanelOutputData::Held(const std::string& itemRefId) const {
    auto it = materialNum.find(itemRefId);
    return it == materialNum.end() ? 0 : it->second;
}

int MenuPanelOutputData::Price(int fromLevel) const {
    // Prices are stored from index 0, so leaving level 2 reads element 1; levels 0 and 4 have no
    // upgrade and give 0.
    if (fromLevel < 1 || fromLevel > 3) return 0;
    return priceArray[static_cast<std::size_t>(fromLevel - 1)];
}

RecipeUpgrade MenuPanelOutputData::Check(int cell) const {
    const int level = Level(cell);
    FoodMenuDataPtr dish = Dish(cell);
    if (!dish || level < 1 || level >= Top_Level) return RecipeUpgrade::NotOffered;
    // The level can serve as the set number because it is known to be 1 to 3 here.
    const std::string first = FirstMaterial(level);
    const std::string second = SecondMaterial(level);
    if (!dish->GetLevelData(level + 1) || Price(level) <= 0 || !IsKnownItem(first) || !IsKnownItem(second))
        return RecipeUpgrade::Unavailable;
    // A pair naming one material twice takes both amounts of it.
    if (first == second) {
        // With 5 held, the separate tests for 4 and for 2 would both pass, yet the upgrade takes
        // 6.
        if (Held(first) < First_Material_Num + Second_Material_Num) return RecipeUpgrade::MaterialNotEnough;
    } else if (Held(first) < First_Material_Num || Held(second) < Second_Material_Num) {
        return RecipeUpgrade::MaterialNotEnough;
    }
    return RecipeUpgrade::Possible;
}

}  // namespace bistro
