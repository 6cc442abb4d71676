/*
 * Draws the chef tab from its record and turns presses into messages. InitPanel builds the grid's
 * rows and binds their buttons, UpdateEquippedChefList draws the working slots and team totals,
 * and UpdatePanel fills the cells, which must exist by then. A press is checked against the record
 * and sent on with DispatchMessage; HandleMessage then redraws what that message touched. Cells
 * are found by the numbers in their object names, so the names given while building and the index
 * arithmetic have to agree.
 */
#include "menus/upgrade/chef_panel_view.h"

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
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_data.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "menus/ready/choose_chef_button.h"
#include "menus/upgrade/chef_panel_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_money_data.h"

namespace bistro {

namespace {

constexpr const char* Buy_Chef_Text_Id = "Buy_Chef";

// Accepts null, so callers can pass the result of Find without testing it first.
void Show(engine::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void SetText(engine::SceneObject* obj, const std::string& text) {
    if (auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

std::string Said(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

// Sets one value for red, green and blue and keeps the figure opaque: 1 shows the full colours,
// less darkens them.
void Tint(engine::SceneObject* figure, float grey) {
    if (auto* graphic = figure ? figure->GetComponent<engine::SkeletonGraphic>() : nullptr)
        graphic->color = {grey, grey, grey, 1};
}

// The ability under a cell or slot: its icon and "+value%", hidden for a chef without one.
void DrawAbility(engine::SceneObject* ability, const ChefData& chef) {
    if (!ability) return;
    const std::string icon = ChefPanelView::AbilityIcon(chef);
    // Set both ways, because the same slot object is redrawn for different chefs and may have been
    // hidden by the one before.
    ability->SetActive(!icon.empty());
    if (icon.empty()) return;
    if (engine::SceneObject* image = ability->Find("Icon"))
        CommonUtils::ChangeSprite(image, SubSpriteManagerConstant::SIGN_PACK, icon);
    SetText(ability->Find("Text"), ChefPanelView::AbilityText(chef));
}

void DrawRank(engine::SceneObject* rank, const ChefData& chef) {
    if (!rank) return;
    const std::string sprite = ChefPanelView::GetRankResource(chef.level);
    rank->SetActive(!sprite.empty());
    if (!sprite.empty()) CommonUtils::ChangeSprite(rank, SubSpriteManagerConstant::SIGN_PACK, sprite);
}

// The skin number is passed on as text, and the figure is switched on before it is posed.
void DrawFigure(engine::SceneObject* figure, const ChefData& chef) {
    if (!figure) return;
    figure->SetActive(true);
    ChooseChefButton::FreezeChef(figure, chef.skeleton, std::to_string(chef.skin), ChefPanelView::Idle_Animation);
}

}  // namespace

// ---- Look-ups ----

std::string ChefPanelView::GetRankResource(int rank) { return ChooseChefButton::RankMark(rank); }

std::string ChefPanelView::AbilityIcon(const ChefData& chef) {
    const ChefAbility ability = ChefAbility::Of(chef);
    if (ability.kind == ChefAbilityKind::None) return "";
    // The enum's number is part of the sprite name, so renumbering ChefAbilityKind would pick
    // other icons: WheelProbability asks for "ChefMenu_Icon_3".
    return fmt::format("ChefMenu_Icon_{}", static_cast<int>(ability.kind));
}

std::string ChefPanelView::AbilityText(const ChefData& chef) {
    const ChefAbility ability = ChefAbility::Of(chef);
    return ability.kind == ChefAbilityKind::None ? std::string() : fmt::format("+{}%", ability.value);
}

// Works back from a pressed cell to its place in the displayed list, through the cell's own number
// and that of the row two levels above it. Returns -1 when the names don't fit, which
// DisplayedChef and IsGot answer with null and false.
int ChefPanelView::GridIndex(const engine::SceneObject* cell) {
    const engine::SceneObject* content = cell ? cell->parent() : nullptr;
    const engine::SceneObject* row = content ? content->parent() : nullptr;
    if (!row) return -1;
    const int i = UpgradeUtils::CellNumber(cell->name());
    const int j = UpgradeUtils::CellNumber(row->name());
    if (i < 1 || i > Cells_Per_Row || j < 1) return -1;
    // Both numbers start at 1, so this equals 3 * (j - 1) + (i - 1) with three cells per row: cell
    // 2 of row 3 gives 2 + 9 - 4 = 7. The 4 is Cells_Per_Row + 1 and has to change along with it.
    return i + Cells_Per_Row * j - 4;
}

// The inverse of GridIndex: index 7 leads to row 7 / 3 + 1 = 3 and cell 7 % 3 + 1 = 2. Gives null
// when that row or cell has not been built.
engine::SceneObject* ChefPanelView::Cell(int index) const {
    engine::SceneObject* content = FindChildInDict("ScrollView");
    content = content ? content->Find("Viewport/Content") : nullptr;
    if (!content || index < 0) return nullptr;
    return content->Find(fmt::format("{}{}/Content/{}{}", Row_Prefix, index / Cells_Per_Row + 1, Cell_Prefix,
                                     index % Cells_Per_Row + 1));
}

engine::SceneObject* ChefPanelView::Slot(int slot) const {
    engine::SceneObject* list = FindChildInDict("EquippedChefList");
    return list ? list->Find(fmt::format("{}{}", Slot_Prefix, slot)) : nullptr;
}

RedPoint* ChefPanelView::TabBadge() const {
    engine::SceneObject* dot = FindChildInDict("ChefRedPoint");
    return dot ? dot->GetComponent<RedPoint>() : nullptr;
}

// ---- Showing ----

void ChefPanelView::Start() { InitText(); }

// Called from both Start and ShowView, so the texts are set whichever comes first; the flag makes
// the later call do nothing.
void ChefPanelView::InitText() {
    if (textsSet_) return;
    textsSet_ = true;
    SetText(FindChildInDict("TitleText"), Said("Chef_Panel_Title"));
    SetText(FindChildInDict("EffectText"), Said("Chef_Panel_Ability_Total"));
    // Text ids follow the order of the children: the first child takes the id ending in 1.
    if (engine::SceneObject* description = FindChildInDict("Description"))
        for (int i = 0; i < description->childCount(); ++i)
            SetText(description->GetChild(i)->Find("Text"), Said(fmt::format("Chef_Panel_Ability_Description_{}", i + 1)));
}

void ChefPanelView::ShowView(MVCOutputData* record) {
    auto* data = dynamic_cast<ChefPanelOutputData*>(record);
    if (!data) {
        engine::Log::Error("ChefPanelView: shown without a chef tab record");
        return;
    }
    // Stored before the drawing calls, as they read the record through this member and return at
    // once while it is null.
    outputData = data;
    InitText();
    InitPanel();
    UpdateEquippedChefList();
    UpdatePanel();
}

void ChefPanelView::HandleMessage(const std::string& message, const std::string& /*parameter*/, MVCOutputData* record) {
    if (auto* data = dynamic_cast<ChefPanelOutputData*>(record)) outputData = data;
    if (message == ChefPanelMessage::BuyChef) {
        // A purchase only redraws the cells in place, so the rows and their button bindings stay.
        UpdatePanel();
    } else if (message == ChefPanelMessage::EquippedChefClicked || message == ChefPanelMessage::ExchangeChef) {
        // Selecting a slot or exchanging a chef changes which chefs the grid holds, so the rows
        // are built again before UpdatePanel fills them by index.
        InitPanel();
        UpdateEquippedChefList();
        UpdatePanel();
    }
}

void ChefPanelView::InitPanel() {
    engine::SceneObject* scroll = FindChildInDict("ScrollView");
    engine::SceneObject* content = scroll ? scroll->Find("Viewport/Content") : nullptr;
    if (!content || !outputData) return;
    // 1. The rows go.
    UpgradeUtils::ClearChildren(content);
    // 2. The tab's badge starts its cells afresh.
    RedPoint* tabBadge = TabBadge();
    // Comes before the loop, in which SetCellBadge hands this same tab badge to every filled cell.
    UpgradeUtils::ResetTabBadge(tabBadge, RedPointManager::Group_Chef);
    // 3. A row per three chefs.
    const std::string rowPath = FindPrefabInDict(Row_Template);
    const int n = static_cast<int>(outputData->displayedChefDataList.size());
    // Rounds up, so a last row that is partly filled still gets built: 7 chefs give (7 + 2) / 3 =
    // 3 rows, and 0 chefs give none.
    const int rows = (n + Cells_Per_Row - 1) / Cells_Per_Row;
    // The button callbacks hold this reference and test it on each press, instead of relying on a
    // bare this pointer that the view might not outlive.
    engine::Ref<ChefPanelView> self(this);
    for (int j = 1; j <= rows; ++j) {
        engine::SceneObject* row = engine::Resources::Current().Instantiate(rowPath, content);
        if (!row) {
            engine::Log::Error("ChefPanelView: no row template {}", rowPath);
            return;
        }
        // Cell and GridIndex depend on this name; the row number starts at 1.
        row->SetName(fmt::format("{}{}", Row_Prefix, j));
        for (int i = 1; i <= Cells_Per_Row; ++i) {
            engine::SceneObject* cell = row->Find(fmt::format("Content/{}{}", Cell_Prefix, i));
            if (!cell) continue;
            // Must match GridIndex, which finds the chef again on a press: row 3, cell 2 gives 3 *
            // 2 + 1 = 7.
            const int index = Cells_Per_Row * (j - 1) + (i - 1);
            ChefDataPtr chef = outputData->DisplayedChef(index);
            // Hides the places left over in the last row; with 7 chefs, cells 2 and 3 of row 3.
            cell->SetActive(chef != nullptr);
            if (!chef) continue;
            UpgradeUtils::BindCell(cell, "BuyButton/Button", [self](engine::SceneObject* c) {
                if (ChefPanelView* view = self.get()) view->OnBuyButtonClicked(c);
            });
            UpgradeUtils::BindCell(cell, "Button", [self](engine::SceneObject* c) {
                if (ChefPanelView* view = self.get()) view->OnChefButtonClicked(c);
            });
            // Rank and ability are drawn here, once per build, because owning a chef does not
            // change them. DrawCell handles the parts that do depend on it.
            DrawRank(cell->Find("Rank"), *chef);
            DrawAbility(cell->Find("Ability"), *chef);
            UpgradeUtils::SetCellBadge(cell, chef->refId, RedPointManager::Group_Chef, tabBadge);
        }
    }
    // 4-5. The list's height, and the badges lit from the stored flags.
    UpgradeUtils::FitContent(content, rows, true);
    UpgradeUtils::ShowGroupBadges(RedPointManager::Group_Chef, tabBadge);
}

// Redraws the three working slots and then the team totals. Each part is set for filled and empty
// slots alike, so a slot that has lost its chef shows nothing of the previous one.
void ChefPanelView::UpdateEquippedChefList() {
    if (!outputData) return;
    for (int k = 1; k <= ChefPanelOutputData::Slot_Count; ++k) {
        engine::SceneObject* slot = Slot(k);
        if (!slot) continue;
        if (auto* frame = slot->GetComponent<engine::Image>()) {
            // The selected frame marks the slot up for exchange; with No_Slot (-1) no slot
            // matches. A sprite that is not set leaves the frame as it is.
            const engine::SpritePtr& sprite = k == outputData->selectedEquippedChef ? charFrameSelected : charFrameNormal;
            if (sprite) {
                frame->sprite = sprite;
                frame->SetNativeSize();
            }
        }
        PlayerChefInfoPtr chef = outputData->SlotChef(k);
        // The entry alone is not enough: the drawing below dereferences chefData, so a chef
        // without its table row counts as an empty slot.
        const bool filled = chef && chef->chefData;
        Show(slot->Find("ChiChef"), filled);
        Show(slot->Find("Grass"), filled);
        Show(slot->Find("Rank"), filled);
        Show(slot->Find("Ability"), filled);
        if (!filled) continue;
        DrawFigure(slot->Find("ChiChef"), *chef->chefData);
        Tint(slot->Find("ChiChef"), 1);
        DrawRank(slot->Find("Rank"), *chef->chefData);
        DrawAbility(slot->Find("Ability"), *chef->chefData);
    }
    // The team's sums, each capped at what the kitchen uses.
    const std::array<int, 3> totals = ChefAbility::CappedTotals(outputData->equippedChefList);
    // The totals array starts at 0 while kinds and labels start at 1. Cook-time cuts of 10 and 8
    // under a cap of 30 read "+ 18 / 30".
    for (int k = 1; k <= 3; ++k)
        SetText(FindChildInDict(fmt::format("AbilityText_{}", k)),
                fmt::format("+ {} / {}", totals[static_cast<std::size_t>(k - 1)],
                            ChefAbility::Cap(static_cast<ChefAbilityKind>(k))));
}

void ChefPanelView::UpdatePanel() {
    if (!outputData) return;
    // Looks each cell up by index, so the rows must come from an InitPanel run on the same
    // displayed list.
    for (int index = 0; index < static_cast<int>(outputData->displayedChefDataList.size()); ++index)
        if (engine::SceneObject* cell = Cell(index)) DrawCell(cell, index);
}

// Shows one of three states: owned, for sale, or obtainable in another way. Needs outputData to be
// set, which UpdatePanel checks before calling.
void ChefPanelView::DrawCell(engine::SceneObject* cell, int index) {
    ChefDataPtr chef = outputData->DisplayedChef(index);
    if (!chef) return;
    engine::SceneObject* figure = cell->Find("ChiChef");
    DrawFigure(figure, *chef);
    SetText(cell->Find("Name"), Said(chef->name));
    engine::SceneObject* way = cell->Find("AcessWay");
    engine::SceneObject* buy = cell->Find("BuyButton");
    engine::SceneObject* got = cell->Find("HasGot");
    // All three parts are hidden first, so a cell redrawn after a purchase loses its buy button
    // before the owned mark appears.
    Show(way, false);
    Show(buy, false);
    Show(got, false);
    if (outputData->IsGot(index)) {
        Show(got, true);
        SetText(got ? got->Find("Text") : nullptr, Said("Chef_Panel_Has_Got"));
        // Restores full colour, since this same figure may have been greyed while the chef was not
        // owned.
        Tint(figure, 1);
        return;
    }
    switch (chef->gainWay) {
        case ChefGainWay::InviteFriend:
            Show(way, true);
            SetText(way ? way->Find("Bg/Text") : nullptr, Said("UNLOCK_WITH_INVITE_FRIEND"));
            break;
        case ChefGainWay::PurchaseWithGold:
            Show(buy, true);
            SetText(buy ? buy->Find("Price") : nullptr, std::to_string(chef->gold));
            break;
        case ChefGainWay::LevelUnlock:
            Show(way, true);
            // The level number packs two parts, split at the hundreds: 503 fills the text with "5"
            // and "3", and 512 with "5" and "12".
            SetText(way ? way->Find("Bg/Text") : nullptr,
                    UpgradeUtils::Format("Chef_Panel_Level_Unlock", std::to_string(chef->unLockLevel / 100),
                                         std::to_string(chef->unLockLevel % 100)));
            break;
        case ChefGainWay::None: break;
    }
    // Reached for every chef not owned, including one with no way to gain it, which gets the grey
    // figure and no caption.
    Tint(figure, Not_Got_Grey);
}

// ---- Presses ----

void ChefPanelView::OnBuyButtonClicked(engine::SceneObject* cell) {
    if (!outputData || Busy()) return;
    const int index = GridIndex(cell);
    ChefDataPtr chef = outputData->DisplayedChef(index);
    // Only a chef sold for gold that the player does not own yet.
    if (!chef || outputData->IsGot(index) || chef->gainWay != ChefGainWay::PurchaseWithGold) return;
    if (UpgradeUtils::NetworkBlocksSpending()) return;
    GameManager* core = GameManager::instance.get();
    PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
    if (!money) return;
    // Having exactly the price is enough; only a smaller amount brings up the message.
    if (money->GetGoldCount() < chef->gold) {
        UpgradeUtils::ShowMessage(PlayerMoneyData::Gold_Not_Enough_Text_Id);
    } else {
        // Copied by value for the two functions below, so they need neither the record nor the
        // cell, both of which may have changed by the time they run.
        const std::string refId = chef->refId;
        engine::Ref<ChefPanelView> self(this);
        spending_.Ask({chef->gold, Buy_Chef_Text_Id, refId,
                       [refId] {
                           // Fetches the player's chefs anew instead of keeping a pointer, and
                           // answers true only while the chef is still not owned.
                           GameManager* game = GameManager::instance.get();
                           PlayerChefData* chefs = game ? game->GetPlayerChefData() : nullptr;
                           return chefs && !chefs->IsUnlockChef(refId);
                       },
                       [self, refId] {
                           // The message goes out before the notice opens. The notice depends on
                           // the hub and not on this view, so it can still appear if the view is
                           // gone.
                           if (ChefPanelView* view = self.get()) view->DispatchMessage(ChefPanelMessage::BuyChef, refId);
                           PassCenter* hub = PassCenter::Live();
                           if (NewFunctionController* notice = hub ? hub->newFunctionController.get() : nullptr) {
                               NewFunctionInputData input;
                               input.functionRefId.push_back(refId);
                               notice->ShowView(&input);
                           }
                       }});
    }
    UpgradeUtils::PlaySound(AudioConstant::Button);
}

// Sends the slot number for a first and a repeated press alike; the model decides whether that
// selects or cancels. Empty slots are ignored without a sound.
void ChefPanelView::OnEquippedChefClicked(engine::SceneObject* cell) {
    if (!outputData || !cell || Busy()) return;
    const int k = UpgradeUtils::CellNumber(cell->name());
    if (!outputData->SlotChef(k)) return;
    UpgradeUtils::PlaySound(AudioConstant::Button);
    DispatchMessage(ChefPanelMessage::EquippedChefClicked, std::to_string(k));
}

void ChefPanelView::OnChefButtonClicked(engine::SceneObject* cell) {
    // Pressing a grid chef means something only while a slot is selected; otherwise it is ignored.
    if (!outputData || Busy() || outputData->selectedEquippedChef == ChefPanelOutputData::No_Slot) return;
    PlayerChefInfoPtr leaving = outputData->SlotChef(outputData->selectedEquippedChef);
    const int index = GridIndex(cell);
    ChefDataPtr coming = outputData->DisplayedChef(index);
    // An index of -1 from GridIndex ends here too, as DisplayedChef returns null for it.
    if (!leaving || !leaving->chefData || !coming || !outputData->IsGot(index)) return;
    // The order matters: the model takes the part before "&" as the chef who leaves and the part
    // after it as the one who comes in.
    DispatchMessage(ChefPanelMessage::ExchangeChef, leaving->chefData->refId + "&" + coming->refId);
    UpgradeUtils::PlaySound(AudioConstant::Button);
}

}  // namespace bistro
