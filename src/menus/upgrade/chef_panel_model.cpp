/*
 * Keeps the chef tab's record in step with the player's chefs. ProcessInputData builds the record
 * once, and each message then changes the selection or the saved chefs and calls UpdateData, which
 * derives the slots and the grid again. The record is therefore a copy to be refreshed after a
 * change, while ownership, work state and slot position live in PlayerChefData.
 */
#include "menus/upgrade/chef_panel_model.h"

#include "engine/core/log.h"
#include "menus/upgrade/chef_panel_data.h"
#include "menus/upgrade/upgrade_utils.h"
#include "shell/config/chef_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

namespace {

// Compares by refId, since a slot holds the player's entry and the grid a table row.
bool IsWorking(const ChefPanelOutputData& output, const ChefData& chef) {
    for (const PlayerChefInfoPtr& slot : output.equippedChefList)
        if (slot && slot->chefData && slot->chefData->refId == chef.refId) return true;
    return false;
}

}  // namespace

PlayerChefData* ChefPanelModel::Chefs() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerChefData() : nullptr;
}

std::unique_ptr<MVCOutputData> ChefPanelModel::ProcessInputData(const MVCInputData* /*input*/) {
    auto output = std::make_unique<ChefPanelOutputData>();
    output->selectedEquippedChef = ChefPanelOutputData::No_Slot;
    if (auto chefs = GameDataManager::GetInstance().GetLoader<ChefLoader>(ChefLoader::File_Name))
        output->chefDataList = chefs->GetSortChefDataList();
    else
        engine::Log::Error("ChefPanelModel: no chef table");
    UpdateData(*output, true);
    return output;
}

void ChefPanelModel::UpdateData(ChefPanelOutputData& output, bool inlcudeNotGetChef) const {
    // Slots are filled before the grid loop because IsWorking reads them to leave the working
    // chefs out. Without player data the slots stay empty and every chef counts as not owned.
    output.displayedChefDataList.clear();
    output.isGotChef.clear();
    output.equippedChefList = {};
    PlayerChefData* chefs = Chefs();
    if (chefs)
        for (const PlayerChefInfoPtr& chef : chefs->GetPlayerChefInfo(ChefState::Work))
            if (chef && chef->posIndex >= 1 && chef->posIndex <= ChefPanelOutputData::Slot_Count)
                output.equippedChefList[static_cast<std::size_t>(chef->posIndex - 1)] = chef;
    for (const ChefDataPtr& chef : output.chefDataList) {
        if (!chef || IsWorking(output, *chef)) continue;
        const bool got = chefs && chefs->IsUnlockChef(chef->refId);
        if (!inlcudeNotGetChef && !got) continue;
        // Both lists grow together, so one grid index serves the chef and its owned flag.
        output.displayedChefDataList.push_back(chef);
        output.isGotChef.push_back(got);
    }
}

void ChefPanelModel::ProcessMessage(const std::string& message, const std::string& parameter) {
    if (message == ChefPanelMessage::BuyChef) OnBuyChef(parameter);
    else if (message == ChefPanelMessage::EquippedChefClicked) OnEquippedChefClicked(parameter);
    else if (message == ChefPanelMessage::ExchangeChef) OnExchangeChef(parameter);
}

void ChefPanelModel::OnBuyChef(const std::string& chefRefId) {
    auto* output = Output<ChefPanelOutputData>();
    PlayerChefData* chefs = Chefs();
    if (!output || !chefs) return;
    chefs->UnlockChef(chefRefId, 0);
    UpdateData(*output, true);
}

void ChefPanelModel::OnEquippedChefClicked(const std::string& slot) {
    auto* output = Output<ChefPanelOutputData>();
    if (!output) return;
    const int k = UpgradeUtils::CellNumber("_" + slot);
    // A second press on the selected slot cancels the exchange and brings the chefs not owned back
    // into the grid.
    if (k == output->selectedEquippedChef) {
        output->selectedEquippedChef = ChefPanelOutputData::No_Slot;
        UpdateData(*output, true);
        return;
    }
    if (!output->SlotChef(k)) {
        engine::Log::Debug("ChefPanelModel: slot \"{}\" has no chef to exchange", slot);
        return;
    }
    output->selectedEquippedChef = k;
    // While a slot is selected the grid holds only chefs who could take it over, the owned ones
    // not at work.
    UpdateData(*output, false);
}

void ChefPanelModel::OnExchangeChef(const std::string& parameter) {
    auto* output = Output<ChefPanelOutputData>();
    PlayerChefData* chefs = Chefs();
    if (!output || !chefs) return;
    // The parameter reads "leaving&coming". Without an "&" both chefs stay null and the check
    // below turns the exchange down.
    const std::size_t amp = parameter.find('&');
    PlayerChefInfoPtr leaving, coming;
    if (amp != std::string::npos) {
        leaving = chefs->GetPlayerChefInfo(UpgradeUtils::CellNumber(parameter.substr(0, amp)));
        coming = chefs->GetPlayerChefInfo(UpgradeUtils::CellNumber(parameter.substr(amp + 1)));
    }
    // Only a working chef gives way, and only to an owned chef who is not at work.
    if (!leaving || !coming || !leaving->IsChefState(ChefState::Work) || coming->IsChefState(ChefState::Work)) {
        engine::Log::Debug("ChefPanelModel: no exchange \"{}\"", parameter);
        return;
    }
    // The newcomer takes the slot number before the leaving chef's is cleared; in the other order
    // it would receive 0, which UpdateData places in no slot.
    coming->posIndex = leaving->posIndex;
    coming->SetupChefState(ChefState::Work);
    leaving->posIndex = 0;
    leaving->SetupChefState(ChefState::Idle);
    output->selectedEquippedChef = ChefPanelOutputData::No_Slot;
    // Runs after both state changes, as it picks the working chefs by state and the slots by
    // posIndex.
    UpdateData(*output, true);
    chefs->ToWrite();
}

}  // namespace bistro
