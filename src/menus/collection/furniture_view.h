// The view of the furniture editor and of the hub's room: the room's eight slots (the floor and
// seven pieces) always show the furniture the player wears, and the figure moves to a piece it
// likes. Open, the editor slides in its top panel and gold, and its edit mode the bottom panel of
// three tabs of furniture cells: a tap tries a piece in the room (one per slot), the total price of
// the tried pieces not owned yet shows at the side, and confirming buys and wears them.
// Named children (uiList): "QuitButton", "EditButton", "ConfirmButton", "CancelButton",
// "TabButtons" (three buttons, each named with its tab number last and holding "Image"),
// "TotalImgTxt", "TotalPrice", "Middle", "Top", "GoldBar" ("GoldCount"), "Bottom" ("Background"),
// "ScrollView" ("Viewport/Content"), "Scene", "Content", "ShareButton" ("ImageText"), "Didovaz"
// ("Button") and the slots "Background" ("Top", "Bottom"), "BookShelf", "Box", "Table", "Food",
// "Music", "WindBell", "Bed". A cell: "Button", "Locked" ("Price"), "UnLocked" ("Image"), "Equip",
// "Frame", "Icon", "CancelVisual".
#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class FurnitureOutputData;

class FurnitureView : public MVCView {
public:
    using SpriteTable = std::map<std::string, engine::SpritePtr>;

    static constexpr const char* Cell_Template_Path = "UI/Pass/Furniture/FurnitureCell";
    static constexpr const char* Furniture_Pack = "UI/Pass/Furniture";
    static constexpr const char* Icon_Pack = "UI/Pass/Furniture/Icon";
    static constexpr const char* Floor_Pack = "UI/Pass/Furniture/Floor/FurnitureFloorPack";
    static constexpr const char* Floor_Pack_2 = "UI/Pass/Furniture/Floor/FurnitureFloorPack_2";
    static constexpr const char* Cell_Prefix = "Furniture_";
    static constexpr const char* Cancel_Cell = "Cancel";
    static constexpr float Slide_Time = 0.25f;
    static constexpr float Zoom_Time = 0.15f;
    static constexpr float Price_Time = 0.2f;
    static constexpr float Share_Time = 0.2f;
    static constexpr float Share_Back_Delay = 0.3f;
    static constexpr float Edit_Zoom = 1.05f;
    static constexpr float Top_Closed_Y = 1300;
    static constexpr float Panel_Drop = 500;
    static constexpr float Panel_Drop_Notch = 380;
    static constexpr float Bottom_Shown_Y = 30;
    static constexpr float Bottom_Shown_Y_Notch = -50;
    static constexpr float Bottom_Hidden_Y = -600;
    static constexpr float Middle_Shown_X = 335;
    static constexpr float Middle_Hidden_X = 700;
    static constexpr float Tab_Selected_Y = 182;
    static constexpr float Tab_Y = 170;
    // The cells' row: the layout's spacing from cell to cell and its left inset.
    static constexpr float Cell_Spacing = 215;
    static constexpr float Cell_Left_Inset = 20;
    // The total's colours: gold enough (more than the total), not enough.
    static constexpr engine::Color Price_Colour{139 / 255.0f, 91 / 255.0f, 55 / 255.0f, 1};
    static constexpr engine::Color Price_Short_Colour{1, 60 / 255.0f, 60 / 255.0f, 1};

    // The state last handed over (not owned); null until the editor first opens.
    FurnitureOutputData* outputData = nullptr;
    SpriteTable furnitureSprite;
    SpriteTable iconSprite;
    SpriteTable floorSprite;
    // The cell template, held while the editor is open.
    std::string FurnitureCellObj;
    std::string middleState = "hide";
    int sumPrice = 0;
    bool isScaling = false;

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;
    void DestroyOther() override;

    // ---- Bound to the editor's buttons ----
    void OnEditButtonClicked();
    void OnCancelButtonClicked();
    void OnConfirmButtonClicked();
    void OnQuitButtonClicked();
    void OnTabButtonClicked(int tab);
    void OnFurnitureCellClicked(int cell);
    void OnCancelFurnitureClicked();
    void OnShareButtonClicked();

    // ---- Drawing ----
    void InitCell();
    void UpdateCell();
    void UpdateTabButtons();
    void UpdatePanel();
    void UpdatePrice();
    void ShowPrice();
    void HidePrice();
    void SetFurnitureSprite(int subType, const std::string& spriteName);
    void CheckBGTopAndBottom(const std::string& spriteName, engine::SceneObject* background);
    void OnUpdateScene(bool isInit);
    void UpdatePuddingPosition();
    void LoadSprite();
    void ClearSprite();
    void EditSucceed();
    void ShowShareBtn();
    void HideShareBtn();
    float GetTopPosY() const;
    float GetGoldBarPosY() const;
    float GetBottomInPosY() const;

    // The room object of a slot (1 floor, 2 shelf ... 8 bed), or null for another number.
    engine::SceneObject* SlotObject(int subType) const;
    // The editor is open (its panels in or sliding in), and in edit mode.
    bool IsOpen() const { return open_; }
    bool IsEditing() const { return editing_; }
    // The spot the figure stands at now (0, 6 or 8).
    int PuddingSpot() const { return puddingSpot_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Tween Run(engine::Tween tween);
    void SetUp();
    void LeaveEditMode();
    void ShowGold();
    void DrawWornFurniture();
    static bool SharingAllowed();

    bool setUp_ = false;
    bool open_ = false;
    bool editing_ = false;
    int puddingSpot_ = 0;
    engine::Tween zoom_;
    engine::Tween middle_;
};

}  // namespace bistro
