/*
 * Fills labels from the language table by their stored text id.
 */
#include "framework/ui/string_table.h"

#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"

namespace bistro {

void StringTable::SetStringID(const std::string& id) {
    stringID = id;
    SetDisplayText();
}

void StringTable::SetDisplayText() {
    // The id stays stored when the table is not there yet, so a later ShowLabelTexts can still
    // fill this label.
    if (!GameDataManager::GetInstance().HasLoader(LanguageLoader::File_Name)) return;
    GameDataManager::ChangeContentTextByIdRichLabel(sceneObject(), stringID);
}

void ShowLabelTexts(engine::SceneObject* root) {
    if (!root) return;
    for (StringTable* label : root->GetComponentsInChildren<StringTable>(true)) label->SetDisplayText();
}

}  // namespace bistro
