// The scripted player in the hub's collection book, furniture editor and gift window, by taps (and
// typed text) only: it opens the book from the top bar and reads each tab as a player sees it,
// decorates the room with the gold it has, and redeems a gift code or claims an invitation tier.
// Each step waits boundedly and reports what did not happen to the player's problems.
#pragma once

#include <string>
#include <vector>

namespace bistro_player {

class GamePlayer;

// What the book showed: the secret items shown as owned (their ids), the customer types shown
// as met, the achievements shown as reached, and those whose gold the book shows as taken.
struct BookSeen {
    std::vector<std::string> ownedItems;
    std::vector<std::string> metCustomers;
    std::vector<std::string> reachedAchievements;
    std::vector<std::string> takenRewards;
};

// From the hub: the top bar's collection button, the book slid in.
bool OpenBook(GamePlayer& player);
// In the open book: each tab tapped in turn (secret items, customers, achievements), read.
bool ReadBook(GamePlayer& player, BookSeen& seen);
// The book's close button; the hub again.
bool CloseBook(GamePlayer& player);

// From the hub: the Decorate button, the editor slid in.
bool OpenEditor(GamePlayer& player);
// In the open editor: edit mode, then on each tab the cheapest pieces not owned whose total the
// gold still exceeds, tried one per slot; the buy button and the box's confirmation; edit mode
// left. `bought` gets the pieces paid for (none when the gold buys nothing: edit mode is then
// left with its cancel button).
bool DecorateWithGold(GamePlayer& player, std::vector<std::string>* bought = nullptr);
// The editor's back button; the hub with its bars again.
bool CloseEditor(GamePlayer& player);

// From the hub: the top bar's gift button, the window slid in on its invite page.
bool OpenGiftWindow(GamePlayer& player);
// In the gift window: the redeem page, the code typed into its field, the redeem button; the
// answer awaited (a notice confirmed away, or a message box read and closed into `box`).
bool RedeemCode(GamePlayer& player, const std::string& code, std::string* box = nullptr);
// In the gift window: the invite page's claim button once it is offered; the notices confirmed.
bool ClaimInvitation(GamePlayer& player);
// In the gift window: its page 1 (invite) or 2 (redeem) by its tab.
bool ShowGiftPage(GamePlayer& player, int page);
// The gift button again; the hub.
bool CloseGiftWindow(GamePlayer& player);

}  // namespace bistro_player
