/*
 * Keeps the outfit menu's record and the player's saved outfits in step. Opening the menu or
 * turning to the other character rebuilds the list through UpdateData; a click changes only the
 * selection and the preview. Unlock, equip and unequip change both the record and the save, where
 * Wear writes the worn id to the two places and the caller then saves. The two lists of the record
 * are parallel and must be filled together.
 */
#include "menus/upgrade/suite_menu_model.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_data.h"
#include "menus/hub/pass_center.h"
#include "menus/upgrade/suite_menu_data.h"
#include "menus/upgrade/upgrade_utils.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/suite_loader.h"
#include "shell/game_manager.h"
#include "shell/save/player_suite_data.h"

namespace bistro {

PlayerSuiteData* SuiteMenuModel::Suites() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerSuiteData() : nullptr;
}

std::string SuiteMenuModel::RandomAnimation() const {
    if (animationList.empty()) return "";
    return animationList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(animationList.size())))];
}

std::unique_ptr<MVCOutputData> SuiteMenuModel::ProcessInputData(const MVCInputData* /*input*/) {
    auto output = std::make_unique<SuiteMenuOutputData>();
    output->curCharacter = 1;
    // The worn ids must be in the record before UpdateData, which selects the worn outfit by them.
    // Without a save they stay empty and the first outfit is selected.
    if (PlayerSuiteData* suites = Suites()) {
        output->euippedSuitId_1 = suites->equippedSuite_1;
        output->euippedSuitId_2 = suites->equippedSuite_2;
    }
    UpdateData(*output);
    output->randomAnimation = RandomAnimation();
    return output;
}

void SuiteMenuModel::UpdateData(SuiteMenuOutputData& output) const {
    output.suiteSkinData.clear();
    output.isSuiteGot.clear();
    PlayerSuiteData* suites = Suites();
    auto table = GameDataManager::GetInstance().GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    if (!table) {
        engine::Log::Error("SuiteMenuModel: no outfit table");
        return;
    }
    // 1. The character's outfits, numbered from 1 without gaps.
    for (int n = 1; n <= table->GetSuiteSkinLength(); ++n) {
        // The numbers run over the outfits of both characters, so the owner test picks out those
        // of the one shown. An id the table does not know is skipped.
        SuiteSkinDataPtr suite = table->GetSuiteSkinData(fmt::format("skinSuite_{}", n));
        if (suite && suite->owner == output.curCharacter) output.suiteSkinData.push_back(suite);
    }
    // 2. Every player's own outfits; 3. what is owned.
    for (const SuiteSkinDataPtr& suite : output.suiteSkinData) {
        // Unlocked before the flag below is read, so a free outfit shows as owned in this same
        // pass. The isUnlockSuite test keeps later rebuilds from unlocking it again.
        if (suites && SuiteMenuOutputData::IsOwnedFromStart(*suite) && !suites->isUnlockSuite(suite->refId))
            suites->UnlockSuite(suite->refId);
        output.isSuiteGot.push_back(suites && suites->isUnlockSuite(suite->refId));
    }
    // 4. The worn outfit selected, else the first.
    const int worn = FindSuitInList(output, output.Worn());
    // FindSuitInList gives -1 when nothing is worn or the worn id is not in this list; the first
    // cell is then selected, and with an empty list Selected gives null and the skin is 0.
    output.selectedCell = worn >= 0 ? worn : 0;
    SuiteSkinDataPtr selected = output.Selected();
    output.skinId = selected ? selected->skin : 0;
}

int SuiteMenuModel::FindSuitInList(const SuiteMenuOutputData& output, const std::string& refId) {
    for (std::size_t i = 0; i < output.suiteSkinData.size(); ++i)
        if (output.suiteSkinData[i]->refId == refId) return static_cast<int>(i);
    return -1;
}

void SuiteMenuModel::ProcessMessage(const std::string& message, const std::string& parameter) {
    // Each direction stands for a fixed character, not a step: a second TurnLeft stays at
    // character 1.
    if (message == SuiteMenuMessage::TurnLeft) OnTurn(1);
    else if (message == SuiteMenuMessage::TurnRight) OnTurn(2);
    else if (message == SuiteMenuMessage::ClickSuite) OnClickSuite(parameter);
    else if (message == SuiteMenuMessage::Unlock) OnUnlock(parameter);
    else if (message == SuiteMenuMessage::Equip) OnEquip();
    else if (message == SuiteMenuMessage::Unequip) OnUnequip();
}

void SuiteMenuModel::OnTurn(int character) {
    auto* output = Output<SuiteMenuOutputData>();
    if (!output) return;
    output->curCharacter = character;
    output->selectedCell = 0;
    // Turning drops the selection made before, as UpdateData goes back to the worn outfit even
    // when the character stays the same. The preview's animation is kept.
    UpdateData(*output);
}

void SuiteMenuModel::OnClickSuite(const std::string& cell) {
    auto* output = Output<SuiteMenuOutputData>();
    // Cells count from 1 and the list from 0: "3" becomes "_3", then 3, then index 2. The range
    // test below refuses what does not land in the list.
    const int index = UpgradeUtils::CellNumber("_" + cell) - 1;
    if (!output || index < 0 || index >= static_cast<int>(output->suiteSkinData.size())) {
        engine::Log::Debug("SuiteMenuModel: no outfit at cell \"{}\"", cell);
        return;
    }
    output->selectedCell = index;
    output->skinId = output->suiteSkinData[static_cast<std::size_t>(index)]->skin;
    // Every accepted click draws an animation anew, also one on the outfit already selected.
    output->randomAnimation = RandomAnimation();
}

// Writes the worn id of the character shown to the record, for the view, and to the player's save.
// It does not write the save out, so callers must follow it with ToWrite.
void SuiteMenuModel::Wear(SuiteMenuOutputData& output, const std::string& refId) const {
    (output.curCharacter == 1 ? output.euippedSuitId_1 : output.euippedSuitId_2) = refId;
    if (PlayerSuiteData* suites = Suites()) (output.curCharacter == 1 ? suites->equippedSuite_1 : suites->equippedSuite_2) = refId;
}

void SuiteMenuModel::OnUnlock(const std::string& refId) {
    auto* output = Output<SuiteMenuOutputData>();
    PlayerSuiteData* suites = Suites();
    if (!output || !suites) return;
    // An id that is not in the list shown gives -1; the record then stays as it is, but the outfit
    // is still unlocked in the save.
    const int index = FindSuitInList(*output, refId);
    if (index >= 0) {
        // The flag is set in place, since a rebuild through UpdateData would move the selection to
        // the worn outfit.
        output->isSuiteGot[static_cast<std::size_t>(index)] = true;
        // A character wearing nothing puts the new outfit on at once.
        if (output->Worn().empty()) Wear(*output, refId);
    }
    // Adds it once, saves the record (the worn ids with it) and checks the all-outfits achievement.
    suites->UnlockSuite(refId);
    suites->ToWrite();
    // The notice of the new outfit needs the hub; without it the unlock stands and nothing is
    // announced.
    if (PassCenter* hub = PassCenter::Live())
        if (NewFunctionController* notice = hub->newFunctionController.get()) {
            NewFunctionInputData input;
            input.functionRefId.push_back(refId);
            notice->ShowView(&input);
        }
}

void SuiteMenuModel::OnEquip() {
    auto* output = Output<SuiteMenuOutputData>();
    PlayerSuiteData* suites = Suites();
    SuiteSkinDataPtr selected = output ? output->Selected() : nullptr;
    // Only an owned outfit can be worn.
    if (!selected || !suites || !output->SelectedGot()) return;
    Wear(*output, selected->refId);
    suites->ToWrite();
}

void SuiteMenuModel::OnUnequip() {
    auto* output = Output<SuiteMenuOutputData>();
    PlayerSuiteData* suites = Suites();
    if (!output || !suites) return;
    // The empty id marks that nothing is worn, so the next outfit unlocked for this character is
    // put on at once.
    Wear(*output, "");
    suites->ToWrite();
}

}  // namespace bistro
