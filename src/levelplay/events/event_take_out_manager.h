// The take-out event: on each listed wave a delivery boy walks in from the street's left end to his
// spot, orders dishes of the level and waits with his own patience (TakeOutBoy). Only one boy is
// out at a time: a start that comes while he is out is owed and played as soon as he has left.
//
// Set-up: the component of the template "prefabs/OperationPrefab/Event/TakeOut/EventTakeOutManager",
// made by GameEventManager for a level whose big event is the take-out boy; the boy is its child
// "TakeOutBoy".
#pragma once

#include <array>
#include <memory>

#include "engine/core/object.h"
#include "levelplay/events/common_event_manager.h"

namespace bistro {

class TakeOutBoy;

class EventTakeOutManager : public BigEventManager {
public:
    static constexpr const char* Boy_Child = "TakeOutBoy";

    // World x of his start in the street and of his spot.
    std::array<float, 2> posXArray{-4.0f, 6.0f};
    // World y of his walk (set by the template: the street in front of the restaurant).
    float walkY = -14.0f;
    engine::Ref<TakeOutBoy> takeOutBoy;
    std::shared_ptr<const TakeOutEventData> data;
    // Starts owed while he was out.
    int unShowNum = 0;

    // Keeps the row (a row without a dish count orders one dish, logged) and hides the boy.
    void InitData(BigEventDataPtr passEventData) override;
    // He comes in, or, while he is out, one more start is owed.
    void StartEvent() override;
    // No drops on him during the fever stage; afterwards, if he still waits, a full patience again.
    void EnterFever() override;
    void ExitFever() override;

    float GetPositionX(int index) const { return posXArray[static_cast<size_t>(index == 0 ? 0 : 1)]; }
    // Plays one owed start, if any, unless the level is ready to end (no new visitor then).
    void ShowUnShowTakeBoy();
};

}  // namespace bistro
