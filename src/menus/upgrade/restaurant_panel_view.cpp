/*
 * Draws the device list and turns a press on a cell's button into a paid upgrade. Showing the view
 * takes the model's record, builds the cells and then fills them; every later redraw goes through
 * UpdatePanel on the same cells. A press passes the offer, the network and the gold in turn before
 * the spending question is asked. On its success the view only sends the cell number as a message,
 * and the changed level comes back through HandleMessage. Cell numbers count from 1 and tie the
 * cell's name, the record and the text ids together.
 */
#include "menus/upgrade/restaurant_panel_view.h"

#include <fmt/format.h>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "menus/upgrade/restaurant_panel_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"

namespace bistro {

namespace {

void SetText(engine::SceneObject* obj, const std::string& text) {
    if (auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

std::string Said(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

}  // namespace

std::string RestaurantPanelView::IconName(int position, int level) { return fmt::format("DeviceIcon_{}_{}", position, level); }

// Finds a built cell by its name, so number 3 looks for Viewport/Content/Device_3. Null when the
// scroll view or that cell is not there.
engine::SceneObject* RestaurantPanelView::Cell(int number) const {
    engine::SceneObject* scroll = FindChildInDict("ScrollView");
    return scroll ? scroll->Find(fmt::format("Viewport/Content/{}{}", Cell_Prefix, number)) : nullptr;
}

RedPoint* RestaurantPanelView::TabBadge() const {
    engine::SceneObject* dot = FindChildInDict("RestaurantRedPoint");
    return dot ? dot->GetComponent<RedPoint>() : nullptr;
}

void RestaurantPanelView::Start() { SetText(FindChildInDict("TitleText"), Said("Restaurant_Panel_Title")); }

void RestaurantPanelView::ShowView(MVCOutputData* record) {
    auto* data = dynamic_cast<RestaurantPanelOutputData*>(record);
    if (!data) {
        engine::Log::Error("RestaurantPanelView: shown without a device tab record");
        return;
    }
    outputData = data;
    SetText(FindChildInDict("TitleText"), Said("Restaurant_Panel_Title"));
    InitPanel();
    // Must follow InitPanel, since the cells are looked up by the names given to them there.
    UpdatePanel();
}

void RestaurantPanelView::HandleMessage(const std::string& message, const std::string& /*parameter*/,
                                        MVCOutputData* record) {
    // The record is taken over before the redraw, which reads the levels from outputData.
    if (auto* data = dynamic_cast<RestaurantPanelOutputData*>(record)) outputData = data;
    if (message == RestaurantPanelMessage::UpgradeDevice) UpdatePanel();
}

void RestaurantPanelView::InitPanel() {
    engine::SceneObject* scroll = FindChildInDict("ScrollView");
    if (!outputData || !scroll) return;
    // The button callback outlives this call, so it holds the view through a Ref and tests it at
    // each press.
    engine::Ref<RestaurantPanelView> self(this);
    // The lookup below keeps this plain pointer, so it may be used only while the record lives.
    const RestaurantPanelOutputData* data = outputData;
    // The scroll position stays where the player left it.
    UpgradeUtils::BuildListCells(
        *this, scroll->Find("Viewport/Content"), outputData->Count(), Cell_Template, Cell_Prefix,
        RedPointManager::Group_Restaurant, TabBadge(), [data](int i) { return data->Device(i)->refId; },
        [self](engine::SceneObject* c) {
            if (RestaurantPanelView* view = self.get()) view->OnUpgradeButtonClicked(c);
        },
        false);
}

void RestaurantPanelView::UpdatePanel() {
    if (!outputData) return;
    for (int i = 1; i <= outputData->Count(); ++i)
        if (engine::SceneObject* cell = Cell(i)) DrawCell(cell, i);
}

void RestaurantPanelView::DrawCell(engine::SceneObject* cell, int number) {
    DeviceDataPtr device = outputData->Device(number);
    if (!device) return;
    const int level = outputData->Level(number);
    const bool unlocked = level > 0;
    // 1. The texts.
    if (unlocked) {
        SetText(cell->Find("Content/Background/Description"), Said(fmt::format("Restaurant_Panel_Device_Description_{}", number)));
        // The text id takes cell and level: cell 2 at level 1 uses
        // Restaurant_Panel_Device_2_Level_1, filled with the value of level 2.
        SetText(cell->Find("Content/Background/Ability"),
                UpgradeUtils::Format(fmt::format("Restaurant_Panel_Device_{}_Level_{}", number, level),
                                     std::to_string(RestaurantPanelOutputData::EffectValue(*device, level))));
    } else {
        SetText(cell->Find("Content/Background/Description"), Said("Device_Question"));
        SetText(cell->Find("Content/Background/Ability"), "");
    }
    // 2-5. The icon of the level (a silhouette of level 1 while locked), and the button.
    engine::SceneObject* button = cell->Find("Content/UpgradeButton");
    if (!button) return;
    if (engine::SceneObject* icon = button->Find("DeviceIcon")) {
        // There is no icon for level 0, so a locked device in cell 2 borrows DeviceIcon_2_1 and
        // gets its silhouette from the material below.
        CommonUtils::ChangeSprite(icon, SubSpriteManagerConstant::PACK_DEVICE_ICON, IconName(number, unlocked ? level : 1));
        // The null material matters on a redraw: it takes the silhouette off a cell that was drawn
        // locked before.
        if (auto* image = icon->GetComponent<engine::Image>()) image->material = unlocked ? nullptr : FindMateralInDict(Fill_Material);
    }
    UpgradeUtils::DrawUpgradeButton(button, level, device->maxLevel, outputData->Price(number));
}

void RestaurantPanelView::OnUpgradeButtonClicked(engine::SceneObject* cell) {
    // While an earlier spending question is waiting, further presses are dropped, so one view
    // never has two questions open.
    if (!outputData || !cell || Busy()) return;
    const int number = UpgradeUtils::CellNumber(cell->name());
    const DeviceUpgrade check = outputData->Check(number);
    if (check == DeviceUpgrade::NotOffered) return;
    // Not null here, because Check answers NotOffered for a cell without a device.
    DeviceDataPtr device = outputData->Device(number);
    const int level = outputData->Level(number);
    // Nothing is charged for an upgrade the table cannot price.
    if (check == DeviceUpgrade::Unavailable) {
        engine::Log::Error("RestaurantPanelView: {} has no price from level {}", device->refId, level);
        UpgradeUtils::ShowMessage(UpgradeUtils::Upgrade_Unavailable_Text_Id);
        return;
    }
    // 2. The network, with no sound.
    if (UpgradeUtils::NetworkBlocksSpending()) return;
    GameManager* core = GameManager::instance.get();
    PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
    // Above 0 at this point, as Check found the upgrade Possible. Gold equal to the price is
    // enough: 300 held pays a price of 300.
    const int price = outputData->Price(number);
    // 3. The gold, or the confirmation.
    if (!money || money->GetGoldCount() < price) {
        UpgradeUtils::ShowMessage(PlayerMoneyData::Gold_Not_Enough_Text_Id);
    } else {
        engine::Ref<RestaurantPanelView> self(this);
        // The answer comes later, when the view or the cell may be gone, so both are held through
        // a Ref.
        engine::Ref<engine::SceneObject> target(cell);
        // The question gets the price, its text, a reason made of the device id and the level
        // being left, a condition and the action to run.
        spending_.Ask({price, Confirm_Text_Id, fmt::format("{}_{}", device->refId, level),
                       [self, number, level] {
                           // True only while the device is still at the level that was priced. A
                           // question asked at level 2 no longer holds once the device is at level
                           // 3, where another price applies.
                           RestaurantPanelView* view = self.get();
                           return view && view->outputData && view->outputData->Level(number) == level &&
                                  view->outputData->Check(number) == DeviceUpgrade::Possible;
                       },
                       [self, target, number] {
                           RestaurantPanelView* view = self.get();
                           if (!view) return;
                           // The message carries the cell number, not the device id; the model
                           // turns "3" back into the third device of the same record.
                           view->DispatchMessage(RestaurantPanelMessage::UpgradeDevice, std::to_string(number));
                           UpgradeUtils::PlayUpEffect(target.get());
                       }});
    }
    // 4.
    UpgradeUtils::PlaySound(AudioConstant::Button);
}

}  // namespace bistro
