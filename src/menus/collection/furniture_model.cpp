/*
 * Turns the furniture table into the editor's per-tab lists, then changes that state as messages
 * arrive by name with a text parameter. Taps only alter the preview list; the player's own
 * furniture data changes on a purchase or when the decor is cleared. Without state every message
 * is ignored.
 */
#include "menus/collection/furniture_model.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "framework/mvc/mvc_view.h"
#include "shell/config/furniture_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_furniture_data.h"

namespace bistro {

namespace {

// The whole text must be a number: "12" gives 12, while "", "12x" and an overflowing value give 0.
// Both callers treat 0 as out of range, so a malformed parameter changes nothing.
int Number(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::shared_ptr<FurnitureLoader> Table() {
    return GameDataManager::GetInstance().GetLoader<FurnitureLoader>(FurnitureLoader::File_Name);
}

}  // namespace

PlayerFurnitureData* FurnitureModel::Owned() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerFurnitureData() : nullptr;
}

std::unique_ptr<MVCOutputData> FurnitureModel::ProcessInputData(const MVCInputData*) {
    auto out = std::make_unique<FurnitureOutputData>();
    // Indexing creates the three empty lists, so a tab without furniture still has an entry and
    // the lookup below can reject any other type.
    for (int tab = 1; tab <= FurnitureOutputData::Tab_Count; ++tab) out->furnitureDatas[tab];
    if (auto table = Table())
        for (const FurnitureDataPtr& row : table->GetFurnitureDataList().Values()) {
            if (!row) continue;
            auto it = out->furnitureDatas.find(row->type);
            if (it == out->furnitureDatas.end()) {
                engine::Log::Error("FurnitureModel: {} has tab {}, not 1 to 3; it is not offered", row->refId, row->type);
                continue;
            }
            it->second.push_back(row);
        }
    // The order fixes the cell numbers that SelectCell refers to. It compares text, so "10" comes
    // before "9".
    for (auto& [tab, list] : out->furnitureDatas)
        std::sort(list.begin(), list.end(), [](const FurnitureDataPtr& a, const FurnitureDataPtr& b) { return a->refId < b->refId; });
    return out;
}

void FurnitureModel::OnSelectCell(int n) {
    FurnitureOutputData* out = Output();
    FurnitureDataPtr chosen = out ? out->CellFurniture(n) : nullptr;
    if (!chosen) return;
    auto table = Table();
    auto sameSlot = std::find_if(out->previewList.begin(), out->previewList.end(), [&](const std::string& id) {
        FurnitureDataPtr row = table ? table->GetFurnitureData(id) : nullptr;
        return row && row->subType == chosen->subType;
    });
    // The slot's old preview goes before the worn check, so tapping the worn piece simply ends the
    // preview. With A previewed and C worn in one slot, tapping B leaves B, and tapping C then
    // leaves none.
    if (sameSlot != out->previewList.end()) out->previewList.erase(sameSlot);
    PlayerFurnitureData* owned = Owned();
    if (!(owned && owned->IsEquipFurniture(chosen->refId))) out->previewList.push_back(chosen->refId);
}

void FurnitureModel::ProcessMessage(const std::string& message, const std::string& parameter) {
    FurnitureOutputData* out = Output();
    if (!out) return;
    if (message == FurnitureMessage::ChangeTab) {
        const int tab = Number(parameter);
        if (tab >= 1 && tab <= FurnitureOutputData::Tab_Count) out->tabButtonIndex = tab;
    } else if (message == FurnitureMessage::SelectCell) {
        OnSelectCell(Number(parameter));
    } else if (message == FurnitureMessage::CancelPreview) {
        // Here the parameter is a furniture id, not a cell number; an id that is not previewed is
        // ignored.
        auto it = std::find(out->previewList.begin(), out->previewList.end(), parameter);
        if (it != out->previewList.end()) out->previewList.erase(it);
    } else if (message == FurnitureMessage::CancelEdit) {
        // The previewed slots are emptied while the state still names them; the room is then
        // drawn again from what is worn.
        if (MVCView* v = view.get()) v->HandleMessage(FurnitureMessage::CancelPreViewList, "", out);
        out->tabButtonIndex = 1;
        out->previewList.clear();
    } else if (message == FurnitureMessage::BuySucceed) {
        // No price is checked or taken here, so send this only after the payment went through.
        if (PlayerFurnitureData* owned = Owned())
            for (const std::string& id : out->previewList) {
                owned->UnlockFurniture(id);
                owned->EquipFurniture(id);
            }
    } else if (message == FurnitureMessage::CancelFurniture) {
        auto table = Table();
        // True only when both the table and the row exist, which the loop below relies on when it
        // dereferences them.
        auto removable = [&](const std::string& id) {
            FurnitureDataPtr row = table ? table->GetFurnitureData(id) : nullptr;
            return row && row->type == Removable_Tab;
        };
        if (PlayerFurnitureData* owned = Owned()) {
            // A local copy, because the loop takes pieces off while it walks the list.
            const std::vector<std::string> worn = owned->GetEquippedFurnitureList();
            for (const std::string& id : worn)
                if (removable(id)) owned->UnEquipFurniture(table->GetFurnitureData(id)->subType);
            // Saved at once: the room the player just cleared stays cleared on the next launch.
            owned->ToWrite();
        }
        // The pieces taken out are no longer tried either: the total no longer counts them.
        out->previewList.erase(std::remove_if(out->previewList.begin(), out->previewList.end(), removable),
                               out->previewList.end());
    }
}

}  // namespace bistro
