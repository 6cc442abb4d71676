// The scripted player in the hub's upgrade window and outfit menu, by taps and drags only: it opens
// the window with the Upgrade button, switches its tabs, scrolls a list until a cell shows, buys a
// chef and puts it to work in a slot, raises a dish or a kitchen machine a level (answering the
// price's confirmation box), and closes the window again; it also spends what the gold affords, as a
// player saving for the kitchen would. In the outfit menu (the top bar's outfit button) it turns to
// a waiter, selects an outfit, buys or exchanges it, and dresses the waiter in it. Every wait is
// bounded; a step that does not happen is reported to the problems and answered false.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace bistro_player {

class GamePlayer;

class UpgradePlayer {
public:
    explicit UpgradePlayer(GamePlayer& player) : player_(player) {}

    struct Tally {
        int chefsBought = 0;
        int chefsPutToWork = 0;
        int dishesRaised = 0;
        int devicesRaised = 0;
        int goldSpent = 0;
        int outfitsGot = 0;
        int outfitsWorn = 0;
    };
    Tally tally;

    // The hub is shown and the guided tutorial holds none of its taps (it leads the first days).
    bool HubIsFree();
    // From the hub: the Upgrade button; the window slid in on its chef tab.
    bool OpenUpgradeWindow();
    // From the map: the day's cell opens its ready menu, whose chef slot opens the upgrade window
    // on its chef tab.
    bool OpenUpgradeFromReadyMenu(int day, int slot);
    // The Upgrade button again; the window slid out and the hub's buttons back.
    bool CloseUpgradeWindow();
    // A tab button (1 chefs, 2 recipes, 3 machines); the slide over.
    bool OpenTab(int tab);
    // On the chef tab: the chef's buy button, the price confirmed, the notice confirmed away.
    bool BuyChef(const std::string& chefRefId);
    // On the chef tab: the working slot, then the owned chef's cell; the chef works in that slot.
    bool PutChefToWork(const std::string& chefRefId, int slot);
    // On the recipe or the machine tab: the cell's upgrade button, the price confirmed; the level
    // one higher.
    bool RaiseDish(const std::string& foodRefId);
    bool RaiseDevice(const std::string& deviceRefId);
    // With the window open: every machine and dish upgrade the gold and materials afford (the
    // cheapest first), then the cheapest chef for gold, put to work in place of the working chef
    // of the lowest rank. Answers how many things were bought.
    int SpendWhatIsAffordable();

    // The top bar's outfit button; the menu slid in (or out, the hub's buttons back).
    bool OpenOutfits();
    bool CloseOutfits();
    // The arrow to the waiter (1 or 2), then the outfit's cell: the outfit selected.
    bool ChooseOutfit(const std::string& suiteRefId);
    // The selected outfit's gold button with the price confirmed, or its exchange button; the
    // outfit owned and its notice confirmed away.
    bool BuyOutfit(const std::string& suiteRefId);
    bool ExchangeOutfit(const std::string& suiteRefId);
    // The invite, gift-code or share button of the selected outfit: the menu closes and the
    // gift-code and invitation window opens after it. Answers the window's page (0 on failure).
    int TakeOutfitWay(const std::string& suiteRefId);
    // The top bar's gift button closes the gift window.
    bool CloseGiftWindow();
    // The wear button of an owned outfit: the waiter wears it.
    bool WearOutfit(const std::string& suiteRefId);

    // The message box's confirm (or cancel) button, once the box shows.
    bool AnswerBox(bool confirm);

private:
    // Drags the list until the part of one of its cells can be tapped, then taps it.
    bool TapInList(engine::SceneObject* scrollView, engine::SceneObject* part, const std::string& what);
    bool Fail(const std::string& what);
    bool TapOutfitButton(const std::string& name);
    bool Unlocked(const std::string& suiteRefId, int goldBefore);

    GamePlayer& player_;
};

}  // namespace bistro_player
