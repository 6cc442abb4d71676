// What the scripted player has learnt of the level's small events, each answered as a player
// answers it, by taps where the trouble shows: a mouse that pops up beside a table is tapped before
// it ducks away; the rabbit is tapped when a chef lacks the ingredient it brings; a sleeping waiter
// is tapped until he gets up; a broken table is tapped to repair it; the generator is fed quick taps
// while its gauge is red (or the power is out) until it is out of the red; the news of a special
// wave is opened once it may be, read and closed.
#pragma once

#include "finger.h"

namespace bistro_player {

class EventLessons {
public:
    explicit EventLessons(Finger& finger) : finger_(finger) {}

    // One answer to an event now, most urgent first; false when no event asks for one (no frame
    // has run then).
    bool Act();

    bool CatchMouse();
    bool CatchRabbit();
    bool RepairTable();
    bool FeedGenerator();
    bool WakeWaiter();
    // The news tip: its item is tapped once its countdown runs; the open panel is read, then closed.
    bool ReadNewsTip();

    int taps = 0;  // taps that answered an event

private:
    // A tap where the object shows, when a tap there reaches it.
    bool TapWhereShown(engine::SceneObject* obj, int framesAfter = 1);

    Finger& finger_;
};

}  // namespace bistro_player
