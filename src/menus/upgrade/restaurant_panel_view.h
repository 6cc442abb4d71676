// The view of the device tab: a list of the kitchen devices, each with its description, the effect
// of its level, its icon and level (a silhouette with a question mark while locked) and the price
// of the next level or the best-level mark. An upgrade is confirmed in the two-button box and plays
// the upgrade effect on the cell.
// Named children (uiList): "TitleText", "ScrollView" (cells under "Viewport/Content"),
// "RestaurantRedPoint". Cells come from the template "Device": "Content/Background/Description",
// "Content/Background/Ability", "Content/UpgradeButton" ("Button", "PriceVisual/Price",
// "MaxLevelVisual/TextImg", "NotUnlockVisual/TextImg", "DeviceIcon", "LevelNum", "Level",
// "Questionmark", "ButtonEnabled", "ButtonDisabled", "UpEffect"), "RedPoint".
#pragma once

#include <string>

#include "framework/mvc/mvc_view.h"
#include "menus/upgrade/upgrade_utils.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class RestaurantPanelOutputData;
class RedPoint;

class RestaurantPanelView : public MVCView {
public:
    static constexpr const char* Cell_Template = "Device";
    static constexpr const char* Cell_Prefix = "Device_";
    static constexpr const char* Fill_Material = "FillMaterial";
    static constexpr const char* Confirm_Text_Id = "Upgrade_Device";

    RestaurantPanelOutputData* outputData = nullptr;  // the model's record (not owned)

    void ShowView(MVCOutputData* record) override;
    void HideView() override {}
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;

    // Bound to each cell's upgrade button when the list is built.
    void OnUpgradeButtonClicked(engine::SceneObject* cell);

    engine::SceneObject* Cell(int number) const;
    // "DeviceIcon_<position>_<level>".
    static std::string IconName(int position, int level);
    bool Busy() const { return spending_.Waiting(); }

protected:
    void Start() override;

private:
    void InitPanel();
    void UpdatePanel();
    void DrawCell(engine::SceneObject* cell, int number);
    RedPoint* TabBadge() const;

    GoldSpending spending_;
};

}  // namespace bistro
