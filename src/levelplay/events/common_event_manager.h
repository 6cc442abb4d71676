// Bases of the level events' managers: a big event starts on chosen waves, a small event runs
// through the whole level from its set-up. Each manager is a component on the object made from its
// event's template, a child of the level's GameEventManager.
#pragma once

#include "engine/core/component.h"
#include "shell/config/event_data.h"

namespace bistro {

class CommonEventManager : public engine::Component {
public:
    virtual void StartEvent() = 0;
    // The fever stage begins / ends (after the level's last customer left).
    virtual void EnterFever() = 0;
    virtual void ExitFever() = 0;
};

class BigEventManager : public CommonEventManager {
public:
    virtual void InitData(BigEventDataPtr passEventData) = 0;
    // The level's start, right after the managers were made: the thief plays his opening here;
    // the other big events have none.
    virtual void PlayOpening() {}
};

class SmallEventManager : public CommonEventManager {
public:
    virtual void InitData(SmallEventDataPtr passEventData) = 0;
};

}  // namespace bistro
