// The view of the recipe tab: a list of the visible dishes, each with its picture at the player's
// level (a silhouette with a question mark for a dish not had yet), its level, the two materials
// the next level takes against the counts held, and the price of the next level or the best-level
// mark. An upgrade is confirmed in the two-button box and plays the upgrade effect on the cell.
// Named children (uiList): "TitleText", "ScrollView" (cells under "Viewport/Content"),
// "MenuRedPoint"; under the view's own object "MiniTip/TipImage". Cells come from the template
// "Menu": "Content/Background/Name", "Content/Background/Visual/Item_1" and "Item_2" ("Image",
// "NumVisual/Text", "NumVisual/Image_1", "NumVisual/Image_2"), "Content/UpgradeButton" ("Button",
// "PriceVisual/Price", "MaxLevelVisual/TextImg", "NotUnlockVisual/TextImg", "Food", "Dish",
// "LevelNum", "Level", "Questionmark", "ButtonEnabled", "ButtonDisabled", "UpEffect"), "RedPoint".
#pragma once

#include <string>

#include "engine/resources/material.h"
#include "framework/mvc/mvc_view.h"
#include "menus/upgrade/upgrade_utils.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class MenuPanelOutputData;
class RedPoint;

class MenuPanelView : public MVCView {
public:
    static constexpr const char* Cell_Template = "Menu";
    static constexpr const char* Cell_Prefix = "Menu_";
    static constexpr const char* Fill_Material = "FillMaterial";
    static constexpr const char* Confirm_Text_Id = "Upgrade_Recipe";
    static constexpr engine::Color Enough_Color{229.0f / 255, 201.0f / 255, 176.0f / 255, 1};
    static constexpr engine::Color Short_Color{212.0f / 255, 84.0f / 255, 56.0f / 255, 1};
    static constexpr float Short_Icon_Grey = 0.8f;

    MenuPanelOutputData* outputData = nullptr;  // the model's record (not owned)

    void ShowView(MVCOutputData* record) override;
    void HideView() override {}
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;

    // Bound to each cell's upgrade button when the list is built.
    void OnUpgradeButtonClicked(engine::SceneObject* cell);

    // The cell of a listed dish (from 1), or null.
    engine::SceneObject* Cell(int number) const;
    bool Busy() const { return spending_.Waiting(); }

private:
    void InitPanel();
    void UpdatePanel();
    void DrawCell(engine::SceneObject* cell, int number);
    void DrawMaterial(engine::SceneObject* item, const std::string& itemRefId, int needed);
    RedPoint* TabBadge() const;

    GoldSpending spending_;
};

}  // namespace bistro
