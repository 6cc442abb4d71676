/*
 * Builds the recipe tab's record from the dish table, the game constants and the player's save,
 * then carries out upgrades against that record. ProcessInputData must have filled the record
 * before an upgrade message arrives, since the message names its dish by position in the list. An
 * upgrade changes the save data and the record's material counts together, so a redraw from the
 * record shows the new state. Gold is not charged here.
 */
#include "menus/upgrade/menu_panel_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "framework/utils/string_utils.h"
#include "menus/upgrade/menu_panel_data.h"
#include "menus/upgrade/upgrade_utils.h"
#include "shell/config/food_menu_loader.h"
#include "shell/config/game_constant_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"

namespace bistro {

namespace {

// Null while there is no game manager; both callers then go on with counts from the record or with
// zeros.
PlayerCollectItemData* Items() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerCollectItemData() : nullptr;
}

}  // namespace

std::unique_ptr<MVCOutputData> MenuPanelModel::ProcessInputData(const MVCInputData* /*input*/) {
    auto output = std::make_unique<MenuPanelOutputData>();
    GameManager* core = GameManager::instance.get();
    PlayerChefData* chefs = core ? core->GetPlayerChefData() : nullptr;
    auto& tables = GameDataManager::GetInstance();
    // 1. The visible dishes, numbered from 1 without gaps.
    if (auto dishes = tables.GetLoader<FoodMenuLoader>(FoodMenuLoader::File_Name)) {
        const int rows = static_cast<int>(dishes->GetAllFoodMenuDataDict().size());
        for (int k = 1; k <= rows; ++k) {
            // A missing or hidden dish is skipped and the next one takes its cell: with foodMenu_2
            // hidden, foodMenu_3 becomes cell 2. A cell number therefore can't be turned back into
            // a dish id.
            FoodMenuDataPtr dish = dishes->GetFoodMenuData(fmt::format("foodMenu_{}", k));
            if (!dish || dish->visible != 1) continue;
            output->foodMenuDataList.push_back(dish);
            // A null is pushed too, which keeps both vectors the same length and in step.
            output->foodMenuInfoList.push_back(chefs ? chefs->GetFoodMenuInfo(dish->refId) : nullptr);
        }
    } else {
        engine::Log::Error("MenuPanelModel: no dish table");
    }
    // 2. Prices, material pairs and the counts held.
    if (auto constants = tables.GetLoader<GameConstantLoader>(GameConstantLoader::File_Name))
        if (GameConstantDataPtr data = constants->GetGameConstantData())
            for (int k = 1; k <= 3; ++k) {
                // If the constants can't be read, prices stay 0 and pairs stay empty, and Check
                // then answers Unavailable.
                output->priceArray[static_cast<std::size_t>(k - 1)] = data->GetUpgradeMenuPrice(k);
                output->material[static_cast<std::size_t>(k - 1)] = data->GetUpgradeMenuMaterial(k);
            }
    PlayerCollectItemData* items = Items();
    auto count = [&](const std::string& id) {
        // The count is assigned, not added, so an id met again in a pair does no harm.
        if (!id.empty()) output->materialNum[id] = items ? items->GetItemNum(id) : 0;
    };
    for (const std::string& id : MenuPanelOutputData::Material_Items) count(id);
    for (const std::vector<std::string>& pair : output->material)
        for (const std::string& id : pair) count(id);
    return output;
}

void MenuPanelModel::ProcessMessage(const std::string& message, const std::string& parameter) {
    if (message == MenuPanelMessage::UpgradeMenu) OnUpgradeMenu(parameter);
}

void MenuPanelModel::OnUpgradeMenu(const std::string& parameter) {
    auto* output = Output<MenuPanelOutputData>();
    const std::vector<std::string> parts = StringUtils::GetStrArray(parameter);
    if (!output || parts.size() != 3) {
        engine::Log::Error("MenuPanelModel: no dish upgrade \"{}\"", parameter);
        return;
    }
    // The underscore gives the bare number the form of a cell name, the kind of text CellNumber is
    // given elsewhere.
    const int cell = UpgradeUtils::CellNumber("_" + parts[0]);
    FoodMenuInfoPtr info = output->Info(cell);
    // The level is raised before any material is taken, so a refused raise leaves the materials as
    // they were. Material counts are not tested here; the sender must have run Check.
    if (!info || !info->UpgradeLevel()) {
        engine::Log::Error("MenuPanelModel: dish {} cannot go up a level", parts[0]);
        return;
    }
    PlayerCollectItemData* items = Items();
    const std::pair<const std::string&, int> taken[] = {{parts[1], MenuPanelOutputData::First_Material_Num},
                                                        {parts[2], MenuPanelOutputData::Second_Material_Num}};
    for (const auto& [id, num] : taken) {
        if (items) items->reduceItem(id, num);
        // The count is read again after each reduction. Without item data it is worked out from
        // the record: a pair naming one item twice takes 10 to 6, then to 4, and never below 0.
        output->materialNum[id] = items ? items->GetItemNum(id) : std::max(output->Held(id) - num, 0);
    }
    GameManager* core = GameManager::instance.get();
    if (PlayerChefData* chefs = core ? core->GetPlayerChefData() : nullptr) chefs->WriteUnlockFoodMenu();
}

}  // namespace bistro
