/*
 * Turns player data and taps into cells, badges and gold purchases for several screens. Rebuilding
 * a list empties its content and resets the tab's badge, then creates, names, binds and badges
 * each new cell, and ends with the scroll height and the group's badges. A purchase starts in
 * GoldSpending::Ask, which opens the box; its confirm callback leads to Spend, where the gold goes
 * before the change is made. The helpers keep no state of their own and work on live singletons,
 * while each GoldSpending holds one shared flag that says its box is unanswered.
 */
#include "menus/upgrade/upgrade_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/resources/resources.h"
#include "framework/mvc/mvc_view.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/string_utils.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "platform/sdk/sdk_utils.h"
#include "platform/sdk_manager/sdk_channel.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"

namespace bistro {

// Only plain digits count: "Suit_007" gives 7, while "Suit_" and "Suit_-3" give 0. Lists number
// their cells from 1, so 0 can stand for no cell.
int UpgradeUtils::CellNumber(const std::string& name) {
    const std::size_t at = name.rfind('_');
    if (at == std::string::npos || at + 1 >= name.size()) return 0;
    // Nine digits at most, so the largest value is 999999999, which fits a 32-bit int; atoi has no
    // defined result for a number out of range.
    const std::string digits = name.substr(at + 1);
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::atoi(digits.c_str());
}

void UpgradeUtils::PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

void UpgradeUtils::ShowMessage(const std::string& textId) {
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow(textId);
}

bool UpgradeUtils::NetworkBlocksSpending() {
    // The connection is asked about only on this one channel. On another channel, or with no SDK
    // manager alive, spending goes ahead and no box appears.
    const ZappzSDKManager* facade = ZappzSDKManager::instance.get();
    if (!facade || facade->curSDKChannel != SDKChannel::YiJie_Pelnor || SDKUtils::IsCanConnet()) return false;
    ShowMessage(PlayerMoneyData::Network_No_Connet_Text_Id);
    return true;
}

// The replacements run one after the other, so a "{1}" inside the first value would be filled by
// the second one too.
std::string UpgradeUtils::Format(const std::string& textId, const std::string& first, const std::string& second) {
    std::string text = CommonUtils::GetStr(LocalString::TryGet(textId));
    text = StringUtils::ReplaceAll(text, "{0}", first);
    return StringUtils::ReplaceAll(text, "{1}", second);
}

GamePassManager* UpgradeUtils::Navigation() {
    PassCenter* hub = PassCenter::Live();
    return hub ? hub->gamePassManager.get() : nullptr;
}

RedPointManager* UpgradeUtils::Badges() {
    PassCenter* hub = PassCenter::Live();
    return hub ? hub->redPointManager.get() : nullptr;
}

void UpgradeUtils::SetCellBadge(engine::SceneObject* cell, const std::string& name, const std::string& group,
                                RedPoint* tabBadge) {
    engine::SceneObject* dot = cell ? cell->Find("RedPoint") : nullptr;
    auto* badge = dot ? dot->GetComponent<RedPoint>() : nullptr;
    if (!badge) {
        engine::Log::Debug("UpgradeUtils: the cell {} has no badge", cell ? cell->name() : std::string("(none)"));
        return;
    }
    // The name, group and cleared flag go in before the badge is linked, checked and registered,
    // so those steps meet the new record and not what the template carried.
    badge->redPointName = name;
    badge->group = group;
    badge->isActive = false;
    badge->RemoveAllChildren();
    if (tabBadge) tabBadge->AddChild(badge);
    badge->Check();
    if (RedPointManager* badges = Badges()) badges->AddRedPoint(badge);
}

void UpgradeUtils::ResetTabBadge(RedPoint* tabBadge, const std::string& group) {
    if (tabBadge) tabBadge->RemoveAllChildren();
    RedPointManager* badges = Badges();
    if (!badges) return;
    // The group is emptied before the tab's badge is registered; the other way round, a tab badge
    // belonging to that group would be swept out with its cells.
    badges->RemoveRedPoints(group);
    badges->AddRedPoint(tabBadge);
}

void UpgradeUtils::ShowGroupBadges(const std::string& group, RedPoint* tabBadge) {
    RedPointManager* badges = Badges();
    if (!badges) return;
    badges->ReloadData();
    badges->CheckRedPointGroup(group);
    // The flags may have lit the tab and the buttons above it since they were last shown.
    for (RedPoint* node = tabBadge; node; node = node->parent.get()) node->Check();
}

void UpgradeUtils::ClearChildren(engine::SceneObject* parent) {
    if (!parent) return;
    // The children are collected first because SetParent(nullptr) shrinks the parent's child list;
    // detaching while walking by index would skip every second child.
    std::vector<engine::SceneObject*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    for (engine::SceneObject* child : children) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Destroy(child);
    }
}

// The first child with a RectTransform stands for all of them, so the cells must share one height.
// With spacing 10, height 150 and 4 cells the content becomes 160 * 4 = 640, one spacing more than
// the gaps between cells need. A count of 0 gives height 0.
void UpgradeUtils::FitContent(engine::SceneObject* content, int count, bool backToTop) {
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    float pitch = 0;
    if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>()) pitch += layout->spacing;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* cell = content->GetChild(i)->GetComponent<engine::RectTransform>()) {
            pitch += cell->sizeDelta.y;
            break;
        }
    rect->SetSizeWithCurrentAnchors(1, pitch * static_cast<float>(count));
    if (backToTop) rect->SetAnchoredPosition({0, 0});
}

void UpgradeUtils::BindCell(engine::SceneObject* cell, const std::string& path,
                            std::function<void(engine::SceneObject*)> fn) {
    engine::SceneObject* hit = cell ? cell->Find(path) : nullptr;
    auto* button = hit ? hit->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Debug("UpgradeUtils: {} has no button {}", cell ? cell->name() : std::string("(none)"), path);
        return;
    }
    // The handler keeps a reference and not the bare pointer, and skips fn when the cell can no
    // longer be reached.
    engine::Ref<engine::SceneObject> target(cell);
    button->onClick.AddListener([target, fn] {
        if (engine::SceneObject* c = target.get()) fn(c);
    });
}

void UpgradeUtils::BuildListCells(MVCView& view, engine::SceneObject* content, int count,
                                  const std::string& cellTemplate, const std::string& prefix, const std::string& group,
                                  RedPoint* tabBadge, const std::function<std::string(int)>& badgeName,
                                  const std::function<void(engine::SceneObject*)>& onUpgrade, bool backToTop) {
    if (!content) return;
    ClearChildren(content);
    ResetTabBadge(tabBadge, group);
    const std::string cellPath = view.FindPrefabInDict(cellTemplate);
    for (int i = 1; i <= count; ++i) {
        engine::SceneObject* cell = engine::Resources::Current().Instantiate(cellPath, content);
        if (!cell) {
            // Every round uses the same template path, so one failure ends the loop instead of
            // logging the same error for each record.
            engine::Log::Error("{}: no cell template {}", view.name(), cellPath);
            break;
        }
        // The name is set before the button is bound, so onUpgrade can get the record's number
        // back from the cell with CellNumber, provided the prefix ends in "_".
        cell->SetName(prefix + std::to_string(i));
        BindCell(cell, "Content/UpgradeButton/Button", onUpgrade);
        SetCellBadge(cell, badgeName(i), group, tabBadge);
    }
    // The height is measured on a real cell, so this has to follow the loop.
    FitContent(content, count, backToTop);
    ShowGroupBadges(group, tabBadge);
}

// Exactly one of three states is drawn. With topLevel 5, level 0 shows the locked mark, 3 the
// price and button, and 5 or more the best-level mark. Each part is set on or off every time, so a
// cell can be redrawn after an upgrade without leftovers. The price is used only in the middle
// state.
void UpgradeUtils::DrawUpgradeButton(engine::SceneObject* button, int level, int topLevel, int price) {
    if (!button) return;
    auto show = [button](const char* part, bool shown) {
        if (engine::SceneObject* obj = button->Find(part)) obj->SetActive(shown);
    };
    auto word = [button](const char* part, const std::string& sprite) {
        if (engine::SceneObject* obj = button->Find(part)) MVCView::SetFontPack(obj, sprite);
    };
    const bool had = level > 0;
    const bool upgradable = had && level < topLevel;
    word("Level", "SceneMenu_Word_Level");
    word("LevelNum", fmt::format("SceneMenu_Num_{}", had ? level : 1));
    show("Questionmark", !had);
    show("Button", upgradable);
    show("PriceVisual", upgradable);
    show("MaxLevelVisual", had && !upgradable);
    show("NotUnlockVisual", !had);
    if (upgradable) {
        if (auto* label = button->Find("PriceVisual/Price") ? button->Find("PriceVisual/Price")->GetComponent<engine::Text>() : nullptr)
            label->text = std::to_string(price);
    } else if (had) {
        word("MaxLevelVisual/TextImg", "SceneMenu_Word_Best");
    } else {
        word("NotUnlockVisual/TextImg", "SceneMenu_Word_Unlock");
    }
    show("ButtonEnabled", upgradable);
    show("ButtonDisabled", !upgradable);
}

void UpgradeUtils::PlayUpEffect(engine::SceneObject* cell) {
    engine::SceneObject* effect = cell ? cell->Find("Content/UpgradeButton/UpEffect") : nullptr;
    auto* skeleton = effect ? effect->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!skeleton) return;
    effect->SetActive(true);
    skeleton->Initialize(true);
    // The animation ends some time later, when the list may have been rebuilt, so the callback
    // checks that the effect still exists before hiding it.
    engine::Ref<engine::SceneObject> shown(effect);
    if (engine::TrackEntryPtr entry = skeleton->SetAnimation(0, "animation", false))
        entry->onComplete.Add([shown](engine::TrackEntry&) {
            if (engine::SceneObject* obj = shown.get()) obj->SetActive(false);
        });
}

void UpgradeUtils::UpdateGoldText() {
    if (GamePassManager* nav = Navigation()) nav->UpdateGoldText();
}

// ---- GoldSpending ----

bool GoldSpending::Waiting() const {
    // Ask raises the flag and either answer drops it. If the box closed without an answer the flag
    // stays up, but the test below still reports false, so the next press is not blocked.
    if (!*waiting_) return false;
    // A box replaced by someone else's message can no longer answer us.
    const PopUpWindow* box = PopUpWindow::instance.get();
    return box && box->IsShowing();
}

// True means that the box was opened, not that gold was spent; the outcome reaches the screen only
// through the order's apply. Without a box the flag is never raised, so a later press can try
// again.
bool GoldSpending::Ask(Order order) {
    if (Waiting()) return false;
    PopUpWindow* box = PopUpWindow::GetInstance();
    if (!box) {
        engine::Log::Error("GoldSpending: no message box to confirm {} with", order.reason);
        return false;
    }
    *waiting_ = true;
    // The text is built before the order is moved into shared storage, because the move may leave
    // its strings empty.
    const std::string text = UpgradeUtils::Format(order.confirmTextId, std::to_string(order.price));
    auto shared = std::make_shared<Order>(std::move(order));
    // The box outlives scenes; a screen gone meanwhile leaves its answer unused.
    std::weak_ptr<bool> token = waiting_;
    box->ShowConfirmOrCancelWindowWithText(
        text,
        [token, shared] {
            // The flag belongs to the GoldSpending, so a failed lock means the screen's object is
            // gone and neither gold nor change happens. The flag drops before Spend runs, so apply
            // already finds the screen free and may ask for another purchase.
            std::shared_ptr<bool> waiting = token.lock();
            if (!waiting) return;
            *waiting = false;
            Spend(*shared);
        },
        [token] {
            if (std::shared_ptr<bool> waiting = token.lock()) *waiting = false;
        });
    return true;
}

// Needs no box, so a caller may spend directly. An order without stillPossible counts as possible.
bool GoldSpending::Spend(const Order& order) {
    if (order.stillPossible && !order.stillPossible()) {
        engine::Log::Debug("GoldSpending: {} can no longer be made; nothing is taken", order.reason);
        return false;
    }
    GameManager* core = GameManager::instance.get();
    PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
    // This is the last step that can refuse. Apply returns nothing and the gold is already gone by
    // then, so whatever could prevent the change must be tested in stillPossible.
    if (!money || !money->ReduceGoldCount(order.price, order.reason)) return false;
    UpgradeUtils::UpdateGoldText();
    if (order.apply) order.apply();
    return true;
}

}  // namespace bistro
