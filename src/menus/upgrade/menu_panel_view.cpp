/*
 * Draws one cell per listed dish and turns a press on its button into a confirmed upgrade.
 * ShowView stores the record, builds the cells and then fills them; later messages only refill
 * them. A press passes through Check, the network test and the gold test before the confirmation
 * box opens, and the confirmed action sends the model a message instead of changing the record
 * here. Cells, record and messages share the same numbering from 1.
 */
#include "menus/upgrade/menu_panel_view.h"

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
#include "menus/upgrade/menu_panel_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"

namespace bistro {

namespace {

void Show(engine::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void SetText(engine::SceneObject* obj, const std::string& text) {
    if (auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

// Whichever of the two components the object has gets the material. A null is assigned as well,
// which is how an earlier silhouette is removed.
void SetMaterial(engine::SceneObject* obj, const engine::MaterialPtr& material) {
    if (!obj) return;
    if (auto* image = obj->GetComponent<engine::Image>()) image->material = material;
    if (auto* skeleton = obj->GetComponent<engine::SkeletonGraphic>()) skeleton->material = material;
}

}  // namespace

engine::SceneObject* MenuPanelView::Cell(int number) const {
    engine::SceneObject* scroll = FindChildInDict("ScrollView");
    return scroll ? scroll->Find(fmt::format("Viewport/Content/{}{}", Cell_Prefix, number)) : nullptr;
}

RedPoint* MenuPanelView::TabBadge() const {
    engine::SceneObject* dot = FindChildInDict("MenuRedPoint");
    return dot ? dot->GetComponent<RedPoint>() : nullptr;
}

void MenuPanelView::ShowView(MVCOutputData* record) {
    auto* data = dynamic_cast<MenuPanelOutputData*>(record);
    if (!data) {
        engine::Log::Error("MenuPanelView: shown without a recipe tab record");
        return;
    }
    // The record must be stored first, because InitPanel and UpdatePanel both return at once
    // without it.
    outputData = data;
    InitPanel();
    if (auto* title = FindChildInDict("TitleText"))
        SetText(title, CommonUtils::GetStr(LocalString::TryGet("Menu_Panel_Title")));
    UpdatePanel();
}

void MenuPanelView::HandleMessage(const std::string& message, const std::string& /*parameter*/, MVCOutputData* record) {
    // A record of another type leaves the stored one in place. The parameter isn't needed, as the
    // redraw covers every cell.
    if (auto* data = dynamic_cast<MenuPanelOutputData*>(record)) outputData = data;
    if (message == MenuPanelMessage::UpgradeMenu) UpdatePanel();
}

void MenuPanelView::InitPanel() {
    engine::SceneObject* scroll = FindChildInDict("ScrollView");
    if (!outputData || !scroll) return;
    // The button callback holds a reference it tests on each press, so a press that comes after
    // the view is gone does nothing.
    engine::Ref<MenuPanelView> self(this);
    const MenuPanelOutputData* data = outputData;
    UpgradeUtils::BuildListCells(
        *this, scroll->Find("Viewport/Content"), outputData->Count(), Cell_Template, Cell_Prefix,
        RedPointManager::Group_Menu, TabBadge(), [data](int i) { return data->Dish(i)->refId; },
        [self](engine::SceneObject* c) {
            if (MenuPanelView* view = self.get()) view->OnUpgradeButtonClicked(c);
        },
        true);
    if (engine::SceneObject* tip = sceneObject()->Find("MiniTip/TipImage")) SetFontPack(tip, "FoodMenu_MiniTipsWord");
}

void MenuPanelView::UpdatePanel() {
    if (!outputData) return;
    for (int i = 1; i <= outputData->Count(); ++i)
        if (engine::SceneObject* cell = Cell(i)) DrawCell(cell, i);
}

void MenuPanelView::DrawMaterial(engine::SceneObject* item, const std::string& itemRefId, int needed) {
    if (!item) return;
    // An empty id, from a set the table doesn't give, hides the whole item; a later draw with an
    // id shows it again.
    item->SetActive(!itemRefId.empty());
    if (itemRefId.empty()) return;
    const int held = outputData->Held(itemRefId);
    const bool enough = held >= needed;
    engine::SceneObject* icon = item->Find("Image");
    if (icon) {
        // The number is cut from the id and put back into the sprite name, so item_101 asks for
        // sprite item_101.
        const int number = UpgradeUtils::CellNumber(itemRefId);
        CommonUtils::ChangeSprite(icon, SubSpriteManagerConstant::PACK_MATERIAL_ICON, fmt::format("item_{}", number));
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->color = enough ? engine::Color::White()
                                  : engine::Color{Short_Icon_Grey, Short_Icon_Grey, Short_Icon_Grey, 1};
        }
    }
    engine::SceneObject* count = item->Find("NumVisual/Text");
    // With 3 held of 4 needed the label reads "3/4" in the short colour, the icon turns grey and
    // Image_2 replaces Image_1.
    SetText(count, fmt::format("{}/{}", held, needed));
    if (auto* label = count ? count->GetComponent<engine::Text>() : nullptr) label->color = enough ? Enough_Color : Short_Color;
    Show(item->Find("NumVisual/Image_1"), enough);
    Show(item->Find("NumVisual/Image_2"), !enough);
}

void MenuPanelView::DrawCell(engine::SceneObject* cell, int number) {
    FoodMenuDataPtr dish = outputData->Dish(number);
    if (!dish) return;
    const int level = outputData->Level(number);
    // 1-3. The pair of the next upgrade against what is held.
    const int set = MenuPanelOutputData::MaterialSet(level);
    DrawMaterial(cell->Find("Content/Background/Visual/Item_1"), outputData->FirstMaterial(set),
                 MenuPanelOutputData::First_Material_Num);
    DrawMaterial(cell->Find("Content/Background/Visual/Item_2"), outputData->SecondMaterial(set),
                 MenuPanelOutputData::Second_Material_Num);
    const FoodMenuLevelDataPtr row = dish->GetLevelData(level > 0 ? level : 1);
    SetText(cell->Find("Content/Background/Name"),
            level > 0 && row ? CommonUtils::GetStr(LocalString::TryGet(row->name)) : std::string("???"));
    // 4-8. The dish at its level (a silhouette while not had), and the button.
    engine::SceneObject* button = cell->Find("Content/UpgradeButton");
    if (!button) return;
    engine::SceneObject* food = button->Find("Food");
    if (auto* skeleton = food ? food->GetComponent<engine::SkeletonGraphic>() : nullptr) {
        // The skin name is set before Initialize so that the skeleton is built with it. Dish
        // foodMenu_5 gives "5_1" both when not had and at level 1, and "5_3" at level 3.
        skeleton->initialSkinName = fmt::format("{}_{}", UpgradeUtils::CellNumber(dish->refId), level > 0 ? level : 1);
        skeleton->Initialize(true);
    }
    // Null for a dish the player has, so the redraw after a change also clears the fill material.
    const engine::MaterialPtr silhouette = level > 0 ? nullptr : FindMateralInDict(Fill_Material);
    SetMaterial(food, silhouette);
    SetMaterial(button->Find("Dish"), silhouette);
    UpgradeUtils::DrawUpgradeButton(button, level, MenuPanelOutputData::Top_Level, outputData->Price(level));
}

void MenuPanelView::OnUpgradeButtonClicked(engine::SceneObject* cell) {
    // While a confirmation is waiting, further presses are dropped, without even the sound.
    if (!outputData || !cell || Busy()) return;
    const int number = UpgradeUtils::CellNumber(cell->name());
    const int level = outputData->Level(number);
    FoodMenuDataPtr dish = outputData->Dish(number);
    // 2. Every press sounds, a refused one too.
    UpgradeUtils::PlaySound(AudioConstant::Button);
    const RecipeUpgrade check = outputData->Check(number);
    // This return also covers a cell with no dish, so dish can be used without a test below, and
    // level is 1 to 3 from here on.
    if (check == RecipeUpgrade::NotOffered) return;
    // Nothing is charged for an upgrade the tables cannot make.
    if (check == RecipeUpgrade::Unavailable) {
        engine::Log::Error("MenuPanelView: {} has no upgrade from level {} in the tables", dish->refId, level);
        UpgradeUtils::ShowMessage(UpgradeUtils::Upgrade_Unavailable_Text_Id);
        return;
    }
    // 3-5. Materials, network, gold.
    if (check == RecipeUpgrade::MaterialNotEnough) {
        UpgradeUtils::ShowMessage(UpgradeUtils::Material_Not_Enough_Text_Id);
        return;
    }
    // This comes after the material test, so a player short of materials is told that first.
    if (UpgradeUtils::NetworkBlocksSpending()) return;
    GameManager* core = GameManager::instance.get();
    PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
    const int price = outputData->Price(level);
    // Gold equal to the price is enough; a missing money record counts as not enough.
    if (!money || money->GetGoldCount() < price) {
        UpgradeUtils::ShowMessage(PlayerMoneyData::Gold_Not_Enough_Text_Id);
        return;
    }
    // 6. Confirmed: the gold, then the change.
    const std::string parameter =
        fmt::format("{},{},{}", number, outputData->FirstMaterial(level), outputData->SecondMaterial(level));
    // The box may outlive the view or the cell, so the callbacks hold references and look the view
    // up again when they run.
    engine::Ref<MenuPanelView> self(this);
    engine::Ref<engine::SceneObject> target(cell);
    spending_.Ask({price, Confirm_Text_Id, fmt::format("{}_{}", dish->refId, level),
                   [self, number, level] {
                       // Things may change while the box is open, so the level must still be the
                       // one that was priced and Check must still pass. Otherwise the price and
                       // the pair captured here could belong to another upgrade.
                       MenuPanelView* view = self.get();
                       return view && view->outputData && view->outputData->Level(number) == level &&
                              view->outputData->Check(number) == RecipeUpgrade::Possible;
                   },
                   [self, target, parameter] {
                       MenuPanelView* view = self.get();
                       if (!view) return;
                       // The text was put together at the press, so the model takes the pair the
                       // player was shown.
                       view->DispatchMessage(MenuPanelMessage::UpgradeMenu, parameter);
                       UpgradeUtils::PlayUpEffect(target.get());
                   }});
}

}  // namespace bistro
