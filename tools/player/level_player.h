// The scripted player in a level: it looks at the level as a player does (the order bubbles, the
// chefs, the dishes waiting at the pass, the wheel's needle, the machines, the fields, the things to
// pick up, the events that ask for a tap) and acts only by taps and drags at the screen positions of
// what it wants to touch. It never calls the game's cooking or serving code itself.
//
// Its strategy, most urgent first: answer a window that holds the level (a challenge's start panel,
// the window showing a collected item, a lost challenge's restart); stop a turning wheel inside its
// zone; serve a held dish to the customer who has waited longest for it (the take-out boy after the
// seated customers; failed dishes go to the bin); serve a machine's item the same way; wake a
// sleeping waiter by taps on it; pick up the item lying on the floor; start a machine whose item a
// waiting customer wants; cook on an idle chef what the waiting customer nearest the kitchen ordered
// and nobody makes yet (tapping the ingredient's field first when the chef lacks it).
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "big_event_lessons.h"
#include "event_lessons.h"
#include "finger.h"
#include "problems.h"

namespace engine {
class SceneObject;
}
namespace bistro {
class ChefRoleButton;
class CustomerID;
class Dishes;
class EventCenter;
class GameChallengeAimManager;
class TakeOutBoy;
}  // namespace bistro

namespace bistro_player {

class LevelPlayer {
public:
    // What the player did, for checks and reports.
    struct Tally {
        int cooked = 0;        // dishes chosen on a chef's menu
        int wheelStops = 0;    // taps on a turning wheel
        int served = 0;        // items a customer (or the take-out boy) took
        int takenAway = 0;     // of those, items the take-out boy took
        int bigSuccesses = 0;  // of those, perfect dishes
        int binned = 0;
        int machineTaps = 0;
        int fieldTaps = 0;
        int eventTaps = 0;     // taps that answered an event
        int windowTaps = 0;    // taps on a window that holds the level (a challenge's start, a prize shown)
        int retries = 0;       // lost challenges started again
        int pickedUp = 0;      // things picked up
        int worth = 0;         // what the items taken by customers are worth
        int servedByTaps = 0;  // of those, served by a tap on the item and one on the slot
    };

    LevelPlayer(Finger& finger, Problems& problems);
    ~LevelPlayer();

    // The running level, or null outside one.
    static bistro::EventCenter* Level();

    // One thing the player does now, most urgent first; false when there was nothing to do (no
    // frame has run then).
    bool Act();
    // Plays (acting, else letting a frame pass) until the level's results are saved; false when
    // that many seconds of frames pass first or the level scene goes away.
    bool PlayLevel(float seconds);
    // Whether the running level has saved its results.
    static bool LevelSaved();
    // The level is on its way back (a lost challenge or "Again" started it anew): its scene is
    // loading or not yet built.
    static bool LevelComingBack(engine::Application& app);

    // The single acts, for players that restrict what they do (a guided first day). The events are
    // answered as the event lessons know them (event_lessons.h).
    bool AnswerWindows();
    bool StopWheels();
    bool ServeHeldDishes();
    bool ServeMachineItems();
    bool AnswerEvents();
    // The big events, as the big-event lessons know them (big_event_lessons.h).
    bool AnswerBigEvents();
    BigEventLessons& bigEvents() { return bigEvents_; }
    bool PickUpItems();
    bool StartMachines();
    bool CookWantedDish();
    // Taps the bell by the door where the day's picture hangs one (nothing else needs it); false
    // when there is none to tap.
    bool RingDoorBell();
    // Taps away the window presenting a collected item once it has popped in, where a tap reaches
    // it; false when there is none to tap now.
    bool TapAwayPrize();
    // Drags an item to the bin, slowly enough for the bin to slide in under the held finger.
    void BinItem(engine::SceneObject* item);

    // ---- What the player sees ----
    std::vector<bistro::CustomerID*> WaitingCustomers();  // oldest order first
    std::vector<bistro::ChefRoleButton*> ChefList();
    // The take-out boy when he waits at the counter for his order, else null.
    static bistro::TakeOutBoy* WaitingTakeOutBoy();
    // The table slot of a customer's seat: where a dish for that customer is dropped.
    static engine::SceneObject* SlotOf(bistro::CustomerID* customer);
    // The dish a chef holds at the pass, when it is there to be picked up.
    bistro::Dishes* HeldDish(bistro::ChefRoleButton* chef);
    // Open orders of every waiting customer (and of the waiting take-out boy) by cook position.
    std::map<int, int> OpenOrders();
    // What the chefs already make or hold (failed dishes aside), by cook position.
    std::map<int, int> DishesInHand();

    Tally tally;
    // The cook positions of the items customers took, in order.
    std::vector<int> servedPositions;
    // Every second item is served by two taps (the item, then the slot) instead of a drag.
    bool serveByTaps = false;
    // Wheel turns the player lets run out without a tap (the chef then gives a failed dish).
    int wheelTurnsToLetPass = 0;

private:
    bool ServeItem(engine::SceneObject* item, int foodId, int position, int worth);
    bool ChooseDish(bistro::ChefRoleButton* chef, int position);
    enum class Ingredient { Ready, Tapped, Waiting };
    Ingredient FetchIngredient(bistro::ChefRoleButton* chef, int position);

    Finger& finger_;
    Problems& problems_;
    EventLessons events_;
    BigEventLessons bigEvents_;
    std::set<int> letPassChefs_;
    // Since which frame each customer has waited for its dishes, as the player noticed it.
    std::map<const bistro::CustomerID*, long> waitingSince_;
    // The challenge whose loss was reported.
    engine::Ref<bistro::GameChallengeAimManager> lostNoted_;
};

}  // namespace bistro_player
