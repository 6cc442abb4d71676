// The double mice: the mice event with its own aim and challenge, whose mice wear the skins "1" and
// "2" in turn ("1" first), also when some were not caught.
//
// Set-up: the component of "prefabs/OperationPrefab/Event/DoubleMouse/EventDoubleMouseManager".
#pragma once

#include "levelplay/events/event_mouse_manager.h"

namespace bistro {

class EventDoubleMouseManager : public EventMouseManager {
public:
    int skinIndex = 0;  // mice shown so far

    void InitData(SmallEventDataPtr passEventData) override;

protected:
    SmallEventType EventType() const override { return SmallEventType::DoubleMouse; }
    uint8_t AimType() const override;
    int ChallengeType() const override;
    void DressMouse(engine::SceneObject* mouseObj) override;
};

}  // namespace bistro
