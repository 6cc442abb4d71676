// The collection book's window: three tabs with a panel each, filled afresh from the player's data
// every time the book opens. Secret items (rows of three; a silhouette until the item was ever
// owned), customer types (their figure, rare or regular, a satisfaction bar, their name once met)
// and achievements (icon, text and whether their gold is still due, "Got" once taken). The cell
// selected shows its detail below the panel; every cell carries a badge under its tab's badge.
// A tab's badges go out when the player leaves the tab or closes the book on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/resources/material.h"
#include "platform/bus/game_event_bus.h"
#include "shell/config/item_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class AchievementLoader;
struct AchievementData;
class GameCollectItemManager;
class ItemLoader;
class PlayerCollectItemData;
class RedPoint;

class CollectItemWindow : public engine::Component {
public:
    // Colours of GrayAchievementSubCellOrNot.
    static constexpr engine::Color Gray_Image{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};
    static constexpr engine::Color Gray_Title{89 / 255.0f, 66 / 255.0f, 55 / 255.0f, 1};
    static constexpr engine::Color Gray_Description{103 / 255.0f, 80 / 255.0f, 70 / 255.0f, 1};
    static constexpr engine::Color Title_Colour{124 / 255.0f, 72 / 255.0f, 47 / 255.0f, 1};
    static constexpr engine::Color Description_Colour{157 / 255.0f, 106 / 255.0f, 81 / 255.0f, 1};
    // The height of a row of cells in the three lists.
    static constexpr float Secret_Row_Height = 330;
    static constexpr float Customer_Row_Height = 250;
    static constexpr float Achievement_Row_Height = 210;

    // ---- Set by the template ----
    engine::Ref<GameCollectItemManager> gameCollectItemManager;  // taken from PassCenter when enabled
    engine::Ref<engine::SceneObject> content;  // the sliding body
    engine::Ref<engine::SceneObject> topbar;   // "SwitchButton_1".."_3"
    engine::Ref<engine::SceneObject> panels;   // "Panel_1".."_3"
    engine::Ref<engine::SceneObject> secretScrollView;
    engine::Ref<engine::SceneObject> customerScrollView;
    engine::Ref<engine::SceneObject> achievementScrollView;
    engine::MaterialPtr fillMaterial;  // a customer type not met yet
    engine::MaterialPtr fadeMaterial;  // a heart whose bar is not full
    engine::Ref<RedPoint> secretRedPoint;
    engine::Ref<RedPoint> customerRedPoint;
    engine::Ref<RedPoint> achievementRedPoint;

    // ---- State ----
    int selectedSwitchButton = 1;
    int selectedSecretCell = 0;
    int selectedCustomerCell = 0;
    int selectedAchieveCell = 0;
    bool hasInitSecretPanel = false;
    bool hasInitCustomerPanel = false;
    bool hasInitAchievementPanel = false;
    engine::Ref<engine::SceneObject> preSelectedSecretCell;
    engine::Ref<engine::SceneObject> preSelectedCustomerCell;
    engine::Ref<engine::SceneObject> preSelectedAchieveCell;
    std::shared_ptr<AchievementLoader> achievementLoader;
    std::shared_ptr<ItemLoader> itemLoader;
    PlayerCollectItemData* playerCollectItemData = nullptr;

    // ---- Bound to the scene ----
    void ClickSwitchButton1();
    void ClickSwitchButton2();
    void ClickSwitchButton3();
    void OnClickSecretCell(engine::SceneObject* button);
    void OnClickCustomerCell(engine::SceneObject* button);
    void OnClickAchieveCell(engine::SceneObject* button);
    // The book starts closing.
    void HideView();
    // An achievement reached for the first time while the book exists.
    void ReceveMsg(int key, const engine::BusMessage& message);
    // Recolours an achievement cell gray (or back); the book's own filling does not use it.
    static void GrayAchievementSubCellOrNot(engine::SceneObject* subCell, bool gray);

    // ---- Steps ----
    void InitData();
    void SelectSwitchButton(int tab);
    void FillPanel(int tab);
    void FillSecretPanel();
    void FillCustomerPanel();
    void FillAchievementPanel();
    void FillAchievementSubCell(engine::SceneObject* cell, const std::shared_ptr<const AchievementData>& row);
    void SelectSecretCell(int n);
    void SelectCustomerCell(int n);
    void SelectAchieveCell(int n);
    void UnActiveRedPoint();
    void OnUpdateAchievementCell(const std::string& refId);

    // The secret items in the order of their cells (number below 90, by item number).
    const std::vector<ItemDataPtr>& SecretItems() const { return secretItems_; }
    // The scroll view's list ("Viewport/Content") and the detail label's text of a tab.
    engine::SceneObject* ListOf(int tab) const;
    std::string DetailText(int tab) const;
    // The secret cell of number n (1-based), or null.
    engine::SceneObject* SecretSubCell(int n) const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    PlayerCollectItemData* Collection() const;
    engine::SceneObject* MakeCell(const std::string& templatePath, engine::SceneObject* list, const std::string& name);
    // A tap on the cell's "Button" calls the handler with that button.
    void WireTap(engine::SceneObject* cell, void (CollectItemWindow::*handler)(engine::SceneObject*));
    // Gives a cell's "RedPoint" its badge name, hangs it under the tab badge and registers it.
    void RegisterBadge(engine::SceneObject* cell, const std::string& name, RedPoint* tab);
    void SetDetail(engine::SceneObject* scrollView, const std::string& textId);
    static void Highlight(engine::Ref<engine::SceneObject>& previous, engine::SceneObject* cell);
    static void PlayButtonSound();

    std::vector<ItemDataPtr> secretItems_;
    GameEventBus::Subscription unlockSubscription_;
    bool started_ = false;
};

}  // namespace bistro
