// What the upgrade window's tabs and the outfit menu share: the cell number in an object's name,
// the hub's sounds and message boxes, the one way gold is spent in these screens (price confirmed
// in the two-button box, gold taken with its reason, the hub's gold label refreshed, and only then
// the change made), cells cleared without pulling an object out from under its own tap, and the
// badge manager of the live hub.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

namespace bistro {

class GamePassManager;
class MVCView;
class RedPointManager;
class RedPoint;

class UpgradeUtils {
public:
    // Shown when the tables lack what a change needs (a dish's next level, a material's item).
    static constexpr const char* Upgrade_Unavailable_Text_Id = "Upgrade_Unavailable";
    static constexpr const char* Material_Not_Enough_Text_Id = "Material_Not_Enough";

    // The integer after the last "_" of a name ("Menu_12" gives 12); 0 when there is none.
    static int CellNumber(const std::string& name);

    static void PlaySound(const std::string& name);
    // A one-button box with the localised text of the id.
    static void ShowMessage(const std::string& textId);
    // On the channel that keeps gold on a server, without network: the "Network_No_Connet" box
    // and true (the press stops there).
    static bool NetworkBlocksSpending();
    // The localised text of the id with {0} (and {1}) filled.
    static std::string Format(const std::string& textId, const std::string& first, const std::string& second = "");

    // The hub's navigation, or null outside the hub.
    static GamePassManager* Navigation();
    // The hub's badge manager, or null outside the hub.
    static RedPointManager* Badges();
    // The badge on the "RedPoint" child of a cell: named after the record, in the group, under
    // the tab's badge (added to its children) and registered with the badge manager.
    static void SetCellBadge(engine::SceneObject* cell, const std::string& name, const std::string& group,
                             RedPoint* tabBadge);
    // A tab's badge starts its cells afresh: its children dropped, the group's nodes out of the
    // registry, the tab's badge registered again.
    static void ResetTabBadge(RedPoint* tabBadge, const std::string& group);
    // After the cells' badges are set: the stored flags light the nodes, the group shows them, and
    // so do the tab's badge and the badges above it.
    static void ShowGroupBadges(const std::string& group, RedPoint* tabBadge);

    // Every child goes: switched off and out of the parent at once (so that name look-ups and the
    // layout see only the new cells), destroyed at the end of the frame (the cell whose button is
    // being tapped outlives its own tap).
    static void ClearChildren(engine::SceneObject* parent);

    // The list's content made as tall as its cells stand: count times the pitch of its vertical
    // layout (a cell's height and the layout's spacing); with backToTop also scrolled to its top.
    static void FitContent(engine::SceneObject* content, int count, bool backToTop);
    // A cell's button (the object at path under the cell, with a Button) runs fn with the cell.
    static void BindCell(engine::SceneObject* cell, const std::string& path,
                         std::function<void(engine::SceneObject*)> fn);

    // A list tab's cells afresh: the content's cells go, the tab's badge starts afresh, a cell of
    // the view's template cellTemplate per record (named prefix and its number from 1) with its
    // "Content/UpgradeButton/Button" running onUpgrade and its badge named by badgeName(number); then
    // the list's height and the group's badges.
    static void BuildListCells(MVCView& view, engine::SceneObject* content, int count, const std::string& cellTemplate,
                               const std::string& prefix, const std::string& group, RedPoint* tabBadge,
                               const std::function<std::string(int)>& badgeName,
                               const std::function<void(engine::SceneObject*)>& onUpgrade, bool backToTop);
    // The upgrade button of a recipe or machine cell at a level (0: not had): the level's word and
    // number (1 while not had), the question mark while not had, and the price while it can go up
    // (with the button), the best-level mark at the top level, or the locked mark.
    static void DrawUpgradeButton(engine::SceneObject* button, int level, int topLevel, int price);

    // The cell's "Content/UpgradeButton/UpEffect" shown, its animation played from the start.
    static void PlayUpEffect(engine::SceneObject* cell);

    // Refreshes the hub's gold label.
    static void UpdateGoldText();
};

// A spending in a screen, from the press to the change: the confirmation box is up while the
// screen waits for the player, and a second press meanwhile is ignored. `apply` runs only when the
// gold was taken; `stillPossible` is asked again at the confirmation, before anything is taken.
class GoldSpending {
public:
    struct Order {
        int price = 0;
        std::string confirmTextId;  // a text with {0} for the price
        std::string reason;         // the reason the wallet records
        std::function<bool()> stillPossible;
        std::function<void()> apply;
    };

    // Opens the two-button box for the order; false (nothing shown) while one is waiting.
    bool Ask(Order order);
    // A box of ours is still waiting for the player.
    bool Waiting() const;
    // Takes the order's gold now and applies it; false when the wallet refuses (nothing changes).
    static bool Spend(const Order& order);

private:
    std::shared_ptr<bool> waiting_ = std::make_shared<bool>(false);
};

}  // namespace bistro
