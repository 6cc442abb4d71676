// The view of the chef tab: the three working slots with the chefs at work, the team's capped
// ability totals, and a grid of every other chef, three to a row (owned ones marked, the others
// with their way to be got: a level, gold, or a friend's invitation). A gold chef is bought after
// the price is confirmed; a working slot pressed lists the owned idle chefs, and one of them
// pressed takes that slot.
// Named children (uiList): "TitleText", "EffectText", "Description" (one child per ability with a
// label "Text"), "EquippedChefList" ("EquippedChefCell_1".."_3": "ChiChef", "Grass", "Rank",
// "Ability/Icon", "Ability/Text"), "AbilityText_1".."_3", "ScrollView" (rows under
// "Viewport/Content"), "ChefRedPoint". Rows come from the template "ChefRow" ("Content/Chef_1".."_3":
// "ChiChef", "Name", "Rank", "Ability", "AcessWay/Bg/Text", "BuyButton/Button", "BuyButton/Price",
// "HasGot/Text", "Button", "RedPoint").
#pragma once

#include <string>

#include "engine/core/sprite.h"
#include "framework/mvc/mvc_view.h"
#include "menus/upgrade/upgrade_utils.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class ChefPanelOutputData;
class RedPoint;
struct ChefData;

class ChefPanelView : public MVCView {
public:
    static constexpr const char* Row_Template = "ChefRow";
    static constexpr const char* Row_Prefix = "ChefRow_";
    static constexpr const char* Cell_Prefix = "Chef_";
    static constexpr const char* Slot_Prefix = "EquippedChefCell_";
    static constexpr const char* Idle_Animation = "Idle";
    static constexpr int Cells_Per_Row = 3;
    // A chef the player does not own is drawn in this grey.
    static constexpr float Not_Got_Grey = 95.0f / 255.0f;

    ChefPanelOutputData* outputData = nullptr;  // the model's record (not owned)
    // Set by the template: the frame of a working slot, and of the slot chosen for an exchange.
    engine::SpritePtr charFrameNormal;    // "ChefMenu_CharFrame1"
    engine::SpritePtr charFrameSelected;  // "ChefMenu_CharFrame2"

    void ShowView(MVCOutputData* record) override;
    void HideView() override {}
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;

    // Bound to each working slot.
    void OnEquippedChefClicked(engine::SceneObject* cell);
    // Bound when the grid is built: a cell's buy button and the cell itself.
    void OnBuyButtonClicked(engine::SceneObject* cell);
    void OnChefButtonClicked(engine::SceneObject* cell);

    // The grid index (from 0) of a cell "Chef_i" in a row "ChefRow_j": i + 3j - 4; -1 for a cell
    // outside the grid.
    static int GridIndex(const engine::SceneObject* cell);
    // The cell of a grid index, or null.
    engine::SceneObject* Cell(int index) const;
    engine::SceneObject* Slot(int slot) const;
    // The rank mark and the ability icon of a chef ("" when it has none).
    static std::string GetRankResource(int rank);
    static std::string AbilityIcon(const ChefData& chef);
    // "+10%" for a chef with an ability.
    static std::string AbilityText(const ChefData& chef);
    // A confirmation box of this tab is waiting for the player.
    bool Busy() const { return spending_.Waiting(); }

protected:
    void Start() override;

private:
    void InitText();
    void InitPanel();
    void UpdateEquippedChefList();
    void UpdatePanel();
    void DrawCell(engine::SceneObject* cell, int index);
    RedPoint* TabBadge() const;

    GoldSpending spending_;
    bool textsSet_ = false;
};

}  // namespace bistro
